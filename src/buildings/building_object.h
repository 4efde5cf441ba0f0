// The base of everything the player places in a camp, with the four things that can be done to it: build, move, level
// up and demolish. It lives from its choice in the build panel, or the camp's load, until it is demolished.
#pragma once

#include <string>

#include "buildings/building_ids.h"
#include "items/recipes.h"
#include "world/world_object.h"

class Animator;
class BuildingGuide;
class CanvasGroup;
struct AudioClip;

class BuildingObject : public WorldObject {
 public:
  static constexpr int buildingLevelMax = 10;

  // The footprint is (0, 0) until the template or the kind gives one.
  BuildingObject() { objectSize = {0, 0}; }

  void OnCreate() override;
  void Place(Vec3 worldPos) override;
  Vec3 GetInteractionPosition(bool isLeftSide) const override;

  virtual void LevelUp();
  virtual void OnLevelUp();
  virtual void TryLevelUp() {}
  virtual std::string LevelUpExplainText() const;
  // These two put it under the placement guide: as a new building, and to be moved.
  virtual void LetsBuild();
  virtual void Reinstall();
  virtual void ShowEventBubble(bool /*isShow*/) {}
  // The door, for guests and cleaners.
  virtual Vec3 GetEnterPosition() const;
  virtual void OnBuildStart();
  virtual void OnBuildEnd();
  virtual void TryDemolish();
  // True when it has opened a menu.
  virtual bool ShowInterface() { return false; }
  virtual void HideInterface() {}
  virtual void ShowInfo();
  virtual std::string GetSaveString() const;
  virtual void PlaceWithLoadString(const std::string& data);

  void SetRecipe(const BuildRecipe& recipe);
  // What the guide's drags and buttons call.
  void BuildPreview(Vec3 dragWorldPos);
  void BuildConfirm(bool confirm);
  void ReinstallConfirm(bool confirm);
  void Demolish();
  void StartAnim();
  void EndAnim() { animationRoutine.Stop(); }

  int Level() const { return level; }
  BuildingObjectType BuildingType() const { return buildingType; }
  bool IsBuildEnd() const { return isBuildEnd; }
  // Whether it would fit where the guide holds it now.
  bool IsPlacable() const { return placable; }
  // Lifted for a move. It is still in the save, at its old cells, but takes no guests.
  bool IsBeingMoved() const { return stage_ == Stage::Moving; }
  // Whether a cancelled move would put it back on any of those cells.
  bool WouldReturnOnto(Vec2Int zero, Vec2Int size) const;

  // The template that it was made from.
  PlacableObjectID id = {};
  // A decoration's one-off reputation has been granted.
  bool applyReputation = false;
  int level = 1;
  BuildingObjectType buildingType = BuildingObjectType::Deco;
  BuildRecipe buildRecipe;
  Ref<Animator> buildingAnimator;
  // Holds its pictures, which are faint from placement until the worker arrives.
  Ref<CanvasGroup> look;
  bool isBuildEnd = false;

 protected:
  // LetsBuild for a kind with a fixed site: it snaps there, the camera follows, and the guide ignores drags.
  void LetsBuildAt(Vec3 site);
  // Reinstall for a building with guests in it: offers to open relocation mode once the camp has emptied.
  static void BookReinstall();
  // Asks whether to demolish it. `onNo` also runs when the question is closed without an answer.
  void AskToDemolish(ActionCallback onNo = nullptr);
  // Plays "Destroy" and removes the object when that is over.
  void Vanish();
  // That many single items fall at its position.
  void DropItems(int itemId, int count) const;
  // One blow of a worker's tool: the sound, and the shake when it lands. The swing ends kRestAfterStrike later.
  Routine Strike(const AudioClip* sound);
  static constexpr float kRestAfterStrike = 0.6f;

  // The head of the save record, followed by these sub-kind fields.
  template <class... Enum>
  std::string SaveStringWith(Enum... fields) const {
    return (BuildingObject::GetSaveString() + ... + ("," + std::to_string(static_cast<int>(fields))));
  }
  // A decoration's record: the head, its type, and whether its reputation has been granted.
  std::string DecorationSaveString(int type) const {
    return SaveStringWith(type) + (applyReputation ? ",True" : ",False");
  }

  Ref<BuildingGuide> guide;
  Vec3 oldPosition{0, 0, 0};
  bool placable = false;
  RoutineHandle animationRoutine;

 private:
  enum class Stage { Standing, Placing, Moving, Gone };

  void BeginPlacing();
  void ShowGuide(std::function<void(Vec3)> onDrag, std::function<void(bool)> onButton);
  void RemoveGuide();
  void SetGhostly(bool ghostly);
  void TestSpot();
  bool AcceptSpot();
  bool StartBuildJob();
  void DropRefund() const;
  Routine BuildAnimationRoutine();

  Stage stage_ = Stage::Standing;
  bool onFixedSite_ = false;
};
