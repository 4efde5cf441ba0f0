/*
 * Draws lamp glows that strengthen with the dark. Each frame, Draw scales the style's colour by
 * the current darkness and paints a wide pool, then a small core over it. AddNightLights creates
 * the lights from points named in a sprite.
 */
#include "world/night_light.h"

#include <fmt/core.h>

#include "platform/render/painter.h"
#include "platform/scene/scene_object.h"
#include "platform/system/random.h"
#include "platform/system/time.h"
#include "world/night_mask_controller.h"

namespace {
// A wide soft pool, and a small bright core on the lamp itself.
constexpr float kPoolStrength = 0.42f;
constexpr float kCoreStrength = 0.4f;
constexpr float kCoreRadius = 0.55f;
}  // namespace

NightLight::NightLight(LightStyle look)
    : style(look), glow_(Sprites::Load("Effect/Glow")), phase_(Random::Cosmetic().Range(0.0f, 2 * kPi)) {
  sorting = NightMaskController::kLights;
}

void NightLight::Draw(Painter& painter, const Rect&) {
  const float darkness = NightMaskController::Darkness() * style.color.a * color.a;
  if (!glow_ || darkness <= 0) return;
  const double time = Time::Now() + phase_;
  // The sum runs from 0 to 4, so at flicker 1 the factor lies between 0.84 and 1. At flicker 0 it
  // stays 1. It never exceeds 1, so the glow stays within Bounds.
  const float waver = 1 - style.flicker * 0.04f * static_cast<float>(2 + std::sin(time * 7) + std::sin(time * 11.3));
  const auto shine = [&](float radius, float strength) {
    painter.DrawSprite(*glow_, Rect::Around({}, Vec2(2 * radius * waver)),
                       style.color.WithAlpha(darkness * strength * waver), Material::Glow);
  };
  shine(style.radius, kPoolStrength);
  // Keeps the core no wider than a very small light's pool.
  shine(std::min(kCoreRadius, style.radius), kCoreStrength);
}

void AddNightLights(SceneObject& object, const Sprite& sprite, LightStyle style) {
  for (int index = 0;; ++index) {
    const std::optional<Vec2> point = sprite.FindPoint(fmt::format("light{}", index));
    // Numbering must start at 0 without gaps: with light0 and light2 alone, only the first is
    // made.
    if (!point) break;
    object.AddChild("Light", *point).Add<NightLight>(style);
  }
}
