// The registry of the current camp's buildings and decorations: what stands, how many more may be built, and their
// records in the save. One for each camp scene; it starts empty, and the load raises its caps and fills it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "buildings/building_counts.h"
#include "buildings/building_lists.h"
#include "platform/scene/scene_component.h"
#include "platform/system/math.h"

class AccommodationBuilding;
class BuildingObject;
class ServiceBuilding;

class BuildingManager final : public SceneComponent, public BuildingCounts {
 public:
  static inline Ref<BuildingManager> instance;

  static constexpr Vec3 cafePosition{13, 25.5f, 0};
  static constexpr Vec3 libraryPosition{36.5f, 22.5f, 0};
  static constexpr Vec3 spaPosition{43, 56, 0};
  static constexpr Vec3 museumPosition{19, 56, 0};
  static constexpr Vec3 kFarmPositions[] = {{17.5f, 13.5f, 0}, {32.5f, 13.5f, 0}};

  // The empty plot of a fixed site, shown until that many of the type are built or being built.
  struct SiteMarker {
    BuildingObjectType type;
    int hiddenFromCount;
    Ref<SceneObject> object;
  };

  void OnCreate() override { instance = this; }

  // Restores the current camp's buildings and decorations, once its grid stands.
  void Load();

  // Both write through to the save. Registering again rewrites the record and raises the building event again.
  void RegisterBuilding(BuildingObjectType type, BuildingObject* bObject);
  void DeregisterBuilding(BuildingObjectType type, BuildingObject* bObject);
  void DeleteDeco(BuildingObject* bo);
  void BuildCountUp(BuildingObjectType type) { ChangeCount(type, 1); }
  void BuildCountDown(BuildingObjectType type) { ChangeCount(type, -1); }

  // The registered objects, or those of one kind, in the order of their records.
  std::vector<Ref<BuildingObject>> All() const;
  std::vector<Ref<BuildingObject>> All(BuildingObjectType type) const;
  // Also the spa villa and the ski resort, which are on no list and have level 0 until they are bought.
  std::vector<Ref<BuildingObject>> AllStanding() const;
  // The kinds of which there is one at most; null while it is not built.
  BuildingObject* Cafe() const { return Single(BuildingObjectType::Cafe); }
  BuildingObject* Library() const { return Single(BuildingObjectType::Library); }
  BuildingObject* Spa() const { return Single(BuildingObjectType::Spa); }
  BuildingObject* Museum() const { return Single(BuildingObjectType::Museum); }
  BuildingObject* CatTower() const { return Single(BuildingObjectType::CatTower); }
  BuildingObject* Viking() const { return Single(BuildingObjectType::Viking); }

  bool IsUnlocked(PlacableObjectID id) const;
  bool HasRemain(PlacableObjectID id) const;
  // The build panel's lines on how many are left and built.
  std::string GetBuildingState(PlacableObjectID id) const;
  // How many of exactly that object stand; -1 for decorations, centres and the campfire.
  int GetBuildingCount(PlacableObjectID id) const;
  // Lights the quest badge while the reward for building this object is unclaimed.
  static void IsFirstBuild(PlacableObjectID id);
  // Where the next farm goes.
  Vec3 FarmPosition() const { return kFarmPositions[FarmCount() == 0 ? 0 : 1]; }

  // Stores this camp's building reputation and gives that of all four.
  int GetBuildingReputation() const;
  static int GetDecoReputation(PlacableObjectID id);
  static void AddDecoReputation(const BuildingObject* bo);
  void DetachDecoReputation() const;
  int GetTotalYield() const;
  int GetMaxGuestCount() const;

  // Both are null when there is none.
  AccommodationBuilding* GetEmptyAccommodation() const;
  ServiceBuilding* GetEmptyServiceBuilding() const;
  void OpenAllTentIfGuestRegistered() const;
  void CloseAllTent() const;
  void ShowEventBubble(bool isShow) const;

  // The registry hides these by itself.
  std::vector<SiteMarker> siteMarkers;

 private:
  // The record is kept as last registered, so that rewriting a list never saves a building halfway through a move.
  struct Entry {
    Ref<BuildingObject> object;
    std::string record;
  };

  std::vector<Entry>& EntriesOf(const BuildingList& list) { return lists_[list.Index()]; }
  static const BuildingList* ListFor(const BuildingObject& object);
  BuildingObject* Single(BuildingObjectType type) const;
  void ChangeCount(BuildingObjectType type, int change);

  // `name` is the camp's WorldKeyCode, which only the keys of decorations carry.
  void LoadMainCamp();
  void LoadCave();
  void LoadPlayground();
  void LoadSnowMountain();
  void LoadBuildingsOf(int camp);
  void LoadDecoWithKeyName(std::string_view name);
  void LoadList(const BuildingList& list, std::string_view name = {});

  void RegisterDeco(BuildingObject* bo);
  void RegisterDecoWithKeyName(std::string_view name, BuildingObject* bo);
  void DeleteDecoWithKeyName(std::string_view name, BuildingObject* bo) { Erase(*bo, name); }
  void Enter(BuildingObject& object, std::string_view name = {});
  void Erase(const BuildingObject& object, std::string_view name = {});
  void SaveFrom(const BuildingList& list, std::string_view name, int firstIndex);

  std::array<std::vector<Entry>, BuildingList::kCount> lists_;
};
