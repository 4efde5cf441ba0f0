// The parts that every camp scene is put together from, in the order they are added. No OnCreate has run while they
// are, so a part finds what an earlier one made on these objects, as in `scene.managers.Get<TimeManager>()`.
#pragma once

#include "world/world.h"

class SceneObject;

struct CampScene {
  World::WorldType type;
  // Has the Camera and its FlexibleCameraResizer; the listener, both canvases and the night mask are its
  // children.
  SceneObject& camera;
  // The canvases of the CameraSpaceUI and Overlay layers.
  SceneObject& canvas;
  SceneObject& overlay;
  // Already has GameManager, TimeManager, SoundManager, ResourceLoader and ReinstallManager.
  SceneObject& managers;
};

// Also sets TimeManager::nightOverlay.
void AddWorld(const CampScene& scene);
void AddItems(const CampScene& scene);
void AddWorkers(const CampScene& scene);
void AddBuildings(const CampScene& scene);
void AddGuests(const CampScene& scene);
// Also sets TimeManager::clockArrow.
void AddHud(const CampScene& scene);
void AddQuests(const CampScene& scene);
void AddAds(const CampScene& scene);
// Only when the game was started with --debug.
void AddDebugPanel(const CampScene& scene);
