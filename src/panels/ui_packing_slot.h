// One of the places for a food in the lunchbox. It lives with the kitchen panel.
#pragma once

#include <optional>

#include "platform/scene/scene_component.h"

class Image;
class Text;

class UI_PackingSlot final : public SceneComponent {
 public:
  // None empties the picture, or the count.
  void SetItem(std::optional<int> id);
  void SetCountText(std::optional<int> count) const;
  std::optional<int> ItemId() const { return itemId; }

  Ref<Image> img_ItemIcon;
  Ref<Text> txt_Count;

 private:
  std::optional<int> itemId;
};
