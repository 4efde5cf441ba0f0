// What a control does when it is pressed, and the name that goes with that.
#pragma once

#include <fmt/core.h>

#include <string>

#include "platform/scene/callback.h"

namespace kit {

struct Handler {
  std::string name;
  ActionCallback call;
};

template <class Owner, class Invoke, class... Args>
Handler MakeHandler(std::string name, Owner& owner, Invoke invoke, Args... args) {
  ((name += fmt::format("/{}", args)), ...);
  return {std::move(name), Guard(&owner, [&owner, invoke, args...] { invoke(owner, args...); })};
}

}  // namespace kit

// HANDLER(panel, OnClickTab, 2) calls panel.OnClickTab(2) for as long as the panel lives, and names its control
// "OnClickTab/2", which is how play scripts find it.
#define HANDLER(owner, Method, ...) \
  kit::MakeHandler(#Method, owner, [](auto& self, auto... args) { self.Method(args...); } __VA_OPT__(, ) __VA_ARGS__)
