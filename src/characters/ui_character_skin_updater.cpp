#include "characters/ui_character_skin_updater.h"

#include "characters/character_renderer.h"
#include "core/pref_keys.h"
#include "platform/scene/object_template.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/prefs_store.h"
#include "platform/system/log.h"
#include "platform/widgets/image.h"

void UICharacterSkinUpdater::UpdateSkin() {
  const int lookId = PrefsStore::GetInt(PrefKeys::kWorkerLook(0));
  const ObjectTemplate* lookTemplate = ObjectTemplate::Find(fmt::format("Character/{}", lookId));
  Anchor->SetActive(lookTemplate != nullptr);
  if (!lookTemplate) {
    Log::Warning("Top UI 스킨 적용 에러");
    return;
  }
  // A template can only be read by making one.
  SceneObject& sample = lookTemplate->Instantiate();
  const auto show = [&set = sample.Get<CharacterRenderer>()->frontSet](Image& image, int slot) {
    image.sprite = set[slot];
    image.SetNativeSize();
    image.Object().pivot = -image.sprite->box.min / image.sprite->Size();
  };
  show(*Head, CharacterPartSlot::kHead);
  show(*Body, CharacterPartSlot::kBody);
  show(*LeftArm, CharacterPartSlot::kLeftArm);
  show(*RightArm, CharacterPartSlot::kRightArm);
  sample.SetActive(false);
  sample.Destroy();
}
