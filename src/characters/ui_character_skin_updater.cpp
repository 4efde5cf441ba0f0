#include "characters/ui_character_skin_updater.h"

#include "characters/character_renderer.h"
#include "core/pref_keys.h"
#include "platform/scene/object_template.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/prefs_store.h"
#include "platform/system/log.h"
#include "platform/widgets/image.h"

namespace {
// The portrait shows the bust, which needs the front view's arms at least.
constexpr std::size_t kLeastFrontSprites = 6;
}  // namespace

void UICharacterSkinUpdater::UpdateSkin() {
  const auto templateOf = [](int look) { return ObjectTemplate::Find(fmt::format("Character/{}", look)); };
  const ObjectTemplate* lookTemplate = templateOf(PrefsStore::GetInt(PrefKeys::kWorkerLook(0)));
  // A damaged save is brought into range, as everywhere; only a look that the game lacks is an error.
  if (!lookTemplate) {
    Log::Warning("The save's \"{}\" names no look; the portrait shows the first", PrefKeys::kWorkerLook(0));
    lookTemplate = templateOf(0);
  }
  // A template can only be read by making one.
  SceneObject* sample = lookTemplate ? &lookTemplate->Instantiate() : nullptr;
  const CharacterRenderer* look = sample ? sample->Get<CharacterRenderer>() : nullptr;
  const bool shown = look && look->frontSet.size() >= kLeastFrontSprites;
  Anchor->SetActive(shown);
  if (!shown) Log::Error("Top UI 스킨 적용 에러");
  if (shown) {
    const auto show = [&set = look->frontSet](Image& image, int slot) {
      image.sprite = set[slot];
      image.SetNativeSize();
      image.Object().pivot = -image.sprite->box.min / image.sprite->Size();
    };
    show(*Head, CharacterPartSlot::kHead);
    show(*Body, CharacterPartSlot::kBody);
    show(*LeftArm, CharacterPartSlot::kLeftArm);
    show(*RightArm, CharacterPartSlot::kRightArm);
  }
  if (sample) {
    sample->SetActive(false);
    sample->Destroy();
  }
}
