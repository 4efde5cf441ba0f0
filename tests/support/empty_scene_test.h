// The fixture for the platform's own tests: a running engine with a camera and a canvas, and nothing of the game.
#pragma once

#include "platform/render/camera.h"
#include "platform/widgets/canvas.h"
#include "support/game_test.h"

class EmptySceneTest : public GameTest {
 protected:
  void SetUp() override {
    game.StartEmpty();
    SceneObject& camera = SceneObject::Create("Camera");
    camera.Add<Camera>();
    canvas = &camera.AddChild("Canvas").Add<Canvas>(Sorting{SortingLayer::CameraSpaceUI}).Object();
  }

  Ref<SceneObject> canvas;
};
