// Every text the player reads, from the table of the chosen language. Made on first use, it lasts until the game
// ends. What a table lacks reads as the empty text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/language.h"
#include "platform/system/json.h"

class TextManager {
 public:
  static TextManager& instance();

  Language CurrentLanguage() const { return m_language; }
  // Also stores the choice. Throws AssetError, changing nothing, when the table cannot be read.
  void LoadText(Language language);

  // `type` is a path below "ui", such as "build/text".
  std::string GetUIText(std::string_view type, int index) const;
  std::string GetNoticeMsg(int noticeType) const { return m_node["notice"][noticeType].Text(); }
  std::string GetYesNoMsg(int type) const { return m_node["yes_no"][type].Text(); }
  std::string GetItemName(int id) const { return m_node["item_name"][id].Text(); }
  int ItemNameLength() const { return m_node["item_name"].Count(); }
  std::string GetNatureObjectTypeName(int type) const { return m_node["nature_type_name"][type].Text(); }
  // None for a step without a bubble.
  std::optional<std::string> GetTutorialBubble(int index) const;

  std::string GetBuildingObjectTypeName(int type) const { return Building("type")[type].Text(); }
  std::string GetBuildingName(int id) const { return Building("name")[id].Text(); }
  std::string GetBuildingExplain(int id) const { return Building("explain")[id].Text(); }
  std::string GetBuildingLevelUp(int index) const { return Building("level_up")[index].Text(); }
  std::string GetCampLevelUp(int index) const { return Building("camp_level_up")[index].Text(); }
  // What that camp level brings, a line for each thing.
  std::string GetCampLevelUpString(int upLevel) const;

  std::string GetResearchName(int id) const { return m_node["research"]["name"][id].Text(); }
  std::string GetResearchExplain(int id) const { return m_node["research"]["explain"][id].Text(); }

  std::string GetRandomCatKnowledge(int index) const { return Cat("random_cat_knowledge")[index].Text(); }
  std::string GetDefaultCatName(int index) const { return Cat("default_cat_name")[index].Text(); }
  std::string GetRandomCatName(int index) const { return Cat("random_cat_name")[index].Text(); }
  std::string GetRareCatName(int index) const { return Cat("rare_cat_name")[index].Text(); }
  std::string GetLuckyCatName(int index) const { return Cat("lucky_cat_name")[index].Text(); }
  std::string GetGuestSoonText(int index) const { return Cat("guest_soon")[index].Text(); }
  std::string GetGuestConditionText(int index) const { return Cat("guest_condition")[index].Text(); }
  // Both take a look id.
  std::string GetCatType(int id) const { return Cat("type")[id].Text(); }
  std::string GetSpecialCatType(int id) const;

  int RandomCatKnowledgeLength() const { return Cat("random_cat_knowledge").Count(); }
  int RandomCatNameLength() const { return Cat("random_cat_name").Count(); }
  int RareCatNameLength() const { return Cat("rare_cat_name").Count(); }
  int LuckyCatNameLength() const { return Cat("lucky_cat_name").Count(); }
  int GuestSoonTextLength() const { return Cat("guest_soon").Count(); }
  int GuestConditionTextLength() const { return Cat("guest_condition").Count(); }

  // The list (0 default, 1 random, 2 rare, 3 lucky) and the place in it; both 0 for a name in none of them.
  void FindCatNameToTypeIndex(std::string_view name, int& type, int& index) const;

 private:
  const JsonNode& Building(std::string_view list) const { return m_node["building"][list]; }
  const JsonNode& Cat(std::string_view list) const { return m_node["cat"][list]; }

  Language m_language = Language::None;
  JsonNode m_node;
};

namespace Postposition {
// The Korean particle that follows a word ending in that character.
std::string Select(char32_t lastChar);
}  // namespace Postposition

namespace Util {
std::string ReplaceFirstOccurrence(std::string source, std::string_view find, std::string_view replace);
}  // namespace Util
