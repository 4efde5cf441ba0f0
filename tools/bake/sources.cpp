/*
 * Finds the art sources and gives the sprites of each, rendering only what the cache lacks.
 * BakeSource reads the SVG, or for a stylesheet the base SVG that it names, and hashes the texts
 * into the name of a cache file. If that file exists, Deserialize restores the sprites from its
 * MessagePack; otherwise BakeDrawing makes them and Serialize's result is stored before they are
 * returned.
 */
#include "sources.h"

#include <unistd.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {
// Raise it when the same source would now bake differently.
constexpr const char* kCacheVersion = "1";

// An entry is path, facts, width, height and raw pixel bytes, which Deserialize reads by position.
// Changing the layout means changing both and raising kCacheVersion. Each bitmap needs at least
// one pixel for front().
std::string Serialize(const std::vector<BakedSprite>& sprites) {
  nlohmann::json list;
  for (const BakedSprite& sprite : sprites) {
    const std::uint8_t* bytes = sprite.ink.pixels.front().data();
    list.push_back({sprite.path, sprite.facts, sprite.ink.width, sprite.ink.height,
                    nlohmann::json::binary({bytes, bytes + sprite.ink.pixels.size() * sizeof(Bitmap::Pixel)})});
  }
  std::string packed;
  nlohmann::json::to_msgpack(list, packed);
  return packed;
}

std::vector<BakedSprite> Deserialize(const std::string& packed) {
  std::vector<BakedSprite> sprites;
  for (const nlohmann::json& entry : nlohmann::json::from_msgpack(packed)) {
    BakedSprite& sprite = sprites.emplace_back(BakedSprite{entry[0], Bitmap(entry[2], entry[3]), entry[1]});
    // The bitmap already has its room from the stored size, which must agree with the bytes: 3 by
    // 2 pixels are 24 bytes.
    std::ranges::copy(entry[4].get_binary(), sprite.ink.pixels.front().data());
  }
  return sprites;
}

fs::path BaseOf(const std::string& stylesheet, const fs::path& artFolder) {
  static const std::regex kBase(R"(^/\* base: (\S+) \*/)");
  std::smatch match;
  if (!std::regex_search(stylesheet, match, kBase)) throw std::runtime_error("it does not open with /* base: ... */");
  return artFolder / (match.str(1) + ".svg");
}
}  // namespace

std::string ReadFile(const fs::path& file) {
  const std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error(file.string() + " cannot be read");
  std::ostringstream content;
  content << stream.rdbuf();
  return std::move(content).str();
}

void WriteFile(const fs::path& file, const std::string& content) {
  // Several builds may share a cache, and none of them may see half a file.
  const fs::path partial = file.string() + "." + std::to_string(getpid());
  // The flush brings a write error to light here, before the rename could put an incomplete file
  // in place.
  if (!(std::ofstream(partial, std::ios::binary) << content << std::flush)) {
    throw std::runtime_error(file.string() + " cannot be written");
  }
  // The partial file lies in the same folder, so this is a rename within one file system and
  // replaces an older file in one step.
  fs::rename(partial, file);
}

std::vector<fs::path> FindSources(const fs::path& artFolder) {
  std::vector<fs::path> files;
  for (const fs::path file : fs::recursive_directory_iterator(artFolder)) {
    // A leading underscore keeps a file from making sprites itself; a stylesheet can still name it
    // as its base.
    const bool isBaseOnly = file.filename().string().starts_with('_');
    if ((file.extension() == ".svg" || file.extension() == ".css") && !isBaseOnly) files.push_back(file);
  }
  // Directory iteration promises no order, so sorting is what makes it fixed.
  std::ranges::sort(files);
  return files;
}

std::vector<BakedSprite> BakeSource(const fs::path& file, const fs::path& artFolder, const fs::path& cacheFolder) try {
  const std::string path = file.lexically_relative(artFolder).replace_extension().string();
  const std::string stylesheet = file.extension() == ".css" ? ReadFile(file) : "";
  const std::string svg = ReadFile(file.extension() == ".css" ? BaseOf(stylesheet, artFolder) : file);
  // The base's text is part of the key, so editing a base rebakes the stylesheets built on it. The
  // path is too, because the stored sprites carry it in their names.
  const fs::path cached =
      cacheFolder / std::to_string(std::hash<std::string>()(kCacheVersion + path + svg + stylesheet));
  if (fs::exists(cached)) return Deserialize(ReadFile(cached));

  std::vector<BakedSprite> sprites = BakeDrawing(path, svg, stylesheet);
  // Happens when data-parts-only is set and no element has data-part. It is checked before
  // writing, so an empty list never reaches the cache.
  if (sprites.empty()) throw std::runtime_error("it has no parts");
  WriteFile(cached, Serialize(sprites));
  return sprites;
} catch (const std::exception& error) {
  throw std::runtime_error(file.string() + ": " + error.what());
}
