// The slots that show what a job takes, each count green when the player holds that many and red when not. They are
// part of their panel.
#pragma once

#include <optional>
#include <vector>

#include "items/item.h"
#include "platform/scene/ref.h"

class Image;
class ItemBundle;
class SceneObject;
class Text;

class RequirementSlots {
 public:
  struct Slot {
    Ref<SceneObject> cell;
    Ref<Image> icon;
    Ref<Text> count;
    Ref<Text> name;
  };

  // The tool first, then the materials. Slots past the last are hidden.
  void Show(const ItemBundle& materials, const std::optional<Item>& tool = {});
  bool IsEmpty() const { return shown_.empty(); }
  // Names that slot's item in the tooltip.
  void Explain(int index) const;

  std::vector<Slot> slots;

 private:
  std::vector<Item> shown_;
};
