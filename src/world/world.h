// The camp of the running scene: its grid, the selected cell and the nature on it. One for each game scene.
#pragma once

#include <span>
#include <vector>

#include "platform/scene/scene_component.h"
#include "world/node.h"

class SpriteRenderer;
struct RegenKind;

class World final : public SceneComponent {
 public:
  enum class WorldType { Main, Cave, Playground, SnowMountain };

  static constexpr int gridSize = WorldRule::kGridSize;
  static inline Ref<World> instance;
  // True while a building is being moved.
  static inline bool isEdit = false;
  // The stops of the guests' walk on the main camp; empty elsewhere.
  static inline std::vector<Node*> trailPath;

  // "Main", "Cave", ...: part of the names of scenes and map texts.
  static const char* NameOf(WorldType type);
  static bool IsMainCamp() { return instance->worldType == WorldType::Main; }
  static Vec3 guestEnterPos();

  void OnCreate() override;
  void OnFrame() override;
  void OnRemove() override;
  void Init();

  // Both are null outside the grid.
  Node* NodeAt(Vec2Int index) { return WorldRule::IsValidNodeIndex(index) ? &nodeMap[index.y][index.x] : nullptr; }
  Node* FindNearestNode(Vec3 worldPosition);

  // Whether every cell of the rectangle lies in the grid and passes the test.
  bool AllCells(Vec2Int zero, Vec2Int size, bool (Node::*test)() const);
  bool CanPlacable(Vec2Int zeroNodeIndex, Vec2Int objectSize);
  // Also keeps the cells along its four sides walkable, so that it never closes a passage.
  bool CanPlacableWithoutBlock(Vec2Int zeroNodeIndex, Vec2Int objectSize);
  // The first passable cell on the line from `origin` to the map's edge.
  Node* FindNearestPassableNode(Node* origin, Vec2 direction);
  // The nearest passable one of the nine cells around the point.
  Node* FindNearestPassableNode(Vec3 worldPosition);
  // The nearest other nature object of the same type as `except` that no worker holds.
  Collectable* GetNearestWorldObject(Vec3 pos, Collectable* except);

  void OnClickWorldPosition_NormalMode(Vec3 worldPos);
  void OnClickWorldPosition_BuildMode(Vec3 worldPos);
  void OnClickWorldPosition_CollectMode(Vec3 worldPos);
  void CancelSelect();
  void SelectObjectAnimation(Vec3 selectPosition);

  // These two keep the nature list and the save in step.
  void OnRegenNature(WorldObject* wo);
  void OnDestroyNature(WorldObject* wo);
  // Starts regrowth, once for each scene, and counts the restored objects toward its caps.
  void InitRegen(std::span<const Ref<WorldObject>> restored = {});
  // `code` is without the camp's offset.
  WorldObject* TryGenerateObject(int code, Vec2Int size);
  bool RegenPlacable(int x, int y, Vec2Int size);

  Ref<SpriteRenderer> selectObject;
  WorldType worldType = WorldType::Main;
  NodeMap nodeMap;
  Node* currentSelectedNode = nullptr;
  std::vector<Ref<WorldObject>> allNatureObjectList;

 private:
  using RegenSlots = std::vector<Ref<WorldObject>>;

  Node* SelectAt(Vec3 worldPos);
  void SendWorkerTo(Node& tapped);
  Routine RegenRoutine(const RegenKind* kind, RegenSlots slots);

  // The building whose menu the selection opened. It may have left the cell since.
  Ref<BuildingObject> menuOwner_;
  bool regenStarted_ = false;
};
