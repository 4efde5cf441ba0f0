#include "world/night_veil.h"

#include "platform/render/painter.h"

namespace {
// The opacity from which lamps shine at their brightest.
constexpr float kFullDark = 0.5f;
}  // namespace

NightVeil::NightVeil(Color tint) {
  color = tint;
  sorting = {SortingLayer::Night};
}

float NightVeil::Darkness() { return instance_ ? Clamp01(instance_->color.a / kFullDark) : 0; }

void NightVeil::Draw(Painter& painter, const Rect&) {
  painter.UseWorldSpace();
  painter.Fill(painter.Visible(), color);
}
