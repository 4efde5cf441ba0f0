// Moves and zooms a camp's camera and keeps its view on the map. It sits on the camera's object, one for each scene.
#pragma once

#include "platform/scene/scene_component.h"
#include "platform/system/math.h"

class Camera;

class CameraControl final : public SceneComponent {
 public:
  static inline Ref<CameraControl> instance;

  void OnCreate() override;
  void Init();

  // These four are refused while it is locked.
  void SetOrthographicSize(float size);
  void Translate(Vec3 amount);
  void SetPosition(Vec3 point);
  void Lerp(Vec3 point);

  void Lock() { cameraLock = true; }
  void UnLock() { cameraLock = false; }
  float ScreenRatio() const { return screenRatio; }

  Ref<Camera> camera;
  Ref<SceneObject> audioListener;
  bool cameraLock = false;

 private:
  void ApplySize(float size);
  Vec3 Clamped(Vec3 point) const;
  void MoveTo(Vec3 point);
  Routine LerpRoutine(Vec3 target);

  // The range of the camera's centre.
  Rect bounds_{};
  float screenRatio = 0;
  float cameraZ = -10;
  RoutineHandle lerpRoutine;
};
