/*
 * Drives the camera and the chief through touches, the wheel and scripted gestures, then reads
 * back where they ended up. The camp starts at zoom 16, which shows 18 by 32 cells at 40 canvas
 * units each; the expected positions follow from that.
 */
#include "characters/worker.h"
#include "characters/worker_manager.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/system/screen.h"
#include "ui/ui_manager.h"
#include "ui/ui_object_interface.h"
#include "world/bare_camp_test.h"
#include "world/camera_control.h"
#include "world/input_handler.h"

namespace {
class TouchTest : public BareCampTest {
 protected:
  void SetUp() override { EnterBareCamp(); }
  static Vec2 CameraAt() { return Camera::main->Object().Position(); }
  static float Zoom() { return Camera::main->OrthographicSize(); }
  static Vec2 ChiefAt() { return WorkerManager::instance->Ceo()->Object().Position(); }
};

TEST_F(TouchTest, ADragPansWithTheFingerUpToTheMapsEdgeAndIsNoTap) {
  const Vec2 chief = ChiefAt();
  Play("look 29 40\ndrag 0 -200 200 -120\nwait 2");
  // The finger moves 200,80, which is 5,2 cells, and the camera goes the other way, from 29,40 to
  // 24,38.
  EXPECT_NEAR(glm::distance(CameraAt(), Vec2(24, 38)), 0, 0.01);
  EXPECT_EQ(ChiefAt(), chief);
  Play("look 10 17\ndrag -200 -200 200 200");
  // Half the view is 9 by 16 cells, so the centre can come no closer to the corner.
  EXPECT_EQ(CameraAt(), Vec2(9, 16));
}

TEST_F(TouchTest, APinchZoomsWithinItsLimits) {
  game.Pinch(200, 320);
  // The zoom changes by the ratio of the finger distances: 16 * 200 / 320 = 10.
  EXPECT_NEAR(Zoom(), 10, 0.01);
  game.Pinch(100, 400);
  EXPECT_EQ(Zoom(), InputHandler::minZoom);
  game.Pinch(400, 50);
  EXPECT_EQ(Zoom(), InputHandler::maxZoom);

  game.Pinch(200, 400);
  const float before = Zoom();
  // Fingers on one point give no ratio, so the zoom has to stay as it is.
  game.Pinch(0, 0);
  EXPECT_EQ(Zoom(), before);
}

TEST_F(TouchTest, ATapAfterAWheelZoomSendsTheWorkerUpToWhatBlocksTheWay) {
  Grow(kRock, {24, 38});
  WorkerManager::instance->Ceo()->Object().SetPosition(Vec2(30.5f, 38.5f));
  Input::FeedWheel(Screen::Size() / 2.0f, 1);
  Play("wait 1\ntap-world 24.5 38.5\nwait 5");
  EXPECT_LT(Zoom(), 16);
  // The chief stops on the cell to the right of the rock, the side from which he came.
  EXPECT_EQ(ChiefAt(), Vec2(25.5f, 38.5f));
  EXPECT_EQ(World::instance->currentSelectedNode, nullptr);
}

TEST_F(TouchTest, AGlideEndsOnTheMapAndADragStopsIt) {
  CameraControl::instance->Lerp({64, 64, 0});
  game.Wait(1.1);
  // The target is the map's corner, and half the view is kept off both edges: 64 - 9 and 64 - 16.
  EXPECT_EQ(CameraAt(), Vec2(55, 48));
  CameraControl::instance->Lerp({0, 0, 0});
  Play("drag 0 0 40 0");
  const Vec2 stopped = CameraAt();
  game.Wait(1);
  EXPECT_EQ(CameraAt(), stopped);
}

TEST_F(TouchTest, ABuildingsMenuHoldsTheCameraUntilItIsClosedEvenIfTheBuildingHasLeft) {
  Play("press OnClickCollect\ntap-world 29 43\nwait 1.5\ndrag 0 -300 200 -300\npinch 200 400");
  EXPECT_EQ(UIManager::instance->inputMode, WorldInputMode::Normal);
  // The camera rests on the tapped building; neither the drag nor the pinch has moved it.
  EXPECT_EQ(CameraAt(), Vec2(29, 43));
  EXPECT_EQ(Zoom(), 16);

  // The building leaves while its menu is open, and the tap outside must still close the menu and
  // release the camera.
  World::instance->currentSelectedNode->refObject->DeregisterToWorld();
  Play("tap 0 -320\nwait 1");
  EXPECT_EQ(UIManager::instance->objectInterface->frame->localScale.x, 0);
  EXPECT_FALSE(CameraControl::instance->cameraLock);
}
}  // namespace
