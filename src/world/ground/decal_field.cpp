/*
 * Paints a fixed list of small sprites as a single renderer. The constructor works out once how
 * far any of them can reach from its position and how much they cover together, and drawing uses
 * that reach to pass over what is out of view. Poses are not stored but computed from the clock
 * and the decal's phase while painting, so a field with motion is painted anew at each draw and
 * one without goes through its kept quads.
 */
#include "world/ground/decal_field.h"

#include "platform/render/painter.h"
#include "platform/system/time.h"
#include "world/night_mask_controller.h"

namespace {
// No motion carries a decal further than this.
constexpr float kMaxTravel = 2.5f;

struct Pose {
  Vec2 shift{0, 0};
  float alpha = 1;
  Material material = Material::Tint;
};

Pose PoseOf(const Decal& decal) {
  // How far it has got through a cycle of that length, and a wave with that cycle.
  const auto cycle = [&](double seconds) {
    return static_cast<float>(std::fmod(Time::Now() / seconds + decal.phase, 1));
  };
  const auto wave = [&](double seconds) { return std::sin(2 * kPi * cycle(seconds)); };
  switch (decal.motion) {
    case Motion::Still:
      break;
    case Motion::Bob:
      return {{0.05f * wave(7), 0.04f * wave(3.1)}};
    case Motion::Glint:
      return {Vec2(0.3f, -0.35f) * (cycle(4) - 0.5f), std::sin(kPi * cycle(4))};
    case Motion::Fall:
      // As the cycle runs from 0 to 1 this sinks from 2 above the position to 2 below it. The
      // opacity is 0 at both ends, which hides the jump back to the top, and full from a sixth to
      // five sixths of the way.
      return {Vec2(1, -4) * (cycle(6) - 0.5f) + Vec2(0.3f * wave(2.6), 0), Clamp01(2 * std::sin(kPi * cycle(6)))};
    case Motion::Glow:
      return {{0, 0}, NightMaskController::Darkness() * (0.85f + 0.15f * wave(3.4)), Material::Glow};
    case Motion::Firefly:
      return {{1.2f * wave(13), 0.7f * wave(8.3)},
              NightMaskController::Darkness() * Clamp01(0.7f + wave(3.7)),
              Material::Glow};
  }
  return {};
}
}  // namespace

DecalField::DecalField(std::vector<Decal> decals, Sorting place) : decals_(std::move(decals)) {
  sorting = place;
  if (!decals_.empty()) bounds_ = {decals_[0].position, decals_[0].position};
  for (const Decal& decal : decals_) {
    const Rect ink = Affine::Of({}, 0, decal.scale / kPixelsPerUnit).Bounds(decal.sprite->ink);
    const float travel = decal.motion == Motion::Still ? 0 : kMaxTravel;
    reach_ = reach_.Union({ink.min - travel, ink.max + travel});
    bounds_ = bounds_.Union({decal.position, decal.position});
  }
  bounds_ = {bounds_.min + reach_.min, bounds_.max + reach_.max};
  still_ = std::ranges::all_of(decals_, [](const Decal& decal) { return decal.motion == Motion::Still; });
}

void DecalField::Draw(Painter& painter, const Rect&) {
  const auto paint = [this, &painter] {
    const Rect view = painter.Visible();
    // The view grows by the opposite ends of the reach. If decals cover from -1 to 3 around their
    // positions, a view from 0 to 10 is touched from positions -3 to 11.
    const Rect near{view.min - reach_.max, view.max - reach_.min};
    for (const Decal& decal : decals_) {
      if (!near.Contains(decal.position)) continue;
      const Pose pose = PoseOf(decal);
      painter.DrawSprite(*decal.sprite, Affine::Of(decal.position + pose.shift, 0, decal.scale),
                         decal.tint.WithAlpha(decal.tint.a * pose.alpha), pose.material);
    }
  };
  if (still_) {
    painter.DrawKept(kept_, color, paint);
  } else {
    paint();
  }
}
