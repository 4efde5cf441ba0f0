// The travel map, and the dialogs that sell a camp.
#include "content/templates/kit/kit.h"
#include "content/templates/panels/tall_panel.h"
#include "content/templates/panels/travel_text.h"
#include "panels/ui_buy_map_panel.h"
#include "panels/ui_map_panel.h"
#include "world/world.h"

namespace {

constexpr std::string_view kMapPicture = "Scene/TravelMap";
constexpr Vec2 kSignSize{272, 88};
constexpr Vec2 kSignOffset{0, -112};

// In canvas units from the middle of the map.
Vec2 LandmarkOf(int camp) {
  // The map's picture carries a named point for each camp, found by the camp's world name. The
  // number is cast straight to WorldType, so the camps of the map must be numbered as the worlds
  // are.
  return Sprites::Load(kMapPicture)->Point(World::NameOf(static_cast<World::WorldType>(camp))) * kPixelsPerUnit;
}

// Everything that tells of the lock hangs under one object, so that the element can show or hide
// it with a single switch. The name, the level and the reputation start empty.
void AddLock(UI_MapElement& element, SceneObject& sign) {
  SceneObject& lock = sign.AddChild("Lock");
  // Taking the sign's offset back leads from the sign to the landmark: the icon stands at {0, 92}
  // from the sign's middle, which is 20 below the landmark itself.
  kit::Icon(lock, "UI/Lock", -kSignOffset - Vec2(0, 20), 76);
  element.txt_lockMapName = &kit::Label(lock, "", {0, 22}, {244, 30}, 24);
  SceneObject& needs = kit::Cell(lock, {0, -11}, {248, 34}).Object();
  element.txt_LockLevel = &kit::Label(needs, "", {-76, 0}, {84, 28}, 22);
  element.txt_LockRep = &kit::IconAmount(needs, "Icon/Reputation", "", {48, 0}, 22).text;
  lock.SetActive(false);
  element.lockObj = &lock;
}

// Builds a sign in the state of a camp that can be travelled to: Go is visible, while Buy, the
// mark of the present camp and the lock are made but hidden. The element keeps all of them to
// switch later.
UI_MapElement& AddSign(UI_MapPanel& panel, SceneObject& map, int camp) {
  SceneObject& sign = map.AddChild(UI_MapPanel::GetMapKeyName(camp), LandmarkOf(camp) + kSignOffset, kSignSize);
  auto& element = sign.Add<UI_MapElement>();
  element.img_frame = &kit::Picture(sign, "UI/ButtonWood", {}, kSignSize);
  element.txt_mapName = &kit::Label(sign, CampNameText(camp), {-54, 5}, {142, 60}, 24);

  constexpr Vec2 kButtonAt{73, 3};
  constexpr Vec2 kButtonSize{108, 66};
  element.moveBtn =
      &kit::TextButton(sign, HANDLER(panel, OnClickGo, camp), TravelText(TravelLine::Go), kButtonAt, kButtonSize).root;
  // Takes the same place as Go, so only one of the two should be active at a time.
  element.buyBtn = &kit::TextButton(sign, HANDLER(panel, OnClickBuy, camp), TravelText(TravelLine::Buy), kButtonAt,
                                    kButtonSize, kit::Face::Teal)
                        .root;
  element.buyBtn->SetActive(false);

  // The frame is 16 larger than the sign both ways, so it shows 8 beyond each edge. The portrait
  // in it covers the place of the buttons.
  SceneObject& here = kit::Picture(sign, "UI/Selected", {}, kSignSize + Vec2(16)).Object();
  kit::Icon(here, "Character/0/portrait", kButtonAt + Vec2(0, 6), 76);
  here.SetActive(false);
  element.selectedEffect = &here;
  AddLock(element, sign);
  return element;
}

void BuildMap(SceneObject& root) {
  auto& panel = root.Add<UI_MapPanel>();
  SceneObject& body =
      kit::Panel(root, HANDLER(panel, DestroySelf), TravelText(TravelLine::Title), {684, 1020}, {0, -20}).body;
  // The picture keeps its own size because LandmarkOf gives positions for the unscaled map.
  // Another size here would move the signs off their landmarks.
  SceneObject& map = kit::Picture(body, kMapPicture, {0, 26}, Sprites::Load(kMapPicture)->Size()).Object();
  // Camp 0 has a sign like the others, although the dialogs that sell a camp start at camp 1.
  for (int camp = 0; camp < UI_MapPanel::mapCount; ++camp) panel.maps[camp] = &AddSign(panel, map, camp);

  SceneObject& purse = kit::Cell(body, {-185, -444}, {240, 76}).Object();
  panel.txt_DiaCone = &kit::IconAmount(purse, "Icon/DiaCone", "", {}, 30).text;
  kit::TextButton(body, HANDLER(panel, OnClickGoTuftwood), TravelText(TravelLine::Partner), {130, -444}, {350, 80},
                  kit::Face::Wood, "Icon/MoreGames");
}

// The camp's corner of the map, and a word about it.
SceneObject& AddPreview(SceneObject& body, int camp, Vec2 at) {
  SceneObject& preview = body.AddChild("Preview", at);
  constexpr Vec2 kWindow{236, 196};
  // The cell is 252 by 212 around a window of 236 by 196, which leaves a border of 8 on each side.
  // The clip belongs to the inner window, so the map can't paint over that border.
  SceneObject& window = kit::Cell(preview, {-150, 0}, kWindow + Vec2(16)).Object().AddChild("Window", {}, kWindow);
  window.Add<ClipRect>();
  // Moving the whole map by minus the landmark brings the landmark to the middle of the window.
  // For a landmark at {100, -50} the picture is placed at {-100, 50}.
  kit::Picture(window, kMapPicture, -LandmarkOf(camp), Sprites::Load(kMapPicture)->Size());
  kit::Label(preview, kit::Words("map/about", camp), {135, 0}, {280, 210}, 25, Align::Left);
  preview.SetActive(false);
  return preview;
}

// Gives the body, with `room` left free between the preview and the button.
SceneObject& AddBuyDialog(UI_BuyMapPanel& panel, float room) {
  const kit::PanelParts parts =
      kit::Panel(panel.Object(), HANDLER(panel, DestroySelf), TravelText(TravelLine::Title), {620, 460 + room});
  panel.txt_Title = &parts.title;
  // Camp 0 gets no preview, and its entry is left untouched. The others lie in one place and start
  // hidden, so the panel has to show the one it sells.
  for (int camp = 1; camp < UI_MapPanel::mapCount; ++camp) {
    // Half of the room lifts the preview and the other half lowers the button's row, while the
    // board grows by all of it. With a room of 130 the preview stands at 117 and the row at -201.
    panel.previews[camp] = &AddPreview(parts.body, camp, {0, 52 + room / 2});
  }
  const Vec2 row{0, -136 - room / 2};
  kit::Label(parts.body, TravelText(TravelLine::BuyThis), row + Vec2(-150, 0), {250, 80}, 28);
  panel.txt_Price =
      kit::PriceButton(parts.body, HANDLER(panel, OnClickBuy), "Icon/DiaCone", row + Vec2(135, 0), {280, 96}).label;
  return parts.body;
}

void BuildBuyMap(SceneObject& root) { AddBuyDialog(root.Add<UI_BuyMapPanel>(), 0); }

void BuildBuyMapWithMaterials(SceneObject& root) {
  auto& panel = root.Add<UI_BuyMap_CavePanel>();
  // The materials go into the room that was left free: the preview's cell ends at 11 and the
  // button begins at -153, so a row at -66 fits between them.
  tall::Requirements(AddBuyDialog(panel, 130), panel.materials, -66, [&panel](int slot) {
    // The handler is put together by hand because the call goes to the panel's materials and not
    // to a method of the panel. The slot is copied, since the press comes long after this function
    // has returned.
    return kit::Handler{"OnClickMaterial", Guard(&panel, [&panel, slot] { panel.materials.Explain(slot); })};
  });
}

const TemplateRegistration kMap("UI/Map", BuildMap);
const TemplateRegistration kBuyMap("UI/BuyMap", BuildBuyMap);
const TemplateRegistration kBuyMapWithMaterials("UI/BuyMap_Cave", BuildBuyMapWithMaterials);

}  // namespace
