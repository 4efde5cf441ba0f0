#include "core/shipped_assets.h"

#include <fmt/core.h>

#include <algorithm>
#include <initializer_list>

#include "core/language.h"
#include "core/research_kind.h"
#include "platform/system/assets.h"
#include "world/camp_facts.h"
#include "world/map_text.h"

namespace {

using Kind = JsonNode::Kind;

bool IsNumber(const JsonNode& node) { return node.GetKind() == Kind::Number; }

// A list of at least `least` numbers.
bool IsRow(const JsonNode& node, int least) {
  return node.GetKind() == Kind::Array && node.Count() >= least && std::ranges::all_of(node, IsNumber);
}

bool HasNumbers(const JsonNode& entry, std::initializer_list<std::string_view> keys) {
  return entry.GetKind() == Kind::Object &&
         std::ranges::all_of(keys, [&entry](auto key) { return IsNumber(entry[key]); });
}

// Every level that can be researched has its price and, in each line, the reputation it asks for.
bool IsResearchTable(const JsonNode& table) {
  const JsonNode& needs = table["reputation"];
  return IsRow(table["buy"], kMaxResearchLevel) && needs.GetKind() == Kind::Array &&
         needs.Count() == kResearchKindCount &&
         std::ranges::all_of(needs, [](const JsonNode& line) { return IsRow(line, kMaxResearchLevel); });
}

bool IsJewelryTable(const JsonNode& table) {
  return std::ranges::all_of(table, [](const JsonNode& jewel) {
    return HasNumbers(jewel, {"id", "need_donation", "reputation"});
  });
}

bool IsDonationTable(const JsonNode& table) {
  return std::ranges::all_of(table, [](const JsonNode& node) {
    return HasNumbers(node, {"type"}) &&
           std::ranges::all_of(node["data"], [](const JsonNode& entry) { return HasNumbers(entry, {"id"}); });
  });
}

// A document that parses but is of another kind, empty, or short of its parts would read as zeros and blanks: free
// research, jewels that are item 0, donations that pay nothing.
void CheckShape(const JsonNode& document, Kind kind, std::string_view file, bool (*holdsItsParts)(const JsonNode&)) {
  if (document.GetKind() == kind && document.Count() > 0 && (!holdsItsParts || holdsItsParts(document))) return;
  throw AssetError(fmt::format("{} does not hold the table it should", Assets::FilePath(file)));
}

void CheckTable(const std::string& resource, Kind kind, bool (*holdsItsParts)(const JsonNode&) = nullptr) {
  CheckShape(Assets::LoadJson(resource), kind, Assets::TextFile(resource), holdsItsParts);
}

}  // namespace

void CheckShippedAssets() {
  CheckShape(Assets::Config(), Kind::Object, "config.json", nullptr);
  for (const Language language : {Language::English, ChosenLanguage()}) {
    CheckTable(fmt::format("Data/{}", LanguageName(language)), Kind::Object);
  }
  CheckTable("Data/ResearchData", Kind::Object, IsResearchTable);
  CheckTable("Data/Jewelry", Kind::Array, IsJewelryTable);
  CheckTable("Data/Donation", Kind::Array, IsDonationTable);
  using enum World::WorldType;
  for (const World::WorldType camp : {Main, Cave, Playground, SnowMountain}) {
    MapText::LoadGrid(CampFacts::Of(camp).GridText());
    MapText::Load(CampFacts::Of(camp).SceneryText());
    MapText::Load(CampFacts::Of(camp).NatureText());
  }
}
