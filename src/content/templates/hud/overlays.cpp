// What covers the screen without being a panel: the camp's level-up and the what's-new list.
#include "content/templates/hud/hud_parts.h"
#include "platform/system/application.h"
#include "platform/text/strings.h"
#include "ui/ui_camp_level_up.h"
#include "ui/update_list_panel.h"

namespace hud {
namespace {

void BuildCampLevelUp(SceneObject& root) {
  UI_CampLevelUp& overlay = root.Add<UI_CampLevelUp>();
  SceneObject& frame = Celebration(root, overlay, "camp_level_up/text", {620, 580});
  // The star is added before the number, so that the number is drawn over it.
  kit::Icon(frame, "Icon/Star", {0, 136}, 190);
  overlay.txt_Level = &kit::Label(frame, "", {0, 126}, {110, 76}, 58);
  SceneObject& cell = kit::Cell(frame, {0, -112}, {552, 284}).Object();
  overlay.txt_Explain = &kit::Label(cell, "", {}, {516, 260}, 28);
}

void BuildUpdateList(SceneObject& root) {
  constexpr const char* kIcons[] = {"Icon/Build", "Icon/Recruit", "Icon/Map", "Icon/Collection"};
  UpdateListPanel& panel = root.Add<UpdateListPanel>();
  SceneObject& body = kit::Panel(root, {}, kit::Words("update_list/text", 0), {668, 740}).body;
  // These names are looked up among what kit::Panel has just built under root, so the lookups must
  // follow that call, and a renamed part would break them: two of the results are dereferenced at
  // once.
  panel.frame = root.Find("Frame");
  panel.bgBlack = root.Find("BgClickListener")->Get<Image>();
  panel.bgBlack->color = Colors::kBlack.WithAlpha(0.5f);
  panel.blocker = root.Find("Blocker");
  panel.blocker->SetActive(false);

  kit::Heading(body, FormatText(kit::Words("update_list/text", 1), Application::kVersion), {0, 280}, 600);
  SceneObject& rows = *kit::List(body, {0, 68}, UpdateListPanel::kViewportSize, 1, {0, 8}).content;
  // The icons set the number of rows, and row i pairs icon i with entry i of update_list/news, so
  // both lists must change together. In a row the icon ends at -250 + 32 = -218 and the text's box
  // starts at 42 - 244 = -202.
  for (int i = 0; i < std::ssize(kIcons); ++i) {
    SceneObject& row = kit::Cell(rows, {}, {600, 84}).Object();
    kit::Icon(row, kIcons[i], {-250, 0}, 64);
    kit::Label(row, kit::Words("update_list/news", i), {42, 0}, {488, 72}, 23, Align::Left);
  }
  kit::Label(body, kit::Words("update_list/text", 2), {-70, -172}, {440, 64}, 26, Align::Left);
  panel.dontRepeat = &kit::Switch(body, "dontRepeat", {232, -172});
  kit::TextButton(body, HANDLER(panel, OnClickOkay), kit::Words("update_list/text", 3), {0, -280}, {320, 96});
}

const TemplateRegistration kCampLevelUp("UI/CampLevelUp", BuildCampLevelUp);
const TemplateRegistration kUpdateList("UI/UpdateList", BuildUpdateList);

}  // namespace

// Fills in the references that the overlay's base class holds and gives back the frame, on which
// the caller puts its own pictures; added later, they lie over the board. The shade and the frame
// start unseen, the one clear and the other at scale zero.
SceneObject& Celebration(SceneObject& root, CelebrationOverlay& overlay, std::string titlePath, Vec2 size) {
  root.Stretch();
  overlay.bgBlack = &root.AddChild("Shade").Stretch().Add<Image>(Colors::kClear);
  SceneObject& frame = root.AddChild("Frame");
  frame.SetScale(0);
  overlay.frame = &frame;
  Image& rays = kit::Icon(frame, "Effect/Rays", {}, 1240);
  rays.color = Palette::kSun.WithAlpha(0.7f);
  overlay.bgEffect = &rays.Object();
  Localise(kit::Board(frame, "", {}, size), std::move(titlePath), 0);
  // On a plate, since an open panel's own words may lie behind it.
  SceneObject& plate = kit::Picture(frame, "UI/ButtonDark", {0, -size.y / 2 - 44}, {440, 64}).Object();
  // The plate's middle is 44 below the board's lower edge. For a height of 580 that is -290 - 44 =
  // -334, which leaves a gap of 12 above the plate.
  Localise(kit::Label(plate, "", kit::FaceCentre(plate.size), {400, 44}, 26), "hud/continue", 0);

  // Added last, so that once active it lies over the frame and takes taps anywhere on the root.
  overlay.blocker = &root.AddChild("").Stretch();
  kit::Pressable(*overlay.blocker, HANDLER(overlay, OnClickBg));
  overlay.blocker->SetActive(false);
  return frame;
}

}  // namespace hud
