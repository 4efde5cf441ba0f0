/*
 * Throws particles with randomly picked properties, moves them each frame and draws them as
 * sprites that fade in and out. OnFrame emits what is due, then ages, moves and removes; Draw
 * derives size, turn and alpha from a particle's age alone. Positions are in world space unless
 * `moveWithObject` is set, and Emit and Draw must agree on that.
 */
#include "platform/render/particle_emitter.h"

#include "platform/scene/scene_object.h"
#include "platform/system/random.h"
#include "platform/system/time.h"

namespace {
constexpr float kFadeInShare = 0.1f;
constexpr float kFadeOutShare = 0.4f;

float Pick(ParticleSettings::Range range) { return Random::Cosmetic().Range(range.low, range.high); }
}  // namespace

ParticleEmitter::ParticleEmitter(ParticleSettings settings, Sorting place)
    : settings_(std::move(settings)), sprite_(Sprites::Load(settings_.sprite)), playing_(settings_.playOnCreate) {
  sorting = place;
}

void ParticleEmitter::Emit(int count) {
  const Vec2 origin = settings_.moveWithObject ? Vec2() : Vec2(Object().Position());
  const int colorCount = static_cast<int>(settings_.colors.size());
  for (int i = 0; i < count; ++i) {
    const float angle = Pick(settings_.direction) * kRadiansPerDegree;
    particles_.push_back({
        .position = origin + settings_.area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})},
        .velocity = Vec2{std::cos(angle), std::sin(angle)} * Pick(settings_.speed),
        .age = 0,
        .seconds = Pick(settings_.seconds),
        .scale = Pick(settings_.scale),
        .spin = Pick(settings_.spin),
        .color = colorCount > 0 ? settings_.colors[Random::Cosmetic().Range(0, colorCount)] : Colors::kWhite,
    });
  }
}

void ParticleEmitter::OnFrame() {
  const float delta = Time::Delta();
  if (playing_) owed_ += settings_.perSecond * delta;
  // The fraction left over is carried to the next frame: 30 a second at 60 frames a second adds
  // 0.5 a frame, so a particle appears every other frame.
  for (; owed_ >= 1; owed_ -= 1) Emit(1);
  for (Particle& particle : particles_) {
    particle.age += delta;
    particle.velocity += (settings_.acceleration - particle.velocity * settings_.drag) * delta;
    particle.position += particle.velocity * delta;
  }
  // Those that remain have an age below their `seconds`, which keeps `life` in Draw below 1 and
  // the alpha above zero at the end.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.seconds; });
}

void ParticleEmitter::Draw(Painter& painter, const Rect&) {
  if (!sprite_) return;
  if (!settings_.moveWithObject) painter.UseWorldSpace();
  for (const Particle& particle : particles_) {
    const float life = particle.age / particle.seconds;
    // The lowest of the three wins: a life of 0.05 gives 0.5 while fading in, and 0.8 gives 0.5
    // while fading out.
    const float alpha = std::min({1.0f, life / kFadeInShare, (1 - life) / kFadeOutShare});
    const Vec2 scale(particle.scale * Lerp(1.0f, settings_.growth, life));
    painter.DrawSprite(*sprite_, Affine::Of(particle.position, particle.spin * particle.age, scale),
                       color * particle.color * Colors::kWhite.WithAlpha(alpha), settings_.material);
  }
}
