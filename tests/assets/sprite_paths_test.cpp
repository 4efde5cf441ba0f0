#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "buildings/kinds/crop_type.h"
#include "characters/character_types.h"
#include "core/language.h"
#include "core/research_kind.h"
#include "core/resource_loader.h"
#include "items/item.h"
#include "platform/render/sprite.h"
#include "platform/scene/object_template.h"
#include "platform/scene/scene_object.h"
#include "platform/system/assets.h"
#include "support/game_test.h"

namespace {
namespace fs = std::filesystem;
using SpritePaths = GameTest;

// The quoted paths of the code that name a picture folder, such as "UI/Cell" or "Effect/Fire".
std::set<std::string> PathsWrittenInTheCode() {
  static const std::regex kPath(
      R"re("((?:Building|Character|Effect|Farm|Ground|Icon|IntroCartoon|Item|MoreGame|NatureObject|Research|Scene|Title|UI)/[A-Za-z0-9_/-]+)"(?![\s)]*\+))re");
  std::set<std::string> paths;
  for (const fs::path file : fs::recursive_directory_iterator(PINEPAW_SOURCE_DIR "/src")) {
    if (file.extension() != ".cpp" && file.extension() != ".h") continue;
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    const std::string code = text.str();
    for (auto match = std::sregex_iterator(code.begin(), code.end(), kPath); match != std::sregex_iterator(); ++match) {
      paths.insert((*match)[1]);
    }
  }
  return paths;
}

// The pictures that the code puts together from numbers and names.
std::vector<std::string> PathsMadeByFamilies() {
  std::vector<std::string> paths = {"Item/14t", "Character/0/portrait"};
  for (int id = 0; id < kItemKindCount; ++id) paths.push_back(fmt::format("Item/{}", id));
  for (int crop = 0; crop <= static_cast<int>(CropType::Mushroom); ++crop) {
    paths.push_back(fmt::format("Farm/{}_0", crop));
    if (static_cast<CropType>(crop) != CropType::Flower) paths.push_back(fmt::format("Farm/{}_1", crop));
  }
  for (int flower = 0; flower < kFlowerVariantCount; ++flower) {
    paths.push_back(fmt::format("Farm/{}_{}_1", static_cast<int>(CropType::Flower), flower));
  }
  for (int face = CharacterFace::kNormal; face <= CharacterFace::kSad; ++face) {
    for (const char* view : {"front", "side"}) paths.push_back(fmt::format("Character/Face/{}{}", view, face));
  }
  for (int language = 0; language < kLanguageCount; ++language) paths.push_back(fmt::format("Title/Logo{}", language));
  for (int research = 0; research < kResearchKindCount; ++research) {
    paths.push_back(fmt::format("Research/{}", research));
  }
  // A look without its own portrait would silently borrow the first one's.
  for (const std::string& look : ObjectTemplate::AllPaths()) {
    if (look.starts_with("Character/") && std::isdigit(look.back())) paths.push_back(look + "/portrait");
  }
  return paths;
}

bool IsClip(const std::string& path) { return fs::exists(Assets::FilePath("audio/" + path + ".ogg")); }

TEST_F(SpritePaths, EveryPathInTheCodeAndEveryFamilyMemberResolves) {
  EnterCamp();
  for (const std::string& path : PathsWrittenInTheCode()) {
    EXPECT_TRUE(Sprites::Find(path) || ObjectTemplate::Find(path) || IsClip(path)) << path;
  }
  const std::vector<std::string> families = PathsMadeByFamilies();
  EXPECT_GT(families.size(), kItemKindCount + 40 + 13);
  for (const std::string& path : families) EXPECT_TRUE(Sprites::Find(path)) << path;
}

// A thing of the world asks for its pictures, parts included, as it is built; a missing one is logged, which fails
// the test. The panels are opened by a play script in every language.
TEST_F(SpritePaths, EveryThingOfTheWorldBuildsWithAllItsPictures) {
  EnterCamp();
  int built = 0;
  for (const std::string& path : ObjectTemplate::AllPaths()) {
    const bool look = path.starts_with("Character/") && std::isdigit(path.back());
    if (!look && !path.starts_with("Building/") && !path.starts_with("NatureObject/") && !path.starts_with("Effect/") &&
        !path.starts_with("IntroCartoon/")) {
      continue;
    }
    Instantiate(path, {20, 20, 0}).Destroy();
    game.Step();
    ++built;
  }
  EXPECT_GT(built, 99 + 40);
}
}  // namespace
