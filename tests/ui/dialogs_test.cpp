// Opening and closing panels, and the small dialogs.
#include "characters/worker_manager.h"
#include "core/player_data.h"
#include "core/text_manager.h"
#include "platform/render/draw_modifiers.h"
#include "platform/system/assets.h"
#include "platform/widgets/text.h"
#include "support/game_test.h"
#include "ui/ui_are_you_sure_panel.h"
#include "ui/ui_camp_level_up.h"
#include "ui/ui_manager.h"

namespace {

// Each callback adds its word to one string, so the string shows which of them ran, how often and
// in what order.
class DialogsTest : public GameTest {
 protected:
  void Ask() {
    UI_AreYouSurePanel& question = *UIManager::instance->MakeAreYouSurePanel();
    question.Init([this] { answers += "yes "; }, [this] { answers += "no "; }, "Really?");
    question.dismissCallback = [this] { answers += "dismissed "; };
    game.Wait(0.4);
  }

  std::string answers;
};

TEST_F(DialogsTest, AQuestionIsAnsweredOnceHoweverOftenItIsPressed) {
  EnterCamp();
  Ask();
  // The tap and the back key arrive while the answered question is still closing, and neither may
  // add a second answer.
  Play("press OnClickYes\ntap 142 -130\nback\nwait 0.5\nexpect-panel none");
  Ask();
  Play("press OnClickNo\nwait 0.5");
  Ask();
  Play("back\nback\nwait 0.5");
  EXPECT_EQ(answers, "yes no dismissed ");
}

TEST_F(DialogsTest, TheBackKeyClosesEveryPanelAndOnlyThenAsksToQuit) {
  EnterCamp();
  Play("press ShowSetting\nwait 0.4");
  Ask();
  // A single press takes away both the question and the settings beneath it.
  Play("back\nwait 0.5\nexpect-panel none\nexpect-count Setting == 0");

  // An answered question leaves no panel current, although one is still open.
  Play("press ShowSetting\nwait 0.4");
  Ask();
  // The first press of the back key must find the settings although no panel is current. Only the
  // second, with nothing left open, brings up the question about quitting.
  Play("press OnClickNo\nwait 0.5\nback\nwait 0.5\nexpect-panel none\nback\nexpect-panel Close");
}

TEST_F(DialogsTest, RenamingCostsExactlyFiftyGoldCones) {
  EnterCamp();
  const std::string ask = "press OnClickInfo\nwait 0.4\npress OnClickYes\nwait 0.5\n";
  // Exactly the price, so the purchase must succeed and leave nothing. The later round with 49 is
  // one short and must leave the cones untouched.
  PlayerData::SetGoldCone(50);
  Play(
      ask +
      "expect iv_gc == 0\nexpect-panel CampNaming\ntype \"A name that goes on and on\"\npress OnClickSubmit\nwait 0.5");
  // The typed name has 26 characters and is cut to "A name that goes".
  EXPECT_EQ(PlayerData::campName.size(), 16);
  EXPECT_EQ(UIManager::instance->txt_CampName->text, PlayerData::campName);

  PlayerData::SetGoldCone(49);
  Play(ask + "expect iv_gc == 49\nexpect-panel none\nexpect-text \"Not enough cones\"");
}

TEST_F(DialogsTest, ChangingTheLanguageRelabelsTheSettingsAndTheDisplayAtOnce) {
  EnterCamp();
  // Only in Korean does the way home keep its fixed wording.
  UIManager::instance->ShowReturn();
  Play("wait 0.4\nexpect-text \"Head back to\"\nback\nwait 0.5");
  // The replacement must be in place before the language is chosen, as the choice loads the texts.
  // It holds only the labels looked for below.
  Assets::Override("data/Korean.json",
                   R"({"ui": {"setting": {"text": ["설정"]}, "hud": {"button": ["건설", "채집"]}}})");
  Play(R"(press ShowSetting
          wait 0.4
          expect-count OnValueChanged_Debug == 0
          press OnValueChanged_Language
          press OnValueChanged_Language/1
          expect language == 1
          expect-text "설정"
          expect-text "채집")");
  UIManager::instance->ShowReturn();
  Play("wait 0.4\nexpect-text \"돌아갈꺼냥?\"");
  Assets::ClearOverrides();
}

// Three launches share one save. Closing the list with its button alone brings it back in the
// second, where pressing dontRepeat relies on it being there; the third must not show it.
TEST_F(DialogsTest, WhatsNewReturnsUntilItIsDismissedForGood) {
  const std::string enter = "start\npress OnClickBg\nwait 1\n";
  Play("set intro 1\nset tutoend 1\n" + enter + "press OnClickOkay\nwait 0.5\nexpect-count UpdateList == 0\nquit");
  Play(enter + "press dontRepeat\npress OnClickOkay\nquit");
  Play(enter + "expect-count UpdateList == 0");
}

// Differs from the test above in that tutoend is not set. The version is still noted in the save.
TEST_F(DialogsTest, ANewPlayerNeverSeesWhatsNew) {
  Play("set intro 1\nstart\npress OnClickBg\nwait 1\nexpect-count UpdateList == 0\nexpect version_update == \"1.0.0\"");
}

TEST_F(DialogsTest, ALevelUpCannotBeTappedAwayForTwoSeconds) {
  EnterCamp();
  UIManager::instance->ShowCampLevelUp(2);
  // Closing shrinks the frame to nothing and does not destroy it, so the reference can still be
  // read at the end.
  const SceneObject& frame = *UIManager::instance->ui_CampLevelUp->frame;
  // The tap after one second must be without effect: at 2.1 seconds the frame still has its full
  // size, and only a further tap closes it.
  Play("wait 1\ntap 0 0\nwait 1.1");
  EXPECT_FLOAT_EQ(frame.localScale.x, 1);
  Play("tap 0 0\nwait 0.4\npress OnClickCollect");
  EXPECT_EQ(frame.localScale.x, 0);
}

// How much of it is drawn, after the fading of the groups that hold it.
float Opacity(const SceneObject& object) {
  // The object's own group counts too. Two nested groups at 0.5 each give 0.25, and an object
  // without any group is fully drawn.
  float alpha = 1;
  for (const SceneObject* holder = &object; holder; holder = holder->Parent()) {
    if (const CanvasGroup* group = holder->Get<CanvasGroup>()) alpha *= group->alpha;
  }
  return alpha;
}

TEST_F(DialogsTest, ACelebrationStandsAloneOverThePanelsUntilItCloses) {
  // The second celebration needs worker 0, who must therefore be in the save before the camp is
  // entered.
  Play(R"(set wk_0 "0_0,1,29,10,10,10,10,10,20")");
  EnterCamp();
  UIManager::instance->ShowQuest();
  Play("wait 0.5");
  const SceneObject& panel = *UIManager::instance->currentPanelObject;
  // Both are requested at once, so they follow each other and each needs a tap of its own. The
  // quest panel stays the current one all the while and is only faded out.
  UIManager::instance->ShowCampLevelUp(2);
  UIManager::instance->ShowWorkerLevelUp(WorkerManager::instance->GetWorkerInfo(0));
  Play("wait 2.1\nexpect-panel Quest");
  EXPECT_EQ(Opacity(panel), 0);
  Play("tap 0 0\nwait 0.5");
  EXPECT_EQ(Opacity(panel), 0) << "while the second still shows";
  Play("tap 0 0\nwait 0.5");
  EXPECT_EQ(Opacity(panel), 1);
  // Once visible again, the panel must also take presses.
  Play("press DestroySelf");
}

}  // namespace
