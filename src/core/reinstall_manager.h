// Books the move of a building that guests are in, and starts it once the last has left. One for each camp scene; a
// booking is not saved.
#pragma once

#include "platform/scene/scene_component.h"

class ReinstallManager final : public SceneComponent {
 public:
  static inline Ref<ReinstallManager> instance;

  void OnCreate() override { instance = this; }
  bool IsBooking() const { return m_isBooking; }
  void BookingReinstall() { m_isBooking = true; }
  // The camp is empty now.
  void Reinstall();

 private:
  bool m_isBooking = false;
};
