// A row of the quest panel that pays gold cones, once, for a visit to another game's store page.
#pragma once

#include <string>

#include "platform/scene/scene_object.h"

class Button;
class Image;
class Text;

class MoreGameQuest final : public SceneComponent {
 public:
  static constexpr int kGoldReward = 100;

  // Adds a row (the template "UI/MoreGameQuest", 600 wide) for each promoted game to a list.
  static void AddRows(SceneObject& list);

  void OnActivate() override;
  void ClearBtnClick();
  void PlayBtnClick();

  Ref<Button> clearBtn;
  Ref<Button> playBtn;
  Ref<Text> descText;
  Ref<Image> gameImage;
  // The preference key that remembers the claim.
  std::string saveStr;
  int id = 0;

 private:
  bool IsClaimed() const;
  void ShowButtons();
};
