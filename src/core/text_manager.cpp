/*
 * Answers requests for texts out of one JSON tree, which holds the whole table of the current
 * language. The tree lives in a static holder that instance() fills when it finds no language set,
 * so later calls only look things up. LoadText replaces the tree, the language and the writing
 * together. The launch hook empties the holder, and the next instance() loads it again.
 */
#include "core/text_manager.h"

#include <array>

#include "core/player_data.h"
#include "core/pref_keys.h"
#include "core/stored_value.h"
#include "platform/system/application.h"
#include "platform/system/assets.h"
#include "platform/text/strings.h"
#include "platform/text/writing.h"

namespace {

struct LevelUpRow {
  int level;
  std::vector<int> lines;
};

// Each row pairs a camp level with indices into the "camp_level_up" list, in the order they are
// shown. A row needs at least one index, because GetCampLevelUpString removes a final newline
// after it.
const LevelUpRow kLevelUpLines[] = {
    {2, {2, 4}},
    {3, {0, 12}},
    {4, {2, 3}},
    {5, {7, 8}},
    {6, {2, 10, 13, 6}},
    {7, {2, 14, 15}},
    {8, {2, 16}},
    {9, {2, 9, 18}},
    {10, {2, 11, 19}},
    {11, {2, 9, 26, 17}},
    {12, {28, 34, 44}},
    {13, {2, 29, 36, 38}},
    {14, {26, 39, 40, 45}},
    {15, {35, 39, 42}},
    {16, {37, 39, 20, 21}},
    {17, {2, 39, 41, 22, 23}},
    {18, {43, 24}},
    {19, {2, 30, 31, 25}},
    {20, {32, 33}},
};

// The position here is the type that FindCatNameToTypeIndex reports, so reordering the lists
// changes its answers.
constexpr std::array<std::string_view, 4> kCatNameLists{"default_cat_name", "random_cat_name", "rare_cat_name",
                                                        "lucky_cat_name"};

TextManager& Storage() {
  static TextManager manager;
  return manager;
}

const OnLaunch kReset([] { Storage() = {}; });

}  // namespace

TextManager& TextManager::instance() {
  TextManager& manager = Storage();
  if (manager.m_language == Language::None) manager.LoadText(ChosenLanguage());
  return manager;
}

void TextManager::LoadText(Language language) {
  if (language == Language::None) language = LanguageOfLocale(Application::SystemLocale());
  // The table is read before anything is set, so a throw leaves the old language, writing and
  // stored choice in place.
  m_node = Assets::LoadJson("Data/" + std::string(LanguageName(language)));
  m_language = language;
  SetWriting(WritingOf(language));
  WriteNow(PrefKeys::kLanguage, static_cast<int>(language));
}

std::string TextManager::GetUIText(std::string_view type, int index) const {
  const JsonNode* node = &m_node["ui"];
  // For "build/text" this steps from "ui" to "build" to "text", and `index` then picks the entry.
  for (const std::string& name : Split(type, '/')) node = &(*node)[name];
  return (*node)[index].Text();
}

std::optional<std::string> TextManager::GetTutorialBubble(int index) const {
  const JsonNode& bubble = m_node["tutorial"][index];
  // The test for null keeps a step without a bubble apart from a bubble whose text is empty.
  return bubble.IsNull() ? std::nullopt : std::optional(bubble.Text());
}

std::string TextManager::GetCampLevelUpString(int upLevel) const {
  std::string text;
  if (upLevel <= PlayerData::collectionCount) text = Building("camp_level_up_guest").Text() + '\n';
  for (const auto& [level, lines] : kLevelUpLines) {
    if (level != upLevel) continue;
    for (const int line : lines) text += GetCampLevelUp(line) + '\n';
    text.pop_back();
  }
  return text;
}

std::string TextManager::GetSpecialCatType(int id) const {
  return Cat("spe_type")[PlayerData::IndexToSpecialGuestID(id)].Text();
}

// The two results serve as the loop counters, so returning at a match leaves them pointing to it.
// A name found in two lists gets the earlier one. Without a match `type` would end at 4, past the
// last list, hence the reset.
void TextManager::FindCatNameToTypeIndex(std::string_view name, int& type, int& index) const {
  for (type = 0; type < static_cast<int>(kCatNameLists.size()); ++type) {
    const JsonNode& names = Cat(kCatNameLists[type]);
    for (index = 0; index < names.Count(); ++index) {
      if (names[index].Text() == name) return;
    }
  }
  type = index = 0;
}

std::string Postposition::Select(char32_t lastChar) {
  // Hangul syllables come in runs of 28, of which only the first has no final consonant.
  const bool hasFinalConsonant = (static_cast<int>(lastChar) - 0xAC00) % 28 > 0;
  // U+AC00 leaves 0 and takes entry 1, while U+AC01 leaves 1 and takes entry 0. A character below
  // U+AC00 leaves zero or a negative remainder, so it takes entry 1 too.
  return TextManager::instance().GetUIText("quest/text", hasFinalConsonant ? 0 : 1);
}

// Without a match the source comes back unchanged. An empty `find` matches at the start, so
// `replace` is put in front.
std::string Util::ReplaceFirstOccurrence(std::string source, std::string_view find, std::string_view replace) {
  if (const std::size_t at = source.find(find); at != std::string::npos) source.replace(at, find.size(), replace);
  return source;
}
