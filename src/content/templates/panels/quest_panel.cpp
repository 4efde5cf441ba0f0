// The quest panel and its rows.
#include "content/templates/kit/kit.h"
#include "panels/ui_quest_element.h"
#include "panels/ui_quest_panel.h"
#include "platform/widgets/layout.h"
#include "world/world.h"

namespace {

constexpr Vec2 kRowSize{600, 104};

// The rows of "quest/panel".
enum class Words { Title, Quests, Achievements, BuildObjectives, Claim, Hint };

constexpr std::string_view kText = "quest/panel";

// The chief's hint fills the room that a short list leaves below its rows, and gives way to the rows that reach it.
// It is made before the list, so that it is arranged after the list has taken the height of its rows.
class GiveWayToRows final : public LayoutComponent {
 public:
  void Arrange() override { note->SetActive(rows->WorldRect().min.y >= Object().WorldRect().max.y); }

  Ref<SceneObject> rows;
  Ref<SceneObject> note;
};

void BuildPanel(SceneObject& root) {
  auto& panel = root.Add<UI_QuestPanel>();
  SceneObject& body =
      kit::Panel(root, HANDLER(panel, DestroySelf), kit::Words(kText, Words::Title), {668, 790}, {0, -45}).body;

  std::vector<kit::Tab> tabs = {
      {HANDLER(panel, OnClickTab, 0), kit::Words(kText, Words::Quests), "Icon/Quest"},
      {HANDLER(panel, OnClickTab, 1), kit::Words(kText, Words::Achievements), "Icon/Achievement"}};
  if (!World::IsMainCamp()) {
    tabs.push_back({HANDLER(panel, OnClickTab, 2), kit::Words(kText, Words::BuildObjectives)});
    // Three headers have no room for their pictures.
    for (kit::Tab& tab : tabs) tab.icon = {};
  }
  int index = 0;
  for (const Ref<Image>& header : kit::Tabs(body, tabs, {0, 254}, kRowSize.x)) panel.tabs.headers[index++] = header;
  panel.tabs.silent = true;

  // At the foot of the list, where a short one leaves room.
  panel.questHint = &body.AddChild("Hint", {0, -340}, {kRowSize.x, 116});
  auto& giveWay = panel.questHint->Add<GiveWayToRows>();
  giveWay.note = &panel.questHint->AddChild("Note").Stretch();
  kit::Icon(*giveWay.note, "Character/0/portrait", {-232, 0}, 116);
  Image& note = kit::Picture(*giveWay.note, "UI/Bubble", {64, 0}, {456, 96});
  kit::InkLabel(note.Object(), kit::Words(kText, Words::Hint), {0, 2}, {408, 72}, 24);

  panel.content = giveWay.rows = kit::List(body, {0, -97.5f}, {kRowSize.x, 617}).content;
}

template <class Row>
void BuildRow(SceneObject& root) {
  auto& row = root.Add<Row>();
  root.size = kRowSize;
  kit::Cell(root, {}, kRowSize);
  row.txt_Explain = &kit::Label(root, "", {-102, 18}, {364, 56}, 24, Align::Left);
  row.img_Gauge = &kit::Gauge(root, {-102, -27}, {368, 30});
  row.txt_Progress = &kit::Label(root, "", {-102, -27}, {340, 28}, 20);

  const kit::ButtonParts claim = kit::BlankButton(root, HANDLER(row, OnClickFinish), {192, 0}, {196, 86});
  row.img_Button = &claim.face;
  kit::Label(claim.root, kit::Words(kText, Words::Claim), {0, 22}, {164, 28}, 22);
  const kit::Amount reward = kit::IconAmount(claim.root, "", "", {0, -10}, 26);
  row.img_Cone = &reward.icon;
  row.txt_Reward = &reward.text;
}

const TemplateRegistration kPanel("UI/Quest", BuildPanel);
const TemplateRegistration kQuestRow("UI/QuestElement", BuildRow<UI_QuestElement>);
const TemplateRegistration kBuildObjectiveRow("UI/QuestElement_MiniCamp", BuildRow<UI_QuestElement_MiniCamp>);

}  // namespace
