/*
 * Reads the atlas index once, on the first lookup, and finds sprites by path in the result. Each
 * page in the index becomes a Texture, and the sprites listed under it point to that page. Find
 * gives a pointer into this library or null, and Load adds an error to the log on a miss.
 */
#include "platform/render/sprite.h"

#include <deque>
#include <map>

#include "platform/system/assets.h"
#include "platform/system/log.h"

namespace {
constexpr std::string_view kIndexFile = "atlas/index.json";

struct Library {
  // A deque, because sprites hold pointers to their pages: adding a page at the end leaves the
  // earlier ones where they are, which a vector would not.
  std::deque<Texture> pages;
  std::map<std::string, Sprite, std::less<>> sprites;
};

Vec2 ReadVec2(const JsonNode& node, int at = 0) { return {node[at].Float(), node[at + 1].Float()}; }
Rect ReadRect(const JsonNode& node) { return {ReadVec2(node), ReadVec2(node, 2)}; }

// Texels count downward from the page's top, so the ink's lower left has the larger row.
Rect ReadUv(const JsonNode& texels, const Texture& page) {
  const Vec2 corner = ReadVec2(texels);
  // The texels 10, 20, 30, 40 on a page of 100 by 100 give a `min` of (0.1, 0.6) and a `max` of
  // (0.4, 0.2), so v falls as the ink's y rises.
  const Vec2 size = ReadVec2(texels, 2);
  return {(corner + Vec2(0, size.y)) / Vec2(page.size), (corner + Vec2(size.x, 0)) / Vec2(page.size)};
}

Sprite ReadSprite(const JsonNode& node, const Texture& page) {
  Sprite sprite;
  sprite.path = node.Key();
  sprite.texture = &page;
  sprite.box = ReadRect(node["box"]);
  sprite.ink = ReadRect(node["ink"]);
  sprite.uv = ReadUv(node["texels"], page);
  if (node["mask"].Exists()) sprite.maskUv = ReadUv(node["mask"], page);
  sprite.offset = ReadVec2(node["offset"]) / kPixelsPerUnit;
  const JsonNode& border = node["border"];
  sprite.border = {border[0].Float(), border[1].Float(), border[2].Float(), border[3].Float()};
  for (const JsonNode& point : node["points"]) sprite.points.push_back({point.Key(), ReadVec2(point) / kPixelsPerUnit});
  return sprite;
}

Library ReadLibrary() {
  Library library;
  for (const JsonNode& node : JsonNode::Parse(Assets::ReadFile(kIndexFile), Assets::FilePath(kIndexFile))) {
    const Texture& page = library.pages.emplace_back(Texture{.file = Assets::FilePath("atlas/" + node["file"].Text()),
                                                             .size = ReadVec2(node["size"]),
                                                             .mipmapped = node["mipmaps"].Exists()});
    // With a path that occurs twice, emplace keeps the first sprite.
    for (const JsonNode& sprite : node["sprites"]) library.sprites.emplace(sprite.Key(), ReadSprite(sprite, page));
  }
  return library;
}
}  // namespace

std::optional<Vec2> Sprite::FindPoint(std::string_view point) const {
  const auto found = std::ranges::find(points, point, &NamedPoint::name);
  return found == points.end() ? std::nullopt : std::optional(found->position);
}

Vec2 Sprite::Point(std::string_view point) const {
  const std::optional<Vec2> found = FindPoint(point);
  if (!found) Log::Error("the sprite {} has no point {}", path, point);
  // A missing point falls back to the pivot, so the caller gets a usable position.
  return found.value_or(Vec2());
}

const Sprite* Sprites::Find(std::string_view path) {
  // Built on the first call and constant afterwards, which keeps the returned pointers valid.
  static const Library kLibrary = ReadLibrary();
  const auto found = kLibrary.sprites.find(path);
  return found == kLibrary.sprites.end() ? nullptr : &found->second;
}

const Sprite* Sprites::Load(std::string_view path) {
  const Sprite* sprite = Find(path);
  if (!sprite) Log::Error("missing sprite {}", path);
  return sprite;
}
