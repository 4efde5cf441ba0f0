#include "core/shipped_assets.h"

#include <fmt/core.h>

#include "core/language.h"
#include "platform/system/assets.h"
#include "world/camp_facts.h"
#include "world/map_text.h"

namespace {

using Kind = JsonNode::Kind;

// A document that parses but is of another kind, or empty, would read as all zeros and blanks.
void CheckShape(const JsonNode& document, Kind kind, std::string_view file) {
  if (document.GetKind() == kind && document.Count() > 0) return;
  throw AssetError(fmt::format("{} does not hold the table it should", Assets::FilePath(file)));
}

void CheckTable(const std::string& resource, Kind kind) {
  CheckShape(Assets::LoadJson(resource), kind, Assets::TextFile(resource));
}

}  // namespace

void CheckShippedAssets() {
  CheckShape(Assets::Config(), Kind::Object, "config.json");
  for (const Language language : {Language::English, ChosenLanguage()}) {
    CheckTable(fmt::format("Data/{}", LanguageName(language)), Kind::Object);
  }
  CheckTable("Data/ResearchData", Kind::Object);
  CheckTable("Data/Jewelry", Kind::Array);
  CheckTable("Data/Donation", Kind::Array);
  using enum World::WorldType;
  for (const World::WorldType camp : {Main, Cave, Playground, SnowMountain}) {
    MapText::LoadGrid(CampFacts::Of(camp).GridText());
    MapText::Load(CampFacts::Of(camp).SceneryText());
    MapText::Load(CampFacts::Of(camp).NatureText());
  }
}
