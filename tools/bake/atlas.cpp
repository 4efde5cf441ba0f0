#include "atlas.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace {
constexpr int kLargestPage = 4096;
// A page is tried at this many widths, up to one as wide as a square of this much more than the sprites' area, each
// with both ways of placing.
constexpr int kWidthsTried = 24;
constexpr double kWidestSlack = 1.3;

// Sprites start on a grid of `cell` texels and repeat their edge `padding` texels around them. On a page with mipmaps
// that keeps the halving from mixing neighbours; on any page, it keeps filtering from it.
struct Grid {
  int cell;
  int padding;

  int CellsFor(int texels) const { return (texels + 2 * padding + cell - 1) / cell; }
};
constexpr Grid kHalvable{2, 2};
constexpr Grid kUnscaled{1, 1};

struct Piece {
  const BakedSprite* sprite;
  bool isMask;
  Bitmap pixels;
};

// Packs as many of the pieces as fit on the smallest page, trying widths from that of a square upward.
std::vector<stbrp_rect> Pack(const std::vector<Piece>& pieces, const Grid& grid) {
  std::vector<stbrp_rect> shapes;
  double area = 0;
  int widest = 0;
  for (const Piece& piece : pieces) {
    stbrp_rect& shape = shapes.emplace_back();
    shape.w = grid.CellsFor(piece.pixels.width);
    shape.h = grid.CellsFor(piece.pixels.height);
    area += shape.w * shape.h;
    widest = std::max(widest, shape.w);
  }
  const int most =
      std::min(std::max(widest, static_cast<int>(std::sqrt(area * kWidestSlack))), kLargestPage / grid.cell);
  const int least = std::min(std::max(widest, static_cast<int>(std::sqrt(area))), most);
  std::vector<stbrp_rect> best;
  std::size_t bestPacked = 0;
  double bestArea = 0;
  for (int tried = 0; tried < 2 * kWidthsTried; ++tried) {
    const int width = least + (most - least) * (tried / 2) / (kWidthsTried - 1);
    std::vector<stbrp_rect> places = shapes;
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, kLargestPage / grid.cell, nodes.data(), width);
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
nlohmann::json WritePage(std::vector<Piece>& pieces, const Grid& grid, const std::filesystem::path& file) {
  const std::vector<stbrp_rect> places = Pack(pieces, grid);
  int width = 0, height = 0;
  for (const stbrp_rect& place : places) {
    if (!place.was_packed) continue;
    width = std::max(width, (place.x + place.w) * grid.cell);
    height = std::max(height, (place.y + place.h) * grid.cell);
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
    Bitmap padded = piece.pixels.Crop({-grid.padding, -grid.padding, place.w * grid.cell, place.h * grid.cell});
    padded.Bleed();
    page.Paste(padded, place.x * grid.cell, place.y * grid.cell);
    nlohmann::json& entry = sprites[piece.sprite->path];
    entry.update(piece.sprite->facts);
    entry[piece.isMask ? "mask" : "texels"] = {place.x * grid.cell + grid.padding, place.y * grid.cell + grid.padding,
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
    nlohmann::json& page =
        pages.emplace_back(WritePage(pieces, atlas.mipmaps ? kHalvable : kUnscaled,
                                     folder / (atlas.name + "-" + std::to_string(pages.size()) + ".png")));
    if (atlas.mipmaps) page["mipmaps"] = true;
  }
  return pages;
}
