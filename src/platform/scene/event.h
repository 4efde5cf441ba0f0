// A multicast event. A subscription belongs to an owner and ends with it.
#pragma once

#include <functional>
#include <vector>

#include "platform/scene/ref.h"

template <class... Args>
class Event {
 public:
  void Subscribe(const Tracked* owner, std::function<void(Args...)> callback) {
    std::erase_if(listeners_, [](const Listener& listener) { return !listener.owner.IsAlive(); });
    listeners_.push_back({owner->TrackingId(), std::move(callback)});
  }

  // Ends every subscription of that owner.
  void Unsubscribe(const Tracked* owner) {
    std::erase_if(listeners_, [id = owner->TrackingId()](const Listener& listener) { return listener.owner == id; });
  }

  // Calls those who are subscribed at this moment, in the order they subscribed.
  void Raise(Args... args) const {
    for (const Listener& listener : std::vector(listeners_)) {
      if (listener.owner.IsAlive()) listener.callback(args...);
    }
  }

 private:
  struct Listener {
    Tracked::Id owner;
    std::function<void(Args...)> callback;
  };

  std::vector<Listener> listeners_;
};
