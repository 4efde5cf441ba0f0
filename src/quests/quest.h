// One objective that the game tracks: a quest of a quest line, or one level of an achievement. QuestManager owns it
// from the moment it is made until it is finished or the scene ends. The kinds are in quest_kinds.h.
#pragma once

#include <string>

#include "platform/scene/event.h"

class Quest : public Tracked {
 public:
  // A negative reward is paid in pine cones, any other in gold cones.
  Quest(int id, int reward, bool achieve);

  bool CheckFinish() const { return progressCurrent >= progressMax; }
  // Starts listening to the kind's event. It is called once the objective is set.
  virtual void Init() {}
  // Pays the reward and stops counting.
  void Finish();
  virtual std::string ObjectiveString() const;
  std::string GetSaveString() const;
  virtual void LoadProgress(int loadedProgress) { progressCurrent = loadedProgress; }
  void SaveSelf() const;
  void SetLevel(int value) { level = value; }
  void SetNeverCompleteObjective() { progressMax = 1; }

  bool isAchieve;
  int questID;
  int level = 0;
  bool rewardIsPineCone;
  int rewardCone;
  int progressCurrent = 0;
  int progressMax = 0;

 protected:
  void SetCounts(int progress, int target);
  void CountEvery(Event<int>& event);
  // Adds to the progress up to the target, lights the quest badge there, and stores the record.
  void Count(int amount);

 private:
  bool finished_ = false;
};
