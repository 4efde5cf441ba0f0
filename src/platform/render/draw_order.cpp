/*
 * Lists the visible renderers back to front, each with the context it inherits. Flatten turns the
 * scene tree into a flat list, which is reused until the root or the shape version changes.
 * Collect walks that list: Visit works out each object's context and adds entries, and Close
 * finishes an object once its descendants are done. Sorting groups are settled from the innermost
 * outwards, and a last sort orders everything.
 */
#include "platform/render/draw_order.h"

#include <bit>

#include "platform/render/camera.h"
#include "platform/scene/scene.h"

namespace {
// How many objects ahead of the walk their memory is asked for; their renderers follow closer behind.
constexpr std::size_t kObjectsAhead = 12;

// Packs layer, order and depth into one number, so a single comparison ranks by layer first, then
// order, then nearness. The bias lifts negative orders above zero: -1 becomes 0x7FFF, just below 0
// at 0x8000. Orders must fit in 16 signed bits.
std::uint64_t SortKey(Sorting sorting, float depth) {
  constexpr std::uint32_t kSignBit = 0x80000000;
  constexpr int kOrderBias = 0x8000;
  // A float's bits, rearranged to rise as the depth falls.
  const auto bits = std::bit_cast<std::uint32_t>(0.0f - depth);
  // Raw float bits rise with size, also for negative numbers. Flipping all bits of negatives and
  // setting the top bit of the rest puts them in numeric order. Subtracting from 0.0f, rather than
  // negating, gives 0 and -0 the same key.
  const std::uint32_t nearness = bits & kSignBit ? ~bits : bits | kSignBit;
  return std::uint64_t{static_cast<std::uint8_t>(sorting.layer)} << 48 |
         std::uint64_t{static_cast<std::uint16_t>(sorting.order + kOrderBias)} << 32 | nearness;
}
}  // namespace

const std::vector<DrawItem>& DrawOrder::Collect(Purpose purpose) {
  contexts_.clear();
  items_.clear();
  entries_.clear();
  sorted_.clear();
  // Without a camera the list is empty, which also stops a hit test before it uses the camera.
  if (!Camera::main) return sorted_;

  const SceneObject& root = Scene::Current().Root();
  // The lists hold raw pointers. Whatever adds or removes objects, renderers or modifiers must
  // change the shape version, or the walk would follow dead ones.
  if (&root != flattenedRoot_ || SceneObject::s_shapeVersion != flattenedShape_) Flatten(root);

  DrawContext context;
  context.clip = Camera::main->View();
  context.painting = purpose == Purpose::Painting;
  const auto count = static_cast<std::uint32_t>(nodes_.size() - 1);
  open_.clear();
  for (std::uint32_t i = 0; i < count;) {
    Prefetch(i);
    while (!open_.empty() && open_.back().end <= i) Close();
    const Node& node = nodes_[i];
    const SceneObject& object = *node.object;
    if (!object.active_ || object.localScale.x == 0 || object.localScale.y == 0) {
      // Jumps over the whole subtree: an inactive or flat object hides everything below it.
      i = node.end;
      continue;
    }
    // The next node marks where this one's renderers and modifiers end. The closing marker
    // provides one even for the last object.
    Visit(node, nodes_[i + 1], open_.empty() ? context : open_.back().context);
    ++i;
  }
  while (!open_.empty()) Close();

  SortFrom(0);
  for (const Entry& entry : entries_) {
    const Item& item = items_[entry.item];
    // Pointers to contexts are taken only now, as `contexts_` may have moved while it grew.
    sorted_.push_back({item.renderer, &contexts_[item.context]});
  }
  return sorted_;
}

void DrawOrder::Flatten(const SceneObject& root) {
  flattenedRoot_ = &root;
  flattenedShape_ = SceneObject::s_shapeVersion;
  nodes_.clear();
  renderers_.clear();
  modifiers_.clear();
  for (const auto& object : root.children_) AddNode(*object);
  // The last node only marks where the lists end.
  nodes_.push_back(
      {nullptr, 0, static_cast<std::uint32_t>(renderers_.size()), static_cast<std::uint32_t>(modifiers_.size())});
}

void DrawOrder::AddNode(const SceneObject& object) {
  // An index, not a reference: adding the children may reallocate `nodes_`.
  const std::size_t at = nodes_.size();
  nodes_.push_back(
      {&object, 0, static_cast<std::uint32_t>(renderers_.size()), static_cast<std::uint32_t>(modifiers_.size())});
  renderers_.insert(renderers_.end(), object.renderers_.begin(), object.renderers_.end());
  modifiers_.insert(modifiers_.end(), object.modifiers_.begin(), object.modifiers_.end());
  for (const auto& child : object.children_) AddNode(*child);
  // Known only after the children are added. An object at 3 with two childless children gets 6.
  nodes_[at].end = static_cast<std::uint32_t>(nodes_.size());
}

// Only asks for memory early and does not affect the result. Each bound leaves out the closing
// marker, whose object is null.
void DrawOrder::Prefetch(std::size_t node) const {
  if (node + kObjectsAhead < nodes_.size() - 1) {
    const SceneObject& object = *nodes_[node + kObjectsAhead].object;
    __builtin_prefetch(&object.localPosition);
    __builtin_prefetch(&object.pivot);
    __builtin_prefetch(&object.active_);
  }
  if (node + kRenderersAhead < nodes_.size() - 1) {
    const Node& ahead = nodes_[node + kRenderersAhead];
    const Node& after = nodes_[node + kRenderersAhead + 1];
    for (std::uint32_t r = ahead.firstRenderer; r < after.firstRenderer; ++r) {
      __builtin_prefetch(renderers_[r]);
      // Asks for the memory just past the base class, where a derived renderer's own fields begin.
      __builtin_prefetch(reinterpret_cast<const char*>(renderers_[r]) + sizeof(Renderer));
    }
    for (std::uint32_t m = ahead.firstModifier; m < after.firstModifier; ++m) __builtin_prefetch(modifiers_[m]);
  }
  if (node + kRendererDataAhead < nodes_.size() - 1) {
    const std::uint32_t end = nodes_[node + kRendererDataAhead + 1].firstRenderer;
    for (std::uint32_t r = nodes_[node + kRendererDataAhead].firstRenderer; r < end; ++r) renderers_[r]->Prefetch();
  }
}

// `inherited` may lie in `open_`, so it is read before anything is opened.
void DrawOrder::Visit(const Node& node, const Node& next, const DrawContext& inherited) {
  const SceneObject& object = *node.object;
  DrawContext context = inherited;
  context.transform = inherited.transform * object.TransformIn(inherited.rect);
  context.rect = object.RectIn(inherited.rect);
  context.depth += object.localPosition.z;
  // A group belongs to the object that opens it; if inherited, every descendant would open it
  // again.
  context.group = nullptr;
  // Modifiers run before the renderers are tested, because they may narrow the clip. `enabled` is
  // read on every walk, so switching one needs no new flattening.
  for (std::uint32_t m = node.firstModifier; m < next.firstModifier; ++m) {
    if (modifiers_[m]->enabled) modifiers_[m]->Modify(context);
  }

  const std::size_t first = entries_.size();
  for (std::uint32_t r = node.firstRenderer; r < next.firstRenderer; ++r) {
    Renderer* renderer = renderers_[r];
    if (!renderer->enabled || !context.transform.Bounds(renderer->Bounds(context.rect)).Overlaps(context.clip))
      continue;
    // One context serves all renderers of the object, and none is stored when nothing of it is in
    // view.
    if (entries_.size() == first) contexts_.push_back(context);
    const auto index = static_cast<std::uint32_t>(items_.size());
    items_.push_back({renderer, static_cast<std::uint32_t>(contexts_.size() - 1)});
    // The sequence starts as the order of the walk, so at equal keys a child is drawn over its
    // parent.
    entries_.push_back({SortKey(renderer->sorting, context.depth), index, index, false});
  }
  // An object without children is closed at once.
  if (node.end == static_cast<std::uint32_t>(&next - nodes_.data())) {
    if (context.group) CloseGroup(*context.group, context.depth, first);
    return;
  }
  // `first` was taken before the object's own renderers were added, so a group includes them.
  open_.push_back({node.end, first, context});
}

// Its descendants have all been walked.
void DrawOrder::Close() {
  const Open& closed = open_.back();
  // `closed` refers into `open_`, so it must be used before the pop.
  if (closed.context.group) CloseGroup(*closed.context.group, closed.context.depth, closed.firstEntry);
  open_.pop_back();
}

void DrawOrder::CloseGroup(const SortingGroup& group, float depth, std::size_t first) {
  // Inner groups have closed already and share one key each, so this sort moves them as a block,
  // apart from pinned entries.
  if (group.inside == SortingGroup::Inside::ByDepth) SortFrom(first);
  const std::uint64_t key = SortKey(group.sorting, depth);
  for (std::size_t i = first; i < entries_.size(); ++i) {
    Entry& entry = entries_[i];
    // Freezes the present order: entries at 5 to 7 get sequences 5 to 7. With one shared key,
    // later sorts keep them together and in this order.
    entry.sequence = static_cast<std::uint32_t>(i);
    // Entries of an inner group with `overrideSorting` keep that group's key and so leave this
    // block in the final sort.
    if (entry.pinned) continue;
    entry.key = key;
    entry.pinned = group.overrideSorting;
  }
}

void DrawOrder::SortFrom(std::size_t first) {
  std::sort(entries_.begin() + static_cast<std::ptrdiff_t>(first), entries_.end(),
            [](const Entry& a, const Entry& b) { return a.key != b.key ? a.key < b.key : a.sequence < b.sequence; });
}
