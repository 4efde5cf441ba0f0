// One cell of the album, for a kind of guest or of item, and the page that holds such cells. They live with the album.
#pragma once

#include <vector>

#include "platform/input/pointer_handlers.h"
#include "platform/scene/scene_component.h"

class Image;
class ObjectTemplate;
class Text;
class UI_CollectionPanel;
enum class CollectType;

class UI_CollectionSlot final : public SceneComponent, public ClickHandler {
 public:
  // For a guest, by its look; and for an item, by its id and its stored mark of having been owned.
  void Init(CollectType cType, int look, UI_CollectionPanel& panel);
  void Init(int itemId, int keyValue, UI_CollectionPanel& panel);
  void OnPointerClick(const PointerEvent&) override;

  // The portrait, or the item's icon.
  Ref<Image> img_CatHead;
  Ref<Image> img_Lock;
  Ref<Text> txt_Condition;
  bool isItem = false;

 private:
  void Lock() const;
  void Unlock() const { ShowPicture(false); }
  void HighLight() const { ShowPicture(true); }
  void ShowPicture(bool inColour) const;

  int index = 0;
  Ref<UI_CollectionPanel> master;
};

class UI_CollectionCategory final : public SceneComponent {
 public:
  // In the order they are shown.
  std::vector<Ref<UI_CollectionSlot>> elements;
};

// Fills a page with cells while the album's template is being built.
struct MakeContents {
  void Make() const;

  SceneObject& contentsParent;
  const ObjectTemplate& content;
  UI_CollectionCategory& category;
  int count;
};
