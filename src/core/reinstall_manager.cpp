/*
 * Shows the reinstall screen at most once for each booking made.
 */
#include "core/reinstall_manager.h"

#include "platform/system/log.h"
#include "ui/ui_manager.h"

void ReinstallManager::Reinstall() {
  Log::Info("리인스톨");
  if (!m_isBooking) return;
  m_isBooking = false;
  UIManager::instance->ShowReinstall();
}
