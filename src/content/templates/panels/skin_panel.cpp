// The skin panel: the worker as it is dressed now, over a list of all the skins.
#include "content/templates/kit/kit.h"
#include "core/player_data.h"
#include "panels/ui_skin_element.h"
#include "panels/ui_skin_panel.h"
#include "platform/widgets/layout.h"

namespace {
// These are row numbers in kText, so their order must match it.
enum Caption { kTitle, kHint };

constexpr float kWidth = 616;

constexpr std::string_view kText = "skin/text";

void AddOffer(SceneObject& offer, UI_SkinElement& skin, kit::Handler buy) {
  skin.txt_reputation = &kit::IconAmount(offer, "Icon/Reputation", "", {-44, -70}, 20).text;
  const kit::Amount copies = kit::IconAmount(offer, "Icon/Skin", "", {50, -70}, 20);
  // The slash and the second number join the row that IconAmount made, so its RowLayout sets them
  // after the first number. The small spacing makes the parts read as one, as in "3/10", with
  // txt_use before the slash and txt_have after it.
  copies.root.Get<RowLayout>()->spacing = 1;
  skin.txt_use = &copies.text;
  kit::Label(copies.root, "/", {}, {}, 20);
  skin.txt_have = &kit::Label(copies.root, "", {}, {}, 20);
  const kit::ButtonParts button = kit::PriceButton(offer, std::move(buy), "Icon/GoldCone", {0, -124}, {172, 68});
  skin.img_Cone = button.icon;
  skin.txt_price = button.label;
}

// The index goes to two handlers, one for pressing the cell and one for the price button inside
// it, and must equal the cell's place in panel.elements.
UI_SkinElement& AddSkinCell(SceneObject& list, UI_SkinPanel& panel, int index) {
  SceneObject& cell = kit::SelectableCell(list, {}, {192, 336}).Object();
  kit::Pressable(cell, HANDLER(panel, OnClickItem, index));
  auto& skin = cell.Add<UI_SkinElement>();
  kit::IconOnDisc(cell, "", {0, 72}, 160);
  skin.stage = &cell.AddChild("Stage", {0, -2});
  // Turns world units into the panel's pixels for whatever is put on the stage.
  skin.stage->SetScale(kPixelsPerUnit);
  skin.txt_Name = &kit::Label(cell, "", {0, -34}, {178, 32}, 24);
  skin.offer = &cell.AddChild("Offer");
  AddOffer(*skin.offer, skin, HANDLER(panel, OnClickPurchase, index));
  // The padlock lies over the same part of the cell as the offer, so it starts hidden while the
  // offer is shown. Code that shows one should hide the other.
  skin.padlock = &kit::Icon(cell, "UI/Lock", {0, -104}, 64).Object();
  skin.padlock->SetActive(false);
  return skin;
}

void BuildSkinPanel(SceneObject& root) {
  auto& panel = root.Add<UI_SkinPanel>();
  SceneObject& body = kit::Panel(root, HANDLER(panel, DestroySelf), kit::Words(kText, kTitle), kit::kLargestBoard).body;
  SceneObject& mirror = kit::Cell(body, {0, 360}, {kWidth, 228}).Object();
  kit::IconOnDisc(mirror, "", {-194, 0}, 204);
  panel.preview = &mirror.AddChild("Stage", {-194, -92});
  panel.preview->SetScale(80);
  panel.workerName = &kit::Label(mirror, "", {110, 66}, {364, 52}, 38, Align::Left);
  panel.workerName->color = Palette::kSun;
  kit::Label(mirror, kit::Words(kText, kHint), {110, -32}, {364, 132}, 22, Align::Left);

  // The list's top edge is at 234 and the cell above ends at 246, so making either one taller uses
  // up the gap of 12.
  SceneObject& list = *kit::List(body, {0, -136}, {kWidth, 740}, 3).content;
  for (int i = 0; i < PlayerData::specialCollectionCount; ++i)
    panel.elements.emplace_back(&AddSkinCell(list, panel, i));
}

const TemplateRegistration kSkinPanel("UI/Skin", BuildSkinPanel);
}  // namespace
