/*
 * Keeps the surface's size, safe area and wake request as process-wide state, starting at 720 by
 * 1280.
 */
#include "platform/system/screen.h"

namespace Screen {
namespace {
Vec2 g_size{720, 1280};
Rect g_safeArea{{0, 0}, g_size};
bool g_keptAwake = false;
}  // namespace

Vec2 Size() { return g_size; }
Rect SafeArea() { return g_safeArea; }
ScreenOrientation Orientation() {
  // A square counts as portrait.
  return g_size.y >= g_size.x ? ScreenOrientation::Portrait : ScreenOrientation::Landscape;
}
void KeepAwake() { g_keptAwake = true; }
bool IsKeptAwake() { return g_keptAwake; }

Event<>& OnResize() {
  static Event<> event;
  return event;
}

void Resize(Vec2Int size) {
  // Neither side drops below 1, so 0 by 0 becomes 1 by 1.
  g_size = Vec2(std::max(size.x, 1), std::max(size.y, 1));
  g_safeArea = {{0, 0}, g_size};
  // Raised last so that listeners read the new size and area. A custom safe area must be set again
  // after each resize.
  OnResize().Raise();
}

void SetSafeArea(const Rect& area) { g_safeArea = area; }

}  // namespace Screen
