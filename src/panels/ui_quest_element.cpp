/*
 * Fills the quest panel's rows and handles their claims. Both kinds of row share the drawing in
 * QuestRow. A quest row passes its click to the quest manager, while a building row pays the
 * reward itself and remembers the claim in a preference for each building, which the panel reads
 * when it lists rows.
 */
#include "panels/ui_quest_element.h"

#include <fmt/core.h>

#include "buildings/building_manager.h"
#include "core/cone_type.h"
#include "core/pref_keys.h"
#include "core/resource_loader.h"
#include "core/sound_manager.h"
#include "core/text_manager.h"
#include "platform/storage/prefs_store.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "quests/quest_manager.h"
#include "quests/quest_text.h"

namespace {

constexpr Color kNotYet{0.7f, 0.7f, 0.7f, 1};
constexpr int kBuildObjectiveDiaCones = 3;

std::string ClaimKey(PlacableObjectID id) { return PrefKeys::kBuildObjectiveClaimed(static_cast<int>(id)); }

}  // namespace

void QuestRow::ShowObjective(std::string objective, int progress, int target) {
  txt_Explain->text = std::move(objective);
  txt_Progress->text = fmt::format("{}/{}", progress, target);
  // Dividing as floats keeps the fraction: 3 of 4 fills 0.75 of the bar, and more than the target
  // still fills it once.
  img_Gauge->fillAmount = Clamp01(static_cast<float>(progress) / static_cast<float>(target));
  img_Button->color = progress >= target ? Colors::kWhite : kNotYet;
}

void QuestRow::ShowReward(int coneType, int amount) {
  img_Cone->sprite = ResourceLoader::instance->LoadConeSprite(coneType);
  txt_Reward->text = std::to_string(amount);
}

void UI_QuestElement::Init(Quest& quest) {
  referencedQuest = &quest;
  ShowObjective(quest.ObjectiveString(), quest.progressCurrent, quest.progressMax);
  ShowReward(ConeType::PineOrGold(quest.rewardIsPineCone), quest.rewardCone);
}

void UI_QuestElement::OnClickFinish() {
  if (!referencedQuest) return;
  // Achievements and quests look alike here but are finished by different calls, so the quest's
  // own flag decides.
  if (referencedQuest->isAchieve) {
    QuestManager::instance->OnClickFinishAchieve(*referencedQuest);
  } else {
    QuestManager::instance->OnClickFinishQuest(*referencedQuest);
  }
}

bool UI_QuestElement_MiniCamp::IsClaimed(PlacableObjectID objectType) {
  return PrefsStore::GetInt(ClaimKey(objectType)) != 0;
}

void UI_QuestElement_MiniCamp::Init(PlacableObjectID objectType) {
  targetObjectType = objectType;
  // The count is taken once; the click later goes by this value and does not count the buildings
  // again.
  progress = BuildingManager::instance->GetBuildingCount(objectType);
  const std::string name = TextManager::instance().GetBuildingName(static_cast<int>(objectType));
  // The target is one building, so a count of 3 reads 3/1 with a full bar.
  ShowObjective(QuestText::About(QuestText::Objective::Build, name, 1), progress, 1);
  ShowReward(ConeType::kDia, kBuildObjectiveDiaCones);
  // The first child is the top row.
  if (progress > 0) Object().MoveToBack();
}

void UI_QuestElement_MiniCamp::OnClickFinish() {
  // The stored claim is asked for again at the click, so a row that is still on show cannot pay
  // twice.
  if (progress <= 0 || IsClaimed(targetObjectType)) {
    PlayUISound(&SoundManager::sfx_UI_Negative);
    return;
  }
  PlayUISound(&SoundManager::sfx_UI_Common);
  PrefsStore::SetInt(ClaimKey(targetObjectType), 1);
  ConeType::Add(ConeType::kDia, kBuildObjectiveDiaCones);
  // The flush waits until the claim is marked and the cones are added.
  PrefsStore::Flush();
  // Hiding is enough: when the panel lists its rows again, IsClaimed leaves this building out.
  Object().SetActive(false);
}
