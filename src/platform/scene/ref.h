// References to things that die. The scene owns every object and component; everyone else holds a Ref, which reads
// as null once its target is gone. A raw pointer never outlives the call it is in, and never crosses a co_await.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

// The base of whatever a Ref can point at.
class Tracked {
 public:
  struct Id {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const { return generation != 0 && s_generations[slot] == generation; }
    bool operator==(const Id&) const = default;
  };

  Tracked();
  virtual ~Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  Id TrackingId() const { return id_; }
  [[noreturn]] static void AbortOnNullUse();

 private:
  static const std::uint32_t* s_generations;
  Id id_;
};

// T may be only declared where the Ref is. It may also be an interface that a tracked class implements.
template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U* target) : target_(target) {
    if (!target) return;
    if constexpr (std::derived_from<U, Tracked>) {
      id_ = target->TrackingId();
    } else {
      id_ = dynamic_cast<const Tracked&>(*target).TrackingId();
    }
  }
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return id_.IsAlive() ? target_ : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const {
    if (!id_.IsAlive()) Tracked::AbortOnNullUse();
    return target_;
  }
  T& operator*() const { return *operator->(); }

 private:
  T* target_ = nullptr;
  Tracked::Id id_;
};

template <class T>
Ref(T*) -> Ref<T>;
