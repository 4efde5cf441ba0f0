#include "atlas.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace {
// Sprites start on a grid of this many texels and repeat their edge around them, so that two halvings of the page mix
// no neighbours.
constexpr int kCell = 4;
constexpr int kPadding = 2;
constexpr int kLargestPage = 4096;
// A page is tried at this many widths, up to one as wide as a square of this much more than the sprites' area, each
// with both ways of placing.
constexpr int kWidthsTried = 24;
constexpr double kWidestSlack = 1.3;

struct Piece {
  const BakedSprite* sprite;
  bool isMask;
  Bitmap pixels;
};

int CellsFor(int texels) { return (texels + 2 * kPadding + kCell - 1) / kCell; }

// Packs as many of the pieces as fit on the smallest page, trying widths from that of a square upward.
std::vector<stbrp_rect> Pack(const std::vector<Piece>& pieces) {
  std::vector<stbrp_rect> shapes;
  double area = 0;
  int widest = 0;
  for (const Piece& piece : pieces) {
    stbrp_rect& shape = shapes.emplace_back();
    shape.w = CellsFor(piece.pixels.width);
    shape.h = CellsFor(piece.pixels.height);
    area += shape.w * shape.h;
    widest = std::max(widest, shape.w);
  }
  const int most = std::min(std::max(widest, static_cast<int>(std::sqrt(area * kWidestSlack))), kLargestPage / kCell);
  const int least = std::min(std::max(widest, static_cast<int>(std::sqrt(area))), most);
  std::vector<stbrp_rect> best;
  std::size_t bestPacked = 0;
  double bestArea = 0;
  for (int tried = 0; tried < 2 * kWidthsTried; ++tried) {
    const int width = least + (most - least) * (tried / 2) / (kWidthsTried - 1);
    std::vector<stbrp_rect> places = shapes;
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, kLargestPage / kCell, nodes.data(), width);
    stbrp_setup_heuristic(&context,
                          tried % 2 ? STBRP_HEURISTIC_Skyline_BF_sortHeight : STBRP_HEURISTIC_Skyline_BL_sortHeight);
    stbrp_pack_rects(&context, places.data(), static_cast<int>(places.size()));
    std::size_t packed = 0;
    int usedWidth = 0, usedHeight = 0;
    for (const stbrp_rect& place : places) {
      if (!place.was_packed) continue;
      ++packed;
      usedWidth = std::max(usedWidth, place.x + place.w);
      usedHeight = std::max(usedHeight, place.y + place.h);
    }
    const double used = static_cast<double>(usedWidth) * usedHeight;
    if (best.empty() || packed > bestPacked || (packed == bestPacked && used < bestArea)) {
      best = std::move(places);
      bestPacked = packed;
      bestArea = used;
    }
  }
  return best;
}

// Takes what it has placed out of `pieces`.
nlohmann::json WritePage(std::vector<Piece>& pieces, const std::filesystem::path& file) {
  const std::vector<stbrp_rect> places = Pack(pieces);
  int width = 0, height = 0;
  for (const stbrp_rect& place : places) {
    if (!place.was_packed) continue;
    width = std::max(width, (place.x + place.w) * kCell);
    height = std::max(height, (place.y + place.h) * kCell);
  }
  if (width == 0) throw std::runtime_error(pieces.front().sprite->path + " is larger than a page");

  Bitmap page(width, height);
  nlohmann::json sprites;
  std::vector<Piece> left;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    Piece& piece = pieces[i];
    const stbrp_rect& place = places[i];
    if (!place.was_packed) {
      if (piece.isMask) throw std::runtime_error(file.string() + ": an atlas with masks must fit on one page");
      left.push_back(std::move(piece));
      continue;
    }
    Bitmap padded = piece.pixels.Crop({-kPadding, -kPadding, place.w * kCell, place.h * kCell});
    padded.Bleed();
    page.Paste(padded, place.x * kCell, place.y * kCell);
    nlohmann::json& entry = sprites[piece.sprite->path];
    entry.update(piece.sprite->facts);
    entry[piece.isMask ? "mask" : "texels"] = {place.x * kCell + kPadding, place.y * kCell + kPadding,
                                               piece.pixels.width, piece.pixels.height};
  }
  page.WritePng(file);
  pieces = std::move(left);
  return {{"file", file.filename()}, {"size", {width, height}}, {"sprites", sprites}};
}
}  // namespace

nlohmann::json WriteAtlas(const Atlas& atlas, const std::filesystem::path& folder) {
  std::vector<Piece> pieces;
  for (const BakedSprite* sprite : atlas.sprites) {
    pieces.push_back({sprite, false, sprite->ink});
    if (atlas.masks) pieces.push_back({sprite, true, sprite->ink.Mask()});
  }
  nlohmann::json pages = nlohmann::json::array();
  while (!pieces.empty()) {
    pages.push_back(WritePage(pieces, folder / (atlas.name + "-" + std::to_string(pages.size()) + ".png")));
  }
  return pages;
}
