// A glow that comes on after dark, and is always on in the cave. It lives and moves with its object; switch it off with
// `enabled`, or by deactivating the object.
#pragma once

#include "platform/render/renderer.h"

struct Sprite;

struct LightStyle {
  // How far it reaches, in cells.
  float radius = 2;
  Color color = Color::Hex(0xffc866);
  // How much it wavers: 0 for a lamp, 1 for an open fire.
  float flicker = 0;
};

class NightLight final : public Renderer {
 public:
  explicit NightLight(LightStyle look = {});

  void Draw(Painter& painter, const Rect&) override;
  Rect Bounds(const Rect&) const override { return Rect::Around({}, Vec2(2 * style.radius)); }

  LightStyle style;

 private:
  const Sprite* glow_;
  float phase_;
};

// Gives `object` a child named "Light" with a NightLight at each of the sprite's points light0, light1, ...
void AddNightLights(SceneObject& object, const Sprite& sprite, LightStyle style = {});
