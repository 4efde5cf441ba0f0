// The base of every modal panel. It is made from its template when it opens, pops in over a darkened screen, closes on
// the back key, and is destroyed shortly after closing. Its template has the children "Frame", "Blocker" and
// "BgClickListener".
#pragma once

#include "platform/scene/scene_object.h"

class Image;

class UI_SaveMemoryPanel : public SceneComponent {
 public:
  // A subclass that overrides either of these calls it too.
  void OnCreate() override;
  void OnFrame() override;

  // A subclass may refuse by returning before it calls this one.
  virtual void DestroySelf();
  void DestroyWithoutSound();
  // Called as the panel starts to pop out.
  virtual void OnClose() {}
  bool IsClosing() const { return closing_; }

  Ref<SceneObject> frame;
  // Covers the panel while it closes.
  Ref<SceneObject> blocker;
  Ref<Image> bgBlack;
  bool needDestroySound = true;

 private:
  bool closing_ = false;
};
