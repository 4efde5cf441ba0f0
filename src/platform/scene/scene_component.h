// A behaviour attached to a scene object. It lives until it or its object is destroyed, and its routines and delayed
// calls end with it.
#pragma once

#include "platform/routines/routine.h"
#include "platform/scene/callback.h"
#include "platform/scene/ref.h"

class SceneObject;

class SceneComponent : public Tracked {
 public:
  // Once the whole template or scene stands, active or not; at once for a component added later.
  virtual void OnCreate() {}
  // Before the first OnFrame, once it is active. Every OnCreate of a scene runs before any OnBegin.
  virtual void OnBegin() {}
  virtual void OnFrame() {}
  // After OnCreate if it is active then, and at every later change.
  virtual void OnActivate() {}
  virtual void OnDeactivate() {}
  // At the end of the frame that destroyed it, and when its scene ends.
  virtual void OnRemove() {}
  virtual void OnAppPause(bool /*pause*/) {}
  virtual void OnAppQuit() {}
  // Its object's collider has begun to touch that of `other`.
  virtual void OnContact(SceneObject& /*other*/) {}
  // Components begin by rising value, and equal ones in the order they were added.
  virtual int BeginOrder() const { return 0; }

  SceneObject& Object() const { return *object_; }
  bool IsActiveAndEnabled() const;
  // Takes this component off its object at the end of the frame.
  void Remove();

  // Runs the routine to its first wait. It goes on while the object is inactive.
  RoutineHandle StartRoutine(Routine routine) { return Routines::Start(*this, std::move(routine)); }
  void StopAllRoutines() { Routines::StopAll(*this); }
  // Delayed calls on frame time and on real time. StopAllRoutines leaves them alone.
  void After(float seconds, ActionCallback callback);
  void AfterRealSeconds(float seconds, ActionCallback callback);

  // A disabled component gets no OnBegin or OnFrame, and is not drawn, hit or touched.
  bool enabled = true;

 private:
  friend class Scene;
  friend class SceneObject;

  SceneObject* object_ = nullptr;
  bool created_ = false;
  bool begun_ = false;
  bool activated_ = false;
  bool removed_ = false;
  bool hasOnFrame_ = false;
};
