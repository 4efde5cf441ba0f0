// What each level of each research line takes, and the text that shows its effect before and after.
#include <array>

#include "core/player_data.h"
#include "core/text_manager.h"
#include "items/recipe_manager.h"
#include "platform/system/math.h"
#include "platform/text/strings.h"

namespace {

constexpr int kSecondsPerLevel = 600;
constexpr int kEnergyPerLevel = 100;
constexpr int kFishingSeconds = 180;
// The same for each level of each cave line, unlike the costs that Materials works out.
constexpr Item kCaveLineCost{kGlowCrystal, 999};

// The rows of "research/text".
enum class Word { Maximum = 3, Seconds = 4, Batches = 5 };

// The enum's value is the number of the text's row, so the two have to change together.
std::string TextOf(Word word) { return TextManager::instance().GetUIText("research/text", static_cast<int>(word)); }

// One effect at one level, as the player reads it.
using Effect = std::string (*)(int level);

// Taking the formula as a template argument gives a plain function with the signature of Effect
// and no state, which is what lets kLines be constexpr.
template <int (*Formula)(int)>
std::string Plain(int level) {
  return std::to_string(Formula(level));
}

template <float (*Rate)(int)>
std::string WholePercent(int level) {
  return fmt::format("{}%", Truncate(Rate(level) * 100));
}

std::string FuelBonus(int level) { return fmt::format("{:.6g}%", PlayerData::CampFireTimeBonusRate(level) * 100); }
std::string BatchSize(int level) { return Plain<PlayerData::CraftRepeat>(level) + TextOf(Word::Batches); }
std::string RecruitBonus(int level) { return "+" + Plain<PlayerData::RecruitStatBonus>(level); }
std::string FishingTime(int level) {
  return std::to_string(kFishingSeconds - PlayerData::FishingTimeDecreaseAmount(level)) + TextOf(Word::Seconds);
}

struct ResearchRow {
  // At level 0; it doubles with every level. A line without it takes ever more paper and pencils instead.
  std::optional<Item> subject = {};
  // A line with a single effect leaves the second pointer null, and Change turns that into an
  // empty text.
  std::array<Effect, 2> effects = {};
};

// In the order of ResearchKind. The cave lines that follow these have no effect and a cost of their own.
constexpr ResearchRow kLines[] = {
    {Item(kBucket, 5), {Plain<PlayerData::WaterOutput>, Plain<PlayerData::WateringCost>}},
    {Item(kCharcoal, 5), {FuelBonus}},
    {Item(kFishingRod, 5), {FishingTime, Plain<PlayerData::FishingCostPerFish>}},
    {Item(kHammer, 5), {BatchSize}},
    {.effects = {RecruitBonus}},
    {.effects = {WholePercent<PlayerData::WorkerExpReduceRate>}},
    {.effects = {WholePercent<PlayerData::ReputationBonusRate>}},
    {Item(kAxe, 5), {Plain<PlayerData::LogBonus>}},
    {Item(kMattock, 5), {Plain<PlayerData::GatherBonus>}},
    {Item(kMinnow, 20), {Plain<PlayerData::RareFishBonus>}},
};
// GetResearchRecipe uses the kind as the index into kLines and takes whatever lies past the end
// for a cave line, so a row too few or too many would shift that border.
static_assert(std::size(kLines) == static_cast<int>(ResearchKind::CaveItemLuck));

// At level 2 the bucket line takes 30 paper, 30 pencils and 5 * 4 = 20 buckets. A line without a
// subject takes 20 * 4 = 80 paper and 80 pencils.
ItemBundle Materials(const ResearchRow& line, int level) {
  if (!line.subject) return {{kPaper, SaturatingDoubled(20, level)}, {kPencil, SaturatingDoubled(20, level)}};
  const int notes = 10 * (level + 1);
  return {{kPaper, notes}, {kPencil, notes}, {line.subject->ID(), SaturatingDoubled(line.subject->Count(), level)}};
}

std::string Change(Effect effect, int level) {
  if (!effect) return {};
  // The next level is asked for only below the maximum, so no formula is called with a level past
  // the last one.
  return effect(level) + (level < kMaxResearchLevel ? " -> " + effect(level + 1) : " " + TextOf(Word::Maximum));
}

}  // namespace

ResearchRecipe RecipeManager::GetResearchRecipe(int index, int currentLevel) {
  const TextManager& texts = TextManager::instance();
  // A finished line has no next level, and the 0 makes its time and energy 0 as well. From level 2
  // the step is to level 3: 3 * 600 = 1800 seconds and 300 energy.
  const int nextLevel = currentLevel < kMaxResearchLevel ? currentLevel + 1 : 0;
  ResearchRecipe recipe{.recipeIndex = index,
                        .researchLevel = currentLevel,
                        .researchName = texts.GetResearchName(index),
                        .requireTime = static_cast<float>(nextLevel * kSecondsPerLevel),
                        .costEnergy = nextLevel * kEnergyPerLevel};
  // An unknown index leaves before it can reach the saved progress or kLines. Its recipe has a
  // time and an energy but no materials and an empty callback.
  if (index < 0 || index >= kResearchKindCount) return recipe;

  recipe.currentProgress = PlayerData::LoadResearchProgress(index);
  // The index is captured by value because the callback runs after this call has returned.
  recipe.researchEndCallback = [index] { PlayerData::ResearchLvUp(static_cast<ResearchKind>(index)); };
  recipe.researchExplain = texts.GetResearchExplain(index);
  // Cave lines keep their explanation as it was read, since they have no effect to put into it.
  if (index >= std::ssize(kLines)) {
    recipe.requireMaterials = {kCaveLineCost};
    return recipe;
  }
  const ResearchRow& line = kLines[index];
  recipe.requireMaterials = Materials(line, currentLevel);
  recipe.researchExplain =
      FormatText(recipe.researchExplain, Change(line.effects[0], currentLevel), Change(line.effects[1], currentLevel));
  return recipe;
}
