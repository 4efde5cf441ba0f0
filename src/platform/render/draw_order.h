// What the camera sees, back to front. Drawing and hit testing read the same list, so what looks in front is in front.
#pragma once

#include <vector>

#include "platform/render/draw_modifiers.h"

// Valid until the order is next collected or the scene changes.
struct DrawItem {
  Renderer* renderer;
  const DrawContext* context;
};

class DrawOrder {
 public:
  enum class Purpose { Painting, HitTesting };

  const std::vector<DrawItem>& Collect(Purpose purpose);

 private:
  struct Entry {
    std::uint64_t key;
    std::uint32_t sequence;
    std::uint32_t item;
    // In a group that keeps its own sorting.
    bool pinned;
  };

  // An object in the order of the walk, with what it holds. The walk waits mostly on memory, as objects and their
  // components lie apart on the heap; kept in one list, those a few steps ahead can be asked for in good time.
  struct Node {
    const SceneObject* object;
    // Past its last descendant.
    std::uint32_t end;
    std::uint32_t firstRenderer;
    std::uint32_t firstModifier;
  };
  // An object whose descendants are being walked.
  struct Open {
    std::uint32_t end;
    std::size_t firstEntry;
    DrawContext context;
  };

  void Flatten(const SceneObject& root);
  void AddNode(const SceneObject& object);
  void Prefetch(std::size_t node) const;
  void Visit(const Node& node, const Node& next, const DrawContext& inherited);
  void Close();
  void CloseGroup(const SortingGroup& group, float depth, std::size_t first);
  void SortFrom(std::size_t first);

  // The scene and its shape that `nodes_` was made from.
  const SceneObject* flattenedRoot_ = nullptr;
  std::uint64_t flattenedShape_ = 0;
  std::vector<Node> nodes_;
  std::vector<Renderer*> renderers_;
  std::vector<const DrawModifier*> modifiers_;

  // A renderer that is drawn, and the index of its object's context.
  struct Item {
    Renderer* renderer;
    std::uint32_t context;
  };

  std::vector<Open> open_;
  std::vector<DrawContext> contexts_;
  std::vector<Item> items_;
  std::vector<Entry> entries_;
  std::vector<DrawItem> sorted_;
};
