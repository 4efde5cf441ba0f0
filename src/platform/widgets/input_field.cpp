/*
 * Edits the text of the one field that g_focused names. Each frame OnFrame lets that field take
 * the typed keys, then brings the label, the placeholder and the caret in line with the result.
 */
#include "platform/widgets/input_field.h"

#include "platform/input/input.h"
#include "platform/system/time.h"
#include "platform/text/strings.h"

namespace {
Ref<InputField> g_focused;
}

InputField* InputField::Focused() { return g_focused; }

void InputField::Focus() { g_focused = this; }

void InputField::Unfocus() {
  // A field that is deactivated must not take the keyboard from another.
  if (g_focused == this) g_focused = nullptr;
}

void InputField::TakeKeys() {
  // Works on code points, so that a backspace removes a whole one and not a single byte.
  std::u32string characters = DecodeUtf8(text);
  for (const char32_t typed : DecodeUtf8(Input::TypedText())) {
    if (typed == U'\b') {
      if (!characters.empty()) characters.pop_back();
    } else if (typed >= U' ' && (characterLimit == 0 || std::ssize(characters) < characterLimit)) {
      characters.push_back(typed);
    }
  }
  text = EncodeUtf8(characters);
  if (Input::KeyDown(Key::Enter)) Unfocus();
}

void InputField::OnFrame() {
  constexpr float kCaretGap = 4;
  if (g_focused == this) TakeKeys();
  // Asked again after TakeKeys, because Enter may just have ended the focus.
  const bool focused = g_focused == this;
  label->richText = false;
  label->wrap = false;
  label->text = focused ? text + Input::Composition() : text;
  if (placeholder) placeholder->SetActive(text.empty() && !focused);
  if (caret) {
    caret->SetActive(focused && std::fmod(Time::RealNow(), 1) < 0.6);
    caret->localPosition.x = label->Layout().size.x / 2 + kCaretGap;
  }
}
