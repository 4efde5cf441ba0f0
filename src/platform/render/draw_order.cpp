#include "platform/render/draw_order.h"

#include <bit>

#include "platform/render/camera.h"
#include "platform/scene/scene.h"

namespace {
std::uint64_t SortKey(Sorting sorting, float depth) {
  constexpr std::uint32_t kSignBit = 0x80000000;
  constexpr int kOrderBias = 0x8000;
  // A float's bits, rearranged to rise as the depth falls.
  const auto bits = std::bit_cast<std::uint32_t>(0.0f - depth);
  const std::uint32_t nearness = bits & kSignBit ? ~bits : bits | kSignBit;
  return std::uint64_t{static_cast<std::uint8_t>(sorting.layer)} << 48 |
         std::uint64_t{static_cast<std::uint16_t>(sorting.order + kOrderBias)} << 32 | nearness;
}
}  // namespace

const std::vector<const DrawItem*>& DrawOrder::Collect(Purpose purpose) {
  items_.clear();
  entries_.clear();
  sorted_.clear();
  if (!Camera::main) return sorted_;

  DrawContext context;
  context.clip = Camera::main->View();
  context.painting = purpose == Purpose::Painting;
  for (const auto& object : Scene::Current().Root().Children()) Walk(*object, context);
  SortFrom(0);
  for (const Entry& entry : entries_) sorted_.push_back(&items_[entry.item]);
  return sorted_;
}

void DrawOrder::Walk(const SceneObject& object, const DrawContext& inherited) {
  if (!object.active_ || object.localScale.x == 0 || object.localScale.y == 0) return;

  DrawContext context = inherited;
  context.transform = inherited.transform * object.TransformIn(inherited.rect);
  context.rect = object.RectIn(inherited.rect);
  context.depth += object.localPosition.z;
  context.group = nullptr;
  for (const DrawModifier* modifier : object.modifiers_) {
    if (modifier->enabled) modifier->Modify(context);
  }

  const std::size_t first = entries_.size();
  for (Renderer* renderer : object.renderers_) {
    if (!renderer->enabled || !context.transform.Bounds(renderer->Bounds(context.rect)).Overlaps(context.clip))
      continue;
    const auto index = static_cast<std::uint32_t>(items_.size());
    items_.push_back({renderer, context});
    entries_.push_back({SortKey(renderer->sorting, context.depth), index, index, false});
  }
  for (const auto& child : object.children_) Walk(*child, context);
  if (context.group) CloseGroup(*context.group, context.depth, first);
}

void DrawOrder::CloseGroup(const SortingGroup& group, float depth, std::size_t first) {
  if (group.inside == SortingGroup::Inside::ByDepth) SortFrom(first);
  const std::uint64_t key = SortKey(group.sorting, depth);
  for (std::size_t i = first; i < entries_.size(); ++i) {
    Entry& entry = entries_[i];
    entry.sequence = static_cast<std::uint32_t>(i);
    if (entry.pinned) continue;
    entry.key = key;
    entry.pinned = group.overrideSorting;
  }
}

void DrawOrder::SortFrom(std::size_t first) {
  std::sort(entries_.begin() + static_cast<std::ptrdiff_t>(first), entries_.end(),
            [](const Entry& a, const Entry& b) { return a.key != b.key ? a.key < b.key : a.sequence < b.sequence; });
}
