// A label. It wraps and shrinks to fit its object's rectangle; a side of 0 sets no limit.
#pragma once

#include <limits>

#include "platform/render/renderer.h"
#include "platform/text/text_layout.h"

class Text final : public Renderer {
 public:
  explicit Text(std::string content = {}, float size = 28) : text(std::move(content)), fontSize(size) {}

  void Draw(Painter& painter, const Rect& rect) override;
  Rect Bounds(const Rect& rect) const override;
  // The lines as they are drawn now: their size, and whether they fit.
  const TextLayout& Layout() const;
  // What the player sees of the text: all of it, or the characters typed out so far.
  std::string ShownText() const;
  // Where the lines lie in that rectangle of the object.
  Rect Block(const Rect& rect) const;

  std::string text;
  float fontSize;
  float minFontSize = 14;
  Align align = Align::Centre;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = true;
  // Switch it off for what the player typed.
  bool richText = true;
  Color outlineColor = Colors::kClear;
  // For a text that types itself out: only its first characters are drawn, each where it stands in the whole text.
  std::size_t shownCharacters = kAllCharacters;
  static constexpr std::size_t kAllCharacters = std::numeric_limits<std::size_t>::max();

 private:
  mutable TextRequest request_;
  mutable TextLayout layout_;
};
