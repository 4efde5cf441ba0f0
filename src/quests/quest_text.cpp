/*
 * Fills the quest sentences from the text tables, using the enum values as row numbers.
 */
#include "quests/quest_text.h"

#include "core/text_manager.h"
#include "platform/text/strings.h"

namespace QuestText {
namespace {

std::string Pattern(Objective objective) {
  return TextManager::instance().GetUIText("quest/explain", static_cast<int>(objective));
}

}  // namespace

std::string Of(Word word) { return TextManager::instance().GetUIText("quest/text", static_cast<int>(word)); }

std::string Of(Objective objective, int number, const std::string& word) {
  return FormatText(Pattern(objective), number, word);
}

std::string About(Objective objective, const std::string& name, int count, const std::string& word) {
  // The particle depends on the last character of the name, not its last byte, hence the decoding.
  // An empty name has no last character to read.
  const std::string particle = name.empty() ? "" : Postposition::Select(DecodeUtf8(name).back());
  return FormatText(Pattern(objective), name, particle, count, word);
}

}  // namespace QuestText
