// Small short-lived sprites thrown from an object: smoke, dust, leaves, sparks.
#pragma once

#include <vector>

#include "platform/render/painter.h"

struct ParticleSettings {
  struct Range {
    float low, high;
  };

  std::string_view sprite;
  // While playing.
  float perSecond = 0;
  bool playOnCreate = false;
  Range seconds = {1, 1};
  // The size of the box they start in.
  Vec2 area = {};
  // Degrees counter-clockwise from the right.
  Range direction = {0, 360};
  Range speed = {0, 0};
  Vec2 acceleration = {};
  // The share of its speed that a particle loses in a second.
  float drag = 0;
  Range scale = {1, 1};
  // The scale at the end of its life, as a multiple of that at the start.
  float growth = 1;
  // Degrees a second.
  Range spin = {0, 0};
  // Each takes one of these; white when there are none.
  std::vector<Color> colors = {};
  Material material = Material::Tint;
  // Otherwise they stay where they were thrown. A panel's particles need this, since it moves with the camera.
  bool moveWithObject = false;
};

class ParticleEmitter final : public Renderer {
 public:
  explicit ParticleEmitter(ParticleSettings settings, Sorting place = {});

  void OnFrame() override;
  void Draw(Painter& painter, const Rect&) override;
  Rect Bounds(const Rect&) const override { return particles_.empty() ? Rect{} : kEverywhere; }

  // Stop lets the particles in the air live out their time.
  void Play() { playing_ = true; }
  void Stop() { playing_ = false; }
  bool IsPlaying() const { return playing_; }
  void Emit(int count);

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age;
    float seconds;
    float scale;
    float spin;
    Color color;
  };

  ParticleSettings settings_;
  const Sprite* sprite_;
  bool playing_;
  float owed_ = 0;
  std::vector<Particle> particles_;
};
