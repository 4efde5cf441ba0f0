// Callbacks that do nothing once their owner is gone.
#pragma once

#include <functional>
#include <type_traits>

#include "platform/scene/ref.h"

using ActionCallback = std::function<void()>;

// Guard(this, [this] { ... }): the way to hand out a lambda that captures a scene object or component.
template <class Function>
auto Guard(const Tracked* owner, Function function) {
  return [id = owner->TrackingId(), function = std::move(function)](auto&&... args) mutable {
    using Result = decltype(function(std::forward<decltype(args)>(args)...));
    return id.IsAlive() ? function(std::forward<decltype(args)>(args)...) : Result();
  };
}

// Bind(this, &B_Tent::TryDemolish), with any leading arguments after it.
template <class T, class Method, class... Bound>
auto Bind(T* owner, Method method, Bound... bound) {
  return Guard(owner, std::bind_front(method, owner, std::move(bound)...));
}
