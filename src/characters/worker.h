// One cat employee: its name, stats, energy, level, borrowed tool and gauge. The roster owns those on the map, until
// they are fired or the scene ends; a panel destroys the ones it makes for show.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "characters/character_object.h"
#include "characters/worker_types.h"
#include "items/item.h"

class B_Farm;
class UI_ActionInfo;

class Worker final : public CharacterObject {
 public:
  static constexpr int kMaxStrength = 100;
  static constexpr int kMaxOtherStat = 50;
  // What the save holds for a slot without a worker.
  static constexpr std::string_view kNoRecord = "none";
  // The seeds of SetRandomStat.
  static constexpr int kLuckySeed = -1;
  static constexpr int kNormalSeed = 1;
  static constexpr int kRareSeed = 3;

  void Init(int slot, Vec2 position);
  void DestroySelf();
  std::string Name() const;
  void SetName(int type, int indexInList);
  // How many names a NameType has.
  static int NameCount(int type);
  bool HasCeoName() const { return nameType == NameType::kDefault && nameIndex == 0; }
  void SetLookID(int id) override;
  void SetBaseLookID(int id);

  int Index() const { return index; }
  int BaseLookID() const { return baseLookID; }
  int Level() const { return level; }
  float WorkSpeed() const { return workSpeed; }
  float RegenSpeed() const { return regenSpeed; }
  int ReputationBonus() const { return reputationBonus; }
  float BonusItemRate() const { return bonusItemRate; }
  int MaxEnergy() const { return maxEnergy; }
  int CurrentEnergy() const { return currentEnergy; }
  WorkerState CurrentState() const { return currentState; }

  // Stats.
  void DerivateFromStat();
  void Buff(bool isActive);
  void ResetStats();
  void SetRandomStat(int seed);
  void RandomSpecDerivate(int seed) { SetRandomStat(seed); }
  void StrUp() { RaiseStat(str); }
  void DexUp() { RaiseStat(dex); }
  void HealthUp() { RaiseStat(health); }
  void CharmUp() { RaiseStat(charm); }
  void LuckUp() { RaiseStat(luck); }

  // Energy and experience.
  bool ConsumeEnergy(int amount);
  Routine ConsumeEnergyRoutine(float time, int costEnergy, bool isBottom);
  void RegenEnergy(int amount);
  void RegenAdReward();
  // One point for every 300 of those seconds, and none beyond the cap.
  void AddOfflineEnergy(int secondsAway);
  // The same for a time in the background, which is stored at once.
  void ApplicationPause(int secondsAway);
  void GainExp(int amount);
  int NeedExpToNext() const;
  void LevelUp();
  void OnLevelUpStatSet();

  // What jobs use.
  void GiveTool(const Item& tool);
  void GiveTool_NoBorrow(const Item& tool);
  std::optional<Item> RecallTool();
  void DestroyGauge();
  void SetResearchGauge(float time, float progress);
  void FishingAnimation(Vec3 waterPosition);
  void StopAutoGather() { stopautogatherflag = true; }
  // How long work of that many seconds takes this cat.
  float WorkTime(float seconds) const;
  Routine RestRoutine(float restTime);
  Routine FarmingRoutine(Ref<B_Farm> farm, FarmingActionType actionType);

  // The record. Loading gives false, and changes nothing, for "none" and for a record that does not parse. It gives no
  // energy for the time away: the one who loads it knows what of that time the cat already had.
  std::string GetSaveString() const;
  bool LoadFromString(std::string_view data);

  // Texts for the panels.
  std::string StatToString() const;
  std::array<std::string, 2> StatToStringSplit() const;
  std::string StatExplainString() const;
  static std::string LevelText(int level);
  std::string ExpToString() const;
  float ExpRate() const;

  int index = 0;
  // The look it was hired with; `lookID` differs while it wears a skin.
  int baseLookID = 0;
  int nameIndex = 0;
  int nameType = NameType::kDefault;
  int level = 1;
  int exp = 0;
  int str = 10;
  int dex = 10;
  int health = 10;
  int charm = 10;
  int luck = 10;
  // Added to every stat while the campfire burns.
  int buffValue = 0;
  int maxEnergy = 20;
  int currentEnergy = 20;
  float workSpeed = 1;
  float regenSpeed = 1;
  int reputationBonus = 100;
  float bonusItemRate = 0.1f;
  WorkerState currentState = WorkerState::Idle;
  std::optional<Item> holdingTool;
  Ref<UI_ActionInfo> currentGauge;
  // Makes the collect queue skip its automatic follow-up once.
  bool stopautogatherflag = false;

 private:
  void ClampName();
  void ClampStats();
  void RaiseStat(int& stat);
  std::string StatLines(int first, int last) const;
  void ShowEnergy();
  void ShowTiredness();
  std::string Highlighted(const std::string& text) const;
};
