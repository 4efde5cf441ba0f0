// What the camera sees, back to front. Drawing and hit testing read the same list, so what looks in front is in front.
#pragma once

#include <vector>

#include "platform/render/draw_modifiers.h"

// Valid until the scene next changes.
struct DrawItem {
  Renderer* renderer;
  DrawContext context;
};

class DrawOrder {
 public:
  enum class Purpose { Painting, HitTesting };

  const std::vector<const DrawItem*>& Collect(Purpose purpose);

 private:
  struct Entry {
    std::uint64_t key;
    std::uint32_t sequence;
    std::uint32_t item;
    // In a group that keeps its own sorting.
    bool pinned;
  };

  void Walk(const SceneObject& object, const DrawContext& inherited);
  void CloseGroup(const SortingGroup& group, float depth, std::size_t first);
  void SortFrom(std::size_t first);

  std::vector<DrawItem> items_;
  std::vector<Entry> entries_;
  std::vector<const DrawItem*> sorted_;
};
