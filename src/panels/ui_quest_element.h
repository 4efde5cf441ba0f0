// The rows of the quest panel. Each lasts until the panel lists its rows again or closes.
#pragma once

#include <string>

#include "platform/scene/scene_object.h"

class Image;
class Quest;
class Text;
enum class PlacableObjectID;

// What both kinds of row show.
class QuestRow : public SceneComponent {
 public:
  Ref<Text> txt_Explain, txt_Reward, txt_Progress;
  Ref<Image> img_Gauge, img_Button, img_Cone;

 protected:
  void ShowObjective(std::string objective, int progress, int target);
  void ShowReward(int coneType, int amount);
};

// A quest or an achievement.
class UI_QuestElement final : public QuestRow {
 public:
  void Init(Quest& quest);
  void OnClickFinish();

 private:
  Ref<Quest> referencedQuest;
};

// A side camp's building, which pays once when one has been built.
class UI_QuestElement_MiniCamp final : public QuestRow {
 public:
  static bool IsClaimed(PlacableObjectID objectType);

  void Init(PlacableObjectID objectType);
  void OnClickFinish();

 private:
  int progress = -1;
  PlacableObjectID targetObjectType{};
};
