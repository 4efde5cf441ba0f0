// An object of the running scene: a name, a transform, an optional rectangle, children and components. The scene owns
// it until the end of the frame in which it is destroyed.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/scene_component.h"
#include "platform/system/affine.h"

class DrawModifier;
class Renderer;

class SceneObject final : public Tracked {
 public:
  // A new object at the scene's root.
  static SceneObject& Create(std::string name);
  SceneObject() = default;
  ~SceneObject() override;

  SceneObject& AddChild(std::string name, Vec2 position = {}, Vec2 size = {});
  // At the end of this frame, or that many seconds of frame time later. Destroying twice is harmless.
  void Destroy(float seconds = 0);
  void DestroyChildren();
  bool IsBeingDestroyed() const { return doomed_; }
  // For a root object: it outlives scene loads.
  void KeepAcrossScenes() { persistent_ = true; }

  std::string name;
  std::string tag;

  // Relative to the anchor point in the parent, which is the parent's origin unless anchors or pivots say otherwise.
  // z is the depth: among equals, the lower z is drawn in front.
  Vec3 localPosition;
  Vec2 localScale{1, 1};
  // Degrees, counter-clockwise.
  float localRotation = 0;

  // A widget's rectangle. Anchors are shares of the parent's rectangle, (0, 0) being its lower left. Where the two
  // differ the rectangle stretches with the parent, and `size` is added to that.
  Vec2 size;
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};

  SceneObject& Anchor(Vec2 anchor);
  // Fills the parent, less a margin on each side.
  SceneObject& Stretch(Vec2 margin = {});
  Vec2 RectSize() const;
  Rect LocalRect() const { return RectOfSize(RectSize()); }
  Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }

  // In world units, which widgets share with the map.
  Vec3 Position() const;
  void SetPosition(Vec3 position);
  void SetPosition(Vec2 position) { SetPosition(ToVec3(position, Position().z)); }
  void SetScale(float scale) { localScale = {scale, scale}; }
  Affine WorldTransform() const;
  // The transform within a parent of that rectangle, and this object's own rectangle there.
  Affine TransformIn(const Rect& parentRect) const;
  Rect RectIn(const Rect& parentRect) const { return RectOfSize(size + (anchorMax - anchorMin) * parentRect.Size()); }

  bool IsActive() const { return active_; }
  bool IsActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Null for a root object.
  SceneObject* Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
  // Keeps the local values; null makes it a root object.
  void SetParent(SceneObject* parent);
  // Later siblings are drawn over earlier ones.
  void MoveToFront();
  void MoveToBack();
  const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
  // The first descendant of that name, nearer generations first.
  SceneObject* Find(std::string_view descendant) const;
  bool IsWithin(const SceneObject& ancestor) const;

  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    constexpr bool kInheritsOnFrame =
        requires { requires std::same_as<decltype(&T::OnFrame), void (SceneComponent::*)()>; };
    Attach(std::move(component), !kInheritsOnFrame);
    return added;
  }

  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  template <class T>
  T* GetInParents() const {
    T* own = Get<T>();
    return own || !parent_ ? own : parent_->GetInParents<T>();
  }

  // These two look at the object itself and then below it, in hierarchy order, active or not.
  template <class T>
  T* GetInChildren() const {
    T* found = Get<T>();
    for (auto child = children_.begin(); !found && child != children_.end(); ++child) {
      found = (*child)->GetInChildren<T>();
    }
    return found;
  }

  template <class T>
  std::vector<Ref<T>> GetAllInChildren() {
    std::vector<Ref<T>> found;
    Visit([&found](SceneObject& object) {
      for (const auto& component : object.components_) {
        if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
      }
    });
    return found;
  }

  // This object and all below it. The visitor may add objects, but not move them.
  void Visit(const std::function<void(SceneObject&)>& visitor);
  const std::vector<std::unique_ptr<SceneComponent>>& Components() const { return components_; }

 private:
  friend class DrawOrder;
  friend class Scene;

  Rect RectOfSize(Vec2 full) const { return {-pivot * full, (Vec2(1) - pivot) * full}; }
  Rect ParentRect() const { return parent_ ? parent_->LocalRect() : Rect{}; }
  Vec2 AnchorPointIn(const Rect& parentRect) const;
  void Attach(std::unique_ptr<SceneComponent> component, bool hasOnFrame);
  void Detach(SceneComponent& component);
  std::unique_ptr<SceneObject> LeaveParent();
  void RefreshActive();

  // Rises whenever an object is made or ends, moves among its siblings or changes its renderers or modifiers: whatever
  // changes the order in which the scene is walked.
  static inline std::uint64_t s_shapeVersion = 0;

  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<SceneComponent>> components_;
  // The components that drawing asks for, so that it need not search.
  std::vector<Renderer*> renderers_;
  std::vector<DrawModifier*> modifiers_;
  bool active_ = true;
  bool activeInHierarchy_ = true;
  bool doomed_ = false;
  bool persistent_ = false;
};
