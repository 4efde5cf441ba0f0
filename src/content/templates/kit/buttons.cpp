/*
 * Builds the kit's buttons and tab headers. A button starts in ButtonOf, which draws the face and
 * makes it pressable, and then gets its content: Caption for text, IconAmount for a price, or a
 * lone icon. The icon and label pointers in ButtonParts stay null where a kind of button has no
 * such part, so a caller must know which kind it asked for.
 */
#include "content/templates/kit/controls.h"

namespace kit {
namespace {
// In the order of Face, whose value BlankButton uses as the index.
constexpr std::string_view kFaces[] = {"UI/ButtonGreen", "UI/ButtonAmber", "UI/ButtonCoral",
                                       "UI/ButtonWood",  "UI/ButtonTeal",  "UI/ButtonDark"};
constexpr float kTabHeight = 68;
constexpr float kTabGap = 8;

float FontSizeFor(Vec2 size) { return Clamp(size.y * 0.4f, 22.0f, 40.0f); }

// An icon at the left if there is one, and the text in what remains, a little apart from it so that a long word that
// fills its room does not touch the picture.
void Caption(ButtonParts& parts, std::string text, std::string_view icon) {
  constexpr float kMargin = 14;
  constexpr float kIconGap = 8;
  const Vec2 size = parts.root.size;
  const Vec2 centre = FaceCentre(size);
  const float iconSize = icon.empty() ? 0 : std::min(size.y * 0.66f, 76.0f);
  const float iconRoom = icon.empty() ? 0 : iconSize + kIconGap;
  if (!icon.empty()) {
    // A lone icon is centred. Beside text, on a 552 by 96 button, it is 63.36 wide around x
    // -230.32, and the text's box starts 8 units after it.
    const float x = text.empty() ? 0 : (iconSize - size.x) / 2 + kMargin;
    parts.icon = &Icon(parts.root, icon, centre + Vec2(x, 0), iconSize);
  }
  parts.label = &Label(parts.root, std::move(text), centre + Vec2(iconRoom / 2, 0),
                       {size.x - iconRoom - 2 * kMargin, size.y - 20}, FontSizeFor(size));
}

ButtonParts ButtonOf(SceneObject& parent, Handler handler, std::string_view sprite, Vec2 at, Vec2 size) {
  Image& face = Picture(parent, sprite, at, size);
  return {face.Object(), Pressable(face.Object(), std::move(handler)), face, nullptr, nullptr};
}
}  // namespace

Button& Pressable(SceneObject& object, Handler handler) {
  // The object takes the handler's name, so whatever name it was made with is lost.
  object.name = std::move(handler.name);
  // An object with a picture is hit through that; one without gets a HitArea. The cast gives both
  // branches one type.
  Image* picture = object.Get<Image>();
  (picture ? static_cast<Renderer&>(*picture) : object.Add<HitArea>()).blocksPointer = true;
  return object.Add<Button>(std::move(handler.call));
}

// Raises the content by a sixteenth of the height, at most 4 units: 2 for a height of 32, 4 from
// 64 up.
Vec2 FaceCentre(Vec2 size) { return {0, std::min(4.0f, size.y / 16)}; }

ButtonParts BlankButton(SceneObject& parent, Handler handler, Vec2 at, Vec2 size, Face face) {
  return ButtonOf(parent, std::move(handler), kFaces[static_cast<int>(face)], at, size);
}

ButtonParts TextButton(SceneObject& parent, Handler handler, std::string text, Vec2 at, Vec2 size, Face face,
                       std::string_view icon) {
  ButtonParts parts = BlankButton(parent, std::move(handler), at, size, face);
  // Noted before the text is moved away. The space counts as text in Caption, so the icon goes to
  // the left and not to the middle, where the later words will stand.
  const bool filledInLater = text.empty();
  Caption(parts, filledInLater ? " " : std::move(text), icon);
  return parts;
}

ButtonParts PriceButton(SceneObject& parent, Handler handler, std::string_view icon, Vec2 at, Vec2 size, Face face) {
  ButtonParts parts = BlankButton(parent, std::move(handler), at, size, face);
  const Amount price = IconAmount(parts.root, icon, "", FaceCentre(size), std::min(FontSizeFor(size), 34.0f));
  parts.icon = &price.icon;
  parts.label = &price.text;
  return parts;
}

ButtonParts IconButton(SceneObject& parent, Handler handler, std::string_view icon, Vec2 at, float size, Face face) {
  ButtonParts parts = BlankButton(parent, std::move(handler), at, Vec2(size), face);
  parts.icon = &Icon(parts.root, icon, FaceCentre(Vec2(size)), size * 0.64f);
  return parts;
}

ButtonParts RoundButton(SceneObject& parent, Handler handler, std::string_view icon, Vec2 at, float size) {
  ButtonParts parts = ButtonOf(parent, std::move(handler), "UI/RoundButton", at, Vec2(size));
  parts.icon = &Icon(parts.root, icon, {0, size / 48}, size * 0.66f);
  return parts;
}

std::vector<Ref<Image>> Tabs(SceneObject& parent, std::vector<Tab> tabs, Vec2 at, float width) {
  // With one gap added to the width, a pitch is a tab and its gap. For three tabs in 592 the pitch
  // is 200, a tab is 192 wide, and the middles are at -200, 0 and 200.
  const float pitch = (width + kTabGap) / static_cast<float>(tabs.size());
  std::vector<Ref<Image>> headers;
  at.x += (pitch - width - kTabGap) / 2;
  for (Tab& tab : tabs) {
    ButtonParts parts = ButtonOf(parent, std::move(tab.handler), headers.empty() ? "UI/TabOn" : "UI/TabOff", at,
                                 {pitch - kTabGap, kTabHeight});
    Caption(parts, std::move(tab.text), tab.icon);
    headers.emplace_back(&parts.face);
    at.x += pitch;
  }
  return headers;
}

}  // namespace kit
