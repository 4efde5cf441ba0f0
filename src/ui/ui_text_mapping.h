// A fixed label that takes its text from the "ui" section of the language table, on creation and when asked again.
#pragma once

#include <string>

#include "platform/scene/scene_object.h"

class Text;

class UITextMapping final : public SceneComponent {
 public:
  explicit UITextMapping(Ref<Text> label = nullptr, std::string path = {}, int entry = 0)
      : text(label), type(std::move(path)), index(entry) {}

  void OnCreate() override { TextMapping(); }
  void TextMapping();

  Ref<Text> text;
  // The keys below "ui", such as "quest/explain".
  std::string type;
  int index;
};
