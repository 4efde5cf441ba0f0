// Widgets that fill their object's rectangle.
#pragma once

#include "platform/render/painter.h"

// A sprite: nine-sliced if it has borders, otherwise as large as fits without distortion.
class Image final : public Renderer {
 public:
  enum class Fit { Contain, Stretch, Cover };
  enum class FillFrom { Left, Bottom };

  explicit Image(const Sprite* picture = nullptr) : sprite(picture) {}
  explicit Image(std::string_view path) : Image(Sprites::Load(path)) {}
  // A plain rectangle.
  explicit Image(Color fill) : solid_(true) { color = fill; }

  void Draw(Painter& painter, const Rect& rect) override;
  void SetNativeSize();

  // None shows nothing.
  const Sprite* sprite = nullptr;
  Fit fit = Fit::Contain;
  Material material = Material::Tint;
  // The share that is shown.
  float fillAmount = 1;
  FillFrom fillFrom = FillFrom::Left;

 private:
  Rect Fitted(const Rect& rect) const;
  Rect Filled(Rect rect) const;

  bool solid_ = false;
};

// Takes touches and shows nothing.
class HitArea final : public Renderer {
 public:
  explicit HitArea(Sorting place = {}) {
    sorting = place;
    blocksPointer = true;
  }

  void Draw(Painter&, const Rect&) override {}
};
