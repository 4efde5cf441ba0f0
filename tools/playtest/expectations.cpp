/*
 * Checks what the game has stored or shows, and throws PlayFailure with both the wanted and the
 * found when they differ. Preferences and counts go through Expect, which can step the game until
 * the comparison holds. The checks of scene, panel and labels look once and leave the clock alone.
 */
#include <fmt/core.h>

#include "platform/scene/object_template.h"
#include "platform/scene/scene_loader.h"
#include "platform/system/time.h"
#include "platform/widgets/text.h"
#include "playtest/actions.h"
#include "playtest/on_screen.h"
#include "playtest/playtest.h"
#include "ui/ui_manager.h"

namespace {
// The quotes tell a text "5" from the number 5 in a failure, where a difference of type alone may
// be the cause.
std::string Describe(const PrefValue& value) {
  const int* number = std::get_if<int>(&value);
  return number ? std::to_string(*number) : fmt::format("\"{}\"", std::get<std::string>(value));
}

bool Holds(const PrefValue& found, const std::string& comparison, const PrefValue& wanted) {
  // A number and a text are never equal nor in any order, so only != holds between them.
  if (found.index() != wanted.index()) return comparison == "!=";
  // Equal values satisfy ==, <= and >=, which all end in =. So does !=, hence its exclusion.
  if (found == wanted) return comparison.ends_with('=') && comparison != "!=";
  // For unequal values the first character decides: 3 found against 5 wanted looks for <, so both
  // < and <= hold, and == fails. Texts are ordered character by character.
  return comparison == "!=" || comparison.starts_with(found < wanted ? '<' : '>');
}

template <class Read>
void Expect(Playtest& game, const std::string& what, Read read, const std::string& comparison, const PrefValue& wanted,
            double seconds) {
  // The value is read before the frames are counted, so 0 seconds still gives one look, and n
  // frames give n + 1.
  for (long frames = std::lround(seconds * Time::kFramesPerSecond); !Holds(read(), comparison, wanted); --frames) {
    if (frames <= 0) {
      // No frame has passed since the failed comparison, so this second reading still describes
      // it.
      throw PlayFailure(
          fmt::format("expected {} {} {}, found {}", what, comparison, Describe(wanted), Describe(read())));
    }
    game.Step();
  }
}

void ExpectName(const char* what, std::string_view wanted, std::string_view found) {
  if (wanted != found) throw PlayFailure(fmt::format("expected the {} {}, found {}", what, wanted, found));
}

std::string OnOneLine(std::string text) {
  std::ranges::replace(text, '\n', ' ');
  return text;
}
}  // namespace

void ExpectPreference(Playtest& game, const std::string& key, const std::string& comparison, const PrefValue& value,
                      double seconds) {
  // A key not yet stored takes on the type of the wanted value. Without that, expecting a missing
  // number to be 0 would fail on the type.
  const PrefValue missing = std::holds_alternative<int>(value) ? PrefValue(0) : PrefValue("");
  Expect(
      game, key, [&] { return game.Get(key).value_or(missing); }, comparison, value, seconds);
}

void ExpectCount(Playtest& game, const std::string& name, const std::string& comparison, int count, double seconds) {
  const auto read = [&] {
    // Asked again at each reading, as is the current scene, so a wait carries on across a change
    // of scene.
    game.GetEngine();
    int found = 0;
    // Counts active objects wherever they are, in view or not. The name is that of the template,
    // not the object's own.
    Scene::Current().Root().Visit(
        [&](const SceneObject& object) { found += object.IsActiveInHierarchy() && TemplateName(object) == name; });
    return PrefValue(found);
  };
  Expect(game, "the count of " + name, read, comparison, count, seconds);
}

void ExpectScene(Playtest& game, const std::string& name) {
  game.GetEngine();
  ExpectName("scene", name, SceneLoader::CurrentName());
}

void ExpectPanel(Playtest& game, const std::string& name) {
  game.GetEngine();
  const SceneObject* panel = UIManager::instance ? UIManager::instance->currentPanelObject.Get() : nullptr;
  // With no panel open the name found is "none", so a script can expect exactly that.
  ExpectName("panel", name, panel ? TemplateName(*panel) : "none");
}

void ExpectText(Playtest& game, const std::string& text) {
  game.GetEngine();
  std::string found;
  for (const Ref<Text>& label : VisibleLabels()) {
    const std::string shown = label->ShownText();
    // Part of a label is enough. The search runs on the text with its line breaks, which become
    // spaces only in the failure message.
    if (shown.find(text) != std::string::npos) return;
    found += fmt::format(" \"{}\"", OnOneLine(shown));
  }
  throw PlayFailure(fmt::format("expected a label with \"{}\", found{}", text, found.empty() ? " none" : found));
}

void ExpectFit(Playtest& game) {
  game.GetEngine();
  // Faults are gathered over all the labels before throwing, so one run names them all. A label
  // can appear twice, for a glyph and for its size.
  std::string found;
  for (const Ref<Text>& label : VisibleLabels()) {
    const TextLayout& layout = label->Layout();
    const Vec2 box = label->Object().RectSize();
    if (!layout.hasEveryGlyph) found += fmt::format(" \"{}\" lacking a glyph", OnOneLine(label->text));
    if (!layout.fits) found += fmt::format(" \"{}\" too large for {}x{}", OnOneLine(label->text), box.x, box.y);
  }
  if (!found.empty()) throw PlayFailure("expected every label to fit, found" + found);
}
