// A building under the placement guide: when it is new, and when it is moved.
#include "buildings/building_guide.h"
#include "buildings/building_manager.h"
#include "buildings/building_object.h"
#include "characters/worker_manager.h"
#include "core/reinstall_manager.h"
#include "core/sound_manager.h"
#include "core/text_manager.h"
#include "platform/render/draw_modifiers.h"
#include "platform/scene/object_template.h"
#include "platform/tween/animator.h"
#include "ui/ui_are_you_sure_panel.h"
#include "ui/ui_manager.h"
#include "world/camera_control.h"
#include "world/world.h"

namespace {

constexpr int kBookMoveQuestion = 4;
constexpr Color kSpotFree = Colors::kGreen.WithAlpha(0.25f);
constexpr Color kSpotBlocked = Colors::kRed.WithAlpha(0.25f);
constexpr float kGhostAlpha = 0.8f;

}  // namespace

// The guide has to exist before the first preview, which returns at once without one. That preview
// snaps the building to the cells and gives the guide its first colour.
void BuildingObject::LetsBuild() {
  BeginPlacing();
  ShowGuide(Bind(this, &BuildingObject::BuildPreview), Bind(this, &BuildingObject::BuildConfirm));
  BuildPreview(Object().Position());
}

void BuildingObject::LetsBuildAt(Vec3 site) {
  BeginPlacing();
  // BuildPreview returns early on a fixed site, so the steps of a drag are done here instead: the
  // cells, the position and the colour. The colour comes last because it needs the guide.
  onFixedSite_ = true;
  placable = true;
  CalcZeroAndCenter(site);
  SetPosition(ToVec3(centerPosition));
  CameraControl::instance->Lerp(Object().Position());
  ShowGuide(nullptr, Bind(this, &BuildingObject::BuildConfirm));
  guide->SetColor(kSpotFree);
}

void BuildingObject::BeginPlacing() {
  // Only one building is ever under a guide.
  UIManager::instance->SetNormalMode();
  stage_ = Stage::Placing;
  UIManager::instance->currentBuildTarget = this;
  UIManager::instance->SetBuildMode();
  SetGhostly(true);
}

// `look` may be null, and then the building simply stays as it is.
void BuildingObject::SetGhostly(bool ghostly) {
  if (look) look->alpha = ghostly ? kGhostAlpha : 1;
}

void BuildingObject::ShowGuide(std::function<void(Vec3)> onDrag, std::function<void(bool)> onButton) {
  guide = Instantiate("Building/Guide", &Object()).Get<BuildingGuide>();
  guide->Init(objectSize, std::move(onDrag), std::move(onButton));
}

void BuildingObject::RemoveGuide() {
  guide->Object().Destroy();
  // With no guide, a late call of BuildPreview is ignored.
  guide = nullptr;
}

void BuildingObject::BuildPreview(Vec3 dragWorldPos) {
  if (!guide || onFixedSite_) return;
  const Vec2Int before = zeroNodeIndex;
  CalcZeroAndCenter(dragWorldPos);
  // The sound marks a change of cell, so a drag within one cell is silent.
  if (zeroNodeIndex != before) PlayUISound(&SoundManager::sfx_UI_Finger);
  SetPosition(ToVec3(centerPosition));
  TestSpot();
}

void BuildingObject::TestSpot() {
  // A fixed site counts as free without asking the world.
  placable = onFixedSite_ || World::instance->CanPlacableWithoutBlock(zeroNodeIndex, objectSize);
  guide->SetColor(placable ? kSpotFree : kSpotBlocked);
}

// Something may have grown on the spot since the last drag, so it is tested once more.
bool BuildingObject::AcceptSpot() {
  TestSpot();
  if (!placable) UIManager::instance->Refuse(NoticeCode::SpotBlocked);
  return placable;
}

// A yes on a blocked spot returns early and leaves the guide up, so the player can drag on.
// Otherwise the guide goes, and the building either gets its job or is destroyed, with a warning
// sound if no job could be started and the negative one after a no. It is counted and registered
// as soon as the job is accepted, while isBuildEnd stays false until OnBuildEnd.
void BuildingObject::BuildConfirm(bool confirm) {
  if (stage_ != Stage::Placing || (confirm && !AcceptSpot())) return;
  RemoveGuide();
  if (confirm && StartBuildJob()) {
    stage_ = Stage::Standing;
    BuildingManager::instance->BuildCountUp(buildingType);
    BuildingManager::instance->RegisterBuilding(buildingType, this);
    PlayUISound(&SoundManager::sfx_UI_Common);
  } else {
    // No cells are left to give back: StartBuildJob has released its claim, or was not called.
    stage_ = Stage::Gone;
    PlayUISound(confirm ? &SoundManager::sfx_Warning : &SoundManager::sfx_UI_Negative);
    Object().Destroy();
  }
  UIManager::instance->currentBuildTarget = nullptr;
  UIManager::instance->SetNormalMode();
}

bool BuildingObject::StartBuildJob() {
  buildingAnimator->Play("Ready");
  // The cells are claimed first, so that the worker's way leads around them.
  RegisterToWorld();
  if (WorkerManager::instance->TryBuildAction(buildRecipe)) return true;
  DeregisterToWorld();
  return false;
}

void BuildingObject::Reinstall() {
  // A building under construction is in the Standing stage too, so isBuildEnd has to be tested as
  // well.
  if (stage_ != Stage::Standing || !isBuildEnd) return;
  UIManager::instance->SetNormalMode();
  stage_ = Stage::Moving;
  UIManager::instance->currentReinstallTarget = this;
  UIManager::instance->SetBuildMode();
  // Saved before the preview can shift the building, since a cancelled move returns it here.
  oldPosition = Object().Position();
  // Releases its own cells before the first test. They would otherwise count as blocked, and a
  // move by a single cell would be refused.
  DeregisterToWorld();
  ShowGuide(Bind(this, &BuildingObject::BuildPreview), Bind(this, &BuildingObject::ReinstallConfirm));
  BuildPreview(oldPosition);
}

// Two footprints overlap when their centres are closer than half the sum of their sizes on both
// axes. For a 2 by 2 building lifted from centre (5, 5), a 2 by 2 footprint at cell (5, 5) has its
// centre at (6, 6), and 1 is less than 2, so it overlaps. At cell (6, 5) the distance in x is
// exactly 2: they only touch, and the answer is false.
bool BuildingObject::WouldReturnOnto(Vec2Int zero, Vec2Int size) const {
  const Vec2 apart = glm::abs(Vec2(zero) + Vec2(size) * 0.5f - Vec2(oldPosition));
  const Vec2 touching = Vec2(size + objectSize) * 0.5f;
  return IsBeingMoved() && apart.x < touching.x && apart.y < touching.y;
}

void BuildingObject::ReinstallConfirm(bool confirm) {
  if (stage_ != Stage::Moving || (confirm && !AcceptSpot())) return;
  stage_ = Stage::Standing;
  RemoveGuide();
  // The old position is not tested on a cancel. WouldReturnOnto is there to tell whether something
  // else would be in its way.
  Place(confirm ? ToVec3(centerPosition) : oldPosition);
  buildingAnimator->Play("Ready");
  // Its record has stayed in the save all through the move. Now it goes to the end of its list.
  BuildingManager::instance->DeregisterBuilding(buildingType, this);
  BuildingManager::instance->RegisterBuilding(buildingType, this);
  UIManager::instance->currentReinstallTarget = nullptr;
  UIManager::instance->SetNormalMode();
}

// Static, because the booking belongs to ReinstallManager and not to one building. A yes only
// makes the booking; no building is lifted here.
void BuildingObject::BookReinstall() {
  ReinstallManager* booking = ReinstallManager::instance;
  if (booking->IsBooking()) return UIManager::instance->Refuse(NoticeCode::MoveAlreadyBooked);
  World::instance->CancelSelect();
  UIManager::instance->MakeAreYouSurePanel()->Init(Bind(booking, &ReinstallManager::BookingReinstall), nullptr,
                                                   TextManager::instance().GetYesNoMsg(kBookMoveQuestion));
}
