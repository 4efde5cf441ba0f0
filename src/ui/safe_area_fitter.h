// Keeps its object, a child of something that fills the screen, over the part that no notch covers.
#pragma once

#include "platform/system/screen.h"
#include "platform/widgets/layout.h"

class SafeAreaFitter final : public LayoutComponent {
 public:
  void Arrange() override {
    Object().anchorMin = Screen::SafeArea().min / Screen::Size();
    Object().anchorMax = Screen::SafeArea().max / Screen::Size();
  }
};
