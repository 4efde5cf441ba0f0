// The templates of the services that move with their guests.
#include "buildings/kinds/b_hammock.h"
#include "buildings/kinds/b_see_saw.h"
#include "buildings/kinds/b_ski_resort.h"
#include "buildings/kinds/b_viking.h"
#include "buildings/kinds/ski.h"
#include "content/templates/buildings/kind_parts.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/animator.h"

namespace {

// To and fro that many times: wider up to `degrees`, then dying down.
AnimationSet Swinging(float seconds, int swings, float degrees) {
  // The first and last keys are both 0, so the ride starts and ends level.
  AnimationTrack turn{"", Channel::Rotation, {{0, 0}}};
  for (int i = 0; i < swings; ++i) {
    // Each swing has its key in the middle of an equal slice: ten swings give 0.05, 0.15 and so on
    // up to 0.95.
    const float at = (static_cast<float>(i) + 0.5f) / static_cast<float>(swings);
    // The sine is raised by 1.4 and cut off at 1, which makes a plateau in the middle. With ten
    // swings the first reaches 0.22 of `degrees`, the third 0.99, and the fourth to the seventh
    // the full angle; then it shrinks in the same way.
    const float reach = std::min(1.0f, 1.4f * std::sin(kPi * at));
    turn.keys.push_back({at, (i % 2 == 0 ? degrees : -degrees) * reach});
  }
  turn.keys.push_back({1, 0});
  return {{{.state = "None"}, {.state = "Swing", .seconds = seconds, .loop = false, .tracks = {turn}}}};
}

// The picture is the part "base". The moving part carries the seats and, if there is one, the part "front".
template <class Kind>
Kind& AddSwinging(SceneObject& root, const KindRow& row, std::string_view movingPart, const AnimationSet& motion) {
  Kind& ride = AddKind<Kind>(root, row, "base");
  SceneObject& moving = AddBuildingPart(root, movingPart);
  // The seats are children of the moving part, so they turn with it while the base stands still.
  ride.seatPos = AddSeats(moving);
  // Find may come back empty, which simply leaves the ride without a cover. The cover hangs on the
  // moving part, not on the root, to keep in step with the seats.
  if (const Sprite* front = Sprites::Find(BuildingPath(row.id) + "/front")) {
    SceneObject& cover = moving.AddChild("front");
    cover.localPosition.z = kCoverDepth;
    cover.Add<SpriteRenderer>(front);
  }
  ride.swingAnimator = &moving.Add<Animator>(motion);
  return ride;
}

TrailRenderer& AddTrail(SceneObject& carrier, float x, float width) {
  TrailRenderer& trail = carrier.AddChild("Trail", {x, 0}).Add<TrailRenderer>();
  trail.sorting = {SortingLayer::Floor};
  trail.color = Color::Hex(0x8fb4d6, 0.8f);
  trail.width = width;
  trail.seconds = 5;
  // Off at first, so that putting the carrier in its place draws no streak.
  trail.emitting = false;
  return trail;
}

Ski& AddSki(B_SkiResort& resort, SkiType type) {
  static const AnimationSet kWeaving{
      {{.state = "Weave",
        .seconds = 1.3f,
        .tracks = {{"", Channel::X, {{0, -0.3f}, {0.5f, 0.3f}, {1, -0.3f}}},
                   {"Look", Channel::Rotation, {{0, 0}, {0.25f, 7}, {0.75f, -7}, {1, 0}}}}}}};
  const bool tube = type == SkiType::Ride;
  SceneObject& object = resort.Object().AddChild("Ski");
  Ski& ski = object.Add<Ski>();
  ski.skiType = type;
  ski.master = &resort;

  // The weave writes the x of the carrier, not of the object above it, so the ski as a whole can
  // be moved without a clash. The trails hang on the carrier and sway with it, but do not take the
  // tilt of the look.
  SceneObject& carrier = object.AddChild("Carrier");
  if (tube) {
    ski.trails = {&AddTrail(carrier, 0, 0.7f)};
  } else {
    ski.trails = {&AddTrail(carrier, -0.2f, 0.13f), &AddTrail(carrier, 0.2f, 0.13f)};
  }
  SceneObject& look = carrier.AddChild("Look");
  // The list still lacks this ski, because BuildSkiResort appends it after the return. The six
  // therefore start at 0, 1/6 and so on up to 5/6, and do not weave in step.
  carrier.Add<Animator>(kWeaving).Play("Weave", static_cast<float>(resort.skis.size()) / 6);
  look.Add<ParticleEmitter>(ParticleSettings{.sprite = "Effect/Snowflake",
                                             .perSecond = 14,
                                             .playOnCreate = true,
                                             .seconds = {0.3f, 0.6f},
                                             .area = {0.8f, 0.1f},
                                             .direction = {20, 160},
                                             .speed = {1, 2.5f},
                                             .scale = {0.4f, 0.8f},
                                             .growth = 0.4f});
  look.Add<SpriteRenderer>(tube ? "Building/Ski/tube" : "Building/Ski");
  ski.seatPos = &look.AddChild("Seat");
  // Both seat points are on the drawing of the skis, even though the tube shows another picture.
  ski.seatPos->localPosition = ToVec3(Sprites::Load("Building/Ski")->Point(tube ? "seat1" : "seat0"), kSeatDepth);
  if (tube) {
    SceneObject& rim = look.AddChild("Rim");
    rim.localPosition.z = kCoverDepth;
    rim.Add<SpriteRenderer>("Building/Ski/tube-front");
  }
  // Hides the picture, the seat and the snow together. The carrier stays active, so its trails do
  // not vanish with them.
  look.SetActive(false);
  ski.look = &look;
  return ski;
}

}  // namespace

void BuildHammock(SceneObject& root, const KindRow& row) {
  // Built once, on the first call. Ten swings in 12 seconds make 1.2 seconds from one side to the
  // other.
  static const AnimationSet kMotion = Swinging(12, 10, 3.5f);
  AddSwinging<B_Hammock>(root, row, "bed", kMotion).bubblePosY = 2.8f;
}

void BuildSeeSaw(SceneObject& root, const KindRow& row) {
  static const AnimationSet kMotion = Swinging(12, 24, 13);
  B_SeeSaw& seeSaw = AddSwinging<B_SeeSaw>(root, row, "rider", kMotion);
  seeSaw.seeSawWorld = static_cast<SeeSawWorld>(row.first);
  seeSaw.seeSawClass = static_cast<SeeSawClass>(row.second);
}

void BuildViking(SceneObject& root, const KindRow& row) {
  // The length comes from B_Viking, so the clip lasts exactly as long as its ride constant says.
  static const AnimationSet kMotion = Swinging(B_Viking::kRideSeconds, 16, 42);
  ShrinkSitters(AddSwinging<B_Viking>(root, row, "ship", kMotion).seatPos);
}

void BuildSkiResort(SceneObject& root, const KindRow& row) {
  B_SkiResort& resort = AddKind<B_SkiResort>(root, row);
  resort.rideObj = &AddBuildingPart(root, "ride");
  resort.closedLook = &AddForSaleLook(root, {-3.4f, -3.9f});
  resort.smokeEffect = AddChimneyWisp(BuildingPicture(root));
  using enum SkiType;
  // The first four slots are skis and the last two are tubes. Inside this function Ski means the
  // enumerator, which hides the class of that name.
  for (const SkiType type : {Ski, Ski, Ski, Ski, Ride, Ride}) resort.skis.emplace_back(&AddSki(resort, type));
}
