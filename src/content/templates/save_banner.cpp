/*
 * Shows one of three messages about the save, or nothing, and decides afresh each frame from what
 * PrefsStore reports. SaveBanner sits on the canvas and not on the strip, so hiding the strip does
 * not stop the component that has to show it again. The player's tap is kept in a file-wide flag,
 * which the banner of the next scene reads too.
 */
#include "content/templates/save_banner.h"

#include "content/templates/kit/kit.h"
#include "platform/storage/prefs_store.h"
#include "platform/system/application.h"
#include "platform/widgets/canvas.h"

namespace {
// The lines of "save/text".
enum class Line { None = -1, Failing, FromCopy, StartedOver };

bool g_recoveryAcknowledged = false;
const OnLaunch kReset([] { g_recoveryAcknowledged = false; });

constexpr std::string_view kText = "save/text";

class SaveBanner final : public SceneComponent {
 public:
  void OnFrame() override {
    const Line line = CurrentLine();
    strip->SetActive(line != Line::None);
    if (line == Line::None) return;
    message->text = kit::Words(kText, line);
    // A save that is failing stays on show until it works again.
    dismiss->SetActive(line != Line::Failing);
  }

  void OnClickSaveNotice() { g_recoveryAcknowledged = true; }

  Ref<SceneObject> strip;
  Ref<Text> message;
  Ref<SceneObject> dismiss;

 private:
  // A failing save is tested first, so it shows even after the player has dismissed a recovery
  // message.
  static Line CurrentLine() {
    using PrefsStore::Recovery;
    if (PrefsStore::IsSaveFailing()) return Line::Failing;
    if (g_recoveryAcknowledged || PrefsStore::LastRecovery() == Recovery::None) return Line::None;
    return PrefsStore::LastRecovery() == Recovery::FromCopy ? Line::FromCopy : Line::StartedOver;
  }
};
}  // namespace

void AddSaveBanner(SceneObject& camera) {
  SceneObject& canvas = camera.AddChild("SaveBanner");
  canvas.Add<Canvas>(Sorting{SortingLayer::System, 100});
  SaveBanner& banner = canvas.Add<SaveBanner>();
  SceneObject& strip = kit::Picture(canvas, "UI/ButtonCoral", {0, -220}, {620, 150}).Object().Anchor({0.5f, 1});
  banner.strip = &strip;
  banner.message = &kit::Label(strip, "", {0, 4}, {550, 116}, 24);
  banner.dismiss =
      &kit::IconButton(strip, HANDLER(banner, OnClickSaveNotice), "UI/Check", {0, -96}, 72, kit::Face::Green).root;
  // Hidden until the first OnFrame has chosen a line.
  strip.SetActive(false);
}
