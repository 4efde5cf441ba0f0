/*
 * Maintains the object tree, in which a parent owns its children and an object its components.
 * World places are worked out on demand by walking up the parents, while the active state is
 * stored in each object and pushed down when it changes. Changes to the tree raise s_shapeVersion,
 * and new components are handed to the scene, which calls their hooks.
 */
#include "platform/scene/scene_object.h"

#include "platform/render/draw_modifiers.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"

SceneObject& SceneObject::Create(std::string name) { return Scene::Current().Root().AddChild(std::move(name)); }

SceneObject::~SceneObject() { ++s_shapeVersion; }

SceneObject& SceneObject::AddChild(std::string childName, Vec2 position, Vec2 childSize) {
  ++s_shapeVersion;
  SceneObject& child = *children_.emplace_back(std::make_unique<SceneObject>());
  child.name = std::move(childName);
  child.localPosition = ToVec3(position);
  child.size = childSize;
  child.parent_ = this;
  child.activeInHierarchy_ = activeInHierarchy_;
  return child;
}

void SceneObject::Destroy(float seconds) { Scene::Current().DestroyLater(*this, seconds); }

void SceneObject::DestroyChildren() {
  for (const auto& child : children_) child->Destroy();
}

SceneObject& SceneObject::Anchor(Vec2 anchor) {
  anchorMin = anchorMax = anchor;
  return *this;
}

SceneObject& SceneObject::Stretch(Vec2 margin) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  // With a margin of (10, 20) size is (-20, -40), so in a parent of 800 by 600 RectSize gives 780
  // by 560.
  size = -2.0f * margin;
  return *this;
}

Vec2 SceneObject::RectSize() const {
  return anchorMin == anchorMax || !parent_ ? size : size + (anchorMax - anchorMin) * parent_->RectSize();
}

Vec2 SceneObject::AnchorPointIn(const Rect& parentRect) const {
  // For anchors 0 and 1 and pivot 0.5, a parent reaching from -400 to 400 gives -400 + 0.5 * 800 =
  // 0, its centre.
  return parentRect.min + (anchorMin + (anchorMax - anchorMin) * pivot) * parentRect.Size();
}

Affine SceneObject::TransformIn(const Rect& parentRect) const {
  return Affine::Of(AnchorPointIn(parentRect) + Vec2(localPosition), localRotation, localScale);
}

Affine SceneObject::WorldTransform() const {
  const SceneObject* parent = Parent();
  return parent ? parent->WorldTransform() * TransformIn(ParentRect()) : TransformIn({});
}

Vec3 SceneObject::Position() const {
  if (!Parent()) return localPosition;
  float z = 0;
  for (const SceneObject* object = this; object; object = object->parent_) z += object->localPosition.z;
  return ToVec3(WorldTransform().origin, z);
}

void SceneObject::SetPosition(Vec3 position) {
  const SceneObject* parent = Parent();
  if (!parent) {
    localPosition = position;
    return;
  }
  // Undoes Position: the world point is taken into the parent's space, then made relative to the
  // anchor point. Depth 7 under a parent at depth 5 is stored as 2.
  const Vec2 inParent = parent->WorldTransform().Inverse().Point(Vec2(position));
  localPosition = ToVec3(inParent - AnchorPointIn(ParentRect()), position.z - parent->Position().z);
}

void SceneObject::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  RefreshActive();
}

void SceneObject::RefreshActive() {
  if (activeInHierarchy_ == (active_ && parent_->activeInHierarchy_)) return;
  // Parents are visited before children, so each object reads a parent flag that is already new.
  // Hooks follow once the whole subtree is updated.
  Visit([](SceneObject& object) { object.activeInHierarchy_ = object.active_ && object.parent_->activeInHierarchy_; });
  for (const Ref<SceneComponent>& component : GetAllInChildren<SceneComponent>()) Scene::SyncActivation(*component);
}

// Hands ownership to the caller, and dropping the result destroys the object. parent_ keeps its
// old value, which MoveToFront and MoveToBack rely on.
std::unique_ptr<SceneObject> SceneObject::LeaveParent() {
  ++s_shapeVersion;
  auto& siblings = parent_->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
  std::unique_ptr<SceneObject> self = std::move(*place);
  siblings.erase(place);
  return self;
}

void SceneObject::SetParent(SceneObject* parent) {
  SceneObject& adopter = parent ? *parent : Scene::Current().Root();
  adopter.children_.push_back(LeaveParent());
  parent_ = &adopter;
  RefreshActive();
}

void SceneObject::MoveToFront() { parent_->children_.push_back(LeaveParent()); }

void SceneObject::MoveToBack() {
  // Taken out first, since the erase would invalidate an iterator from begin().
  std::unique_ptr<SceneObject> self = LeaveParent();
  parent_->children_.insert(parent_->children_.begin(), std::move(self));
}

SceneObject* SceneObject::Find(std::string_view descendant) const {
  std::vector<const SceneObject*> queue{this};
  for (std::size_t i = 0; i < queue.size(); ++i) {
    for (const auto& child : queue[i]->children_) {
      if (child->name == descendant) return child.get();
      queue.push_back(child.get());
    }
  }
  return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void SceneObject::Visit(const std::function<void(SceneObject&)>& visitor) {
  visitor(*this);
  // The size is read anew each time, so children that the visitor adds here are visited too.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Visit(visitor);
}

void SceneObject::Attach(std::unique_ptr<SceneComponent> component, bool hasOnFrame) {
  SceneComponent& added = *components_.emplace_back(std::move(component));
  added.object_ = this;
  added.hasOnFrame_ = hasOnFrame;
  ++s_shapeVersion;
  if (auto* renderer = dynamic_cast<Renderer*>(&added)) renderers_.push_back(renderer);
  if (auto* modifier = dynamic_cast<DrawModifier*>(&added)) modifiers_.push_back(modifier);
  // Comes last: outside a build this runs OnCreate at once, which needs object_ and the lists
  // above in place.
  Scene::Current().Admit(added);
}

void SceneObject::Detach(SceneComponent& component) {
  ++s_shapeVersion;
  // These lists hold plain pointers, so they let go before the component is freed below.
  std::erase(renderers_, &component);
  std::erase(modifiers_, &component);
  std::erase_if(components_, [&component](const auto& owned) { return owned.get() == &component; });
}
