// Setting off for another camp: the two choosers and the loading screen.
#include "characters/character_renderer.h"
#include "characters/worker_manager.h"
#include "content/templates/kit/kit.h"
#include "content/templates/panels/travel_text.h"
#include "panels/ui_business_trip_panel.h"
#include "panels/ui_loading.h"
#include "panels/ui_select_worker_panel.h"
#include "panels/ui_worker_slot.h"
#include "platform/widgets/layout.h"
#include "world/world.h"

namespace {

// Scales its object, with all that stands on it, until it covers the parent.
class CoverParent final : public LayoutComponent {
 public:
  void Arrange() override {
    // The larger ratio wins, so both sides are covered and the excess hangs over: a stage of 1000
    // by 1000 in a parent of 1500 by 800 is scaled by 1.5. The 1 keeps it from shrinking in a
    // small parent.
    const Vec2 ratio = Object().Parent()->RectSize() / Object().size;
    Object().SetScale(std::max({ratio.x, ratio.y, 1.0f}));
  }
};

// The row of workers and its marker, for either chooser. `handlerOf` gives each slot's handler.
template <class Panel>
void AddWorkerRow(Panel& panel, SceneObject& body, Vec2 at, const std::function<kit::Handler(int)>& handlerOf) {
  SceneObject& row = kit::Cell(body, at, {616, 164}).Object();
  for (int index = 0; index < WorkerManager::workerCountMax; ++index) {
    SceneObject& slot = Instantiate("UI/WorkerSlot", &row);
    // The slot is an instance of another template, so the handler's two halves are put on it by
    // hand: the name on the object, the call on its button. Slots are added in index order, so
    // workerSlot[i] belongs to the handler for i.
    kit::Handler handler = handlerOf(index);
    slot.name = std::move(handler.name);
    slot.Get<Button>()->onClick = std::move(handler.call);
    panel.workerSlot.emplace_back(slot.Get<UI_WorkerSlot>());
  }
  row.Add<RowLayout>(8);
  // The marker is a child of the body and not of the row, so the RowLayout does not count it as
  // one more slot. It stays hidden, at the row's centre, until it is moved to a worker.
  panel.workerSelectedEffect = &kit::Picture(body, "UI/Selected", at, {128, 144}).Object();
  panel.workerSelectedEffect->SetActive(false);
}

void BuildSelectWorker(SceneObject& root) {
  auto& panel = root.Add<UI_SelectWorkerPanel>();
  SceneObject& body =
      kit::Panel(root, HANDLER(panel, DestroySelf), TravelText(TravelLine::ChooseTitle), {684, 500}).body;
  kit::Label(body, TravelText(TravelLine::ChoosePrompt), {0, 142}, {600, 76});
  // The lambda is called only while the row is being built; what the slots keep is the handler it
  // returns.
  AddWorkerRow(panel, body, {0, 10}, [&panel](int index) { return HANDLER(panel, OnClickWorker, index); });
  kit::TextButton(body, HANDLER(panel, OnClickGo), TravelText(TravelLine::SetOff), {0, -152}, {360, 100},
                  kit::Face::Green, "Icon/Map");
}

void BuildBusinessTrip(SceneObject& root) {
  auto& panel = root.Add<UI_BusinessTripPanel>();
  SceneObject& body = kit::Panel(root, HANDLER(panel, DestroySelf), TravelText(TravelLine::Title), {684, 660}).body;
  SceneObject& camps = body.AddChild("Camps", {0, 180});
  for (int camp = 0; camp < UI_MapPanel::mapCount; ++camp) {
    const char* name = World::NameOf(static_cast<World::WorldType>(camp));
    const kit::ButtonParts button =
        kit::TextButton(camps, {fmt::format("ClickMap/{}", name)}, CampNameText(camp), {}, {300, 76}, kit::Face::Wood);
    auto& element = button.root.Add<UI_BusinessTripElement>();
    // The element carries the camp's name, and ClickMap receives the element, so one method serves
    // all the camps.
    element.mapName = name;
    button.button.onClick = Bind(&panel, &UI_BusinessTripPanel::ClickMap, Ref(&element));
  }
  // Two buttons of 300 and a gap of 12 make 612, within the board's 684.
  camps.Add<GridLayout>(2, Vec2(12, 8));
  panel.txt_des = &kit::Label(body, "", {0, 66}, {600, 40});
  AddWorkerRow(panel, body, {0, -56}, [&panel](int index) { return HANDLER(panel, ClickWorker, index); });
  kit::TextButton(body, HANDLER(panel, ClickGoTrip), TravelText(TravelLine::SetOff), {0, -226}, {360, 100});
}

void BuildLoading(SceneObject& root) {
  root.Stretch().Add<HitArea>();
  const Sprite& trail = *Sprites::Load("Scene/Loading");
  SceneObject& stage = kit::Picture(root, trail.path, {}, trail.Size()).Object();
  // Works on the stage's parent, so the stage has to stay a direct child of the stretched root.
  stage.Add<CoverParent>();

  // The point is taken from the picture and turned into pixels. As a child of the stage, the
  // runner grows with the picture and stays on its ground.
  SceneObject& runner = stage.AddChild("Runner", trail.Point("ground") * kPixelsPerUnit);
  runner.SetScale(1.6f * kPixelsPerUnit);
  root.Add<UI_Loading>().character = Instantiate("Character/0", &runner).Get<CharacterRenderer>();
  // Hangs from the root, not the stage, so the text keeps its size when the picture is scaled, and
  // it is anchored to the bottom edge.
  kit::Label(root, TravelText(TravelLine::OnTheWay), {0, 220}, {620, 70}, 44).Object().Anchor({0.5f, 0});
}

const TemplateRegistration kSelectWorker("UI/SelectWorker", BuildSelectWorker);
const TemplateRegistration kBusinessTrip("UI/BusinessTrip", BuildBusinessTrip);
const TemplateRegistration kLoading("UI/Loading", BuildLoading);

}  // namespace
