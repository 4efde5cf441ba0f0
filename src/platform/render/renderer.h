// The base of every component that is drawn or can be touched, in the world and on the canvas alike.
#pragma once

#include "platform/scene/scene_component.h"
#include "platform/system/color.h"
#include "platform/system/math.h"

class Painter;

// Back to front. Within a layer the higher order is in front, then the lower depth, then the later in the hierarchy.
enum class SortingLayer : std::uint8_t {
  Background,     // the ground
  Floor,          // what lies flat on it: paths shown, rugs, guides
  WorldObject,    // everything that stands, sorted by depth
  Night,          // the dark and the lights in it
  WorldUI,        // bubbles, gauges, floating texts
  CameraSpaceUI,  // the heads-up display and the panels
  Overlay,        // dialogs, notices, the tutorial
  System,         // videos and messages about the save
};

struct Sorting {
  SortingLayer layer = SortingLayer::WorldObject;
  int order = 0;
};

// How many renderers ahead of a loop over them their memory is asked for, and what they read (Renderer::Prefetch).
inline constexpr std::size_t kRenderersAhead = 6;
inline constexpr std::size_t kRendererDataAhead = 3;

class Renderer : public SceneComponent {
 public:
  static constexpr Rect kEverywhere{{-1e6f, -1e6f}, {1e6f, 1e6f}};

  // `rect` is the object's rectangle; the painter is set to the object's own space.
  virtual void Draw(Painter& painter, const Rect& rect) = 0;
  // What it covers in the object's space: for culling and, with `blocksPointer`, for touches.
  virtual Rect Bounds(const Rect& rect) const { return rect; }
  // Asks for the memory that Bounds and Draw read beyond the renderer itself, a little before they are called: a frame
  // reads a few thousand renderers that lie apart on the heap, and waiting on each in turn would cost more than the
  // rest.
  virtual void Prefetch() const {}

  Color color;
  // Inside a canvas this is ignored and the hierarchy decides.
  Sorting sorting;
  // Takes the touches that land on it, for the nearest handler on its object or above it.
  bool blocksPointer = false;
};
