// Components that change how their object and everything below it is sorted, tinted, clipped and touched.
#pragma once

#include "platform/render/renderer.h"
#include "platform/system/affine.h"

class SortingGroup;

// What an object inherits from those above it.
struct DrawContext {
  Affine transform;
  Rect rect;
  Rect clip = Renderer::kEverywhere;
  Color tint;
  float depth = 0;
  bool interactable = true;
  bool blocksPointer = true;
  // False while the scene is walked to find what a touch hits.
  bool painting = true;
  // Set only for the object that opens the group.
  const SortingGroup* group = nullptr;
};

class DrawModifier : public SceneComponent {
 public:
  virtual void Modify(DrawContext& context) const = 0;
};

// Everything below is sorted as one thing among its surroundings, at this object's depth.
class SortingGroup : public DrawModifier {
 public:
  enum class Inside { ByDepth, ByHierarchy };

  explicit SortingGroup(Sorting place = {}, Inside order = Inside::ByDepth) : sorting(place), inside(order) {}
  void Modify(DrawContext& context) const override { context.group = this; }

  Sorting sorting;
  Inside inside;
  // Within another group it normally takes the place of one of its members; with this it keeps its own sorting.
  bool overrideSorting = false;
};

// Fades or locks a group of widgets.
class CanvasGroup final : public DrawModifier {
 public:
  void Modify(DrawContext& context) const override {
    context.tint.a *= alpha;
    context.interactable = interactable && (ignoreParentGroups || context.interactable);
    context.blocksPointer = blocksPointer && (ignoreParentGroups || context.blocksPointer);
  }

  float alpha = 1;
  // When false its widgets still stop a touch, but do nothing.
  bool interactable = true;
  // When false touches pass through.
  bool blocksPointer = true;
  bool ignoreParentGroups = false;
};

// Nothing below is drawn or touched outside this object's rectangle.
class ClipRect final : public DrawModifier {
 public:
  void Modify(DrawContext& context) const override {
    context.clip = context.clip.Intersection(context.transform.Bounds(context.rect));
  }
};
