/*
 * Looks up sprites by path and lists the texture of each one found, repeats included, until Clear
 * empties the list.
 */
#include "platform/render/preload.h"

#include "platform/render/sprite.h"

namespace Preload {
namespace {
std::vector<const Texture*> g_pages;
}

void PageOf(std::string_view sprite) {
  if (const Sprite* found = Sprites::Load(sprite)) g_pages.push_back(found->texture);
}

const std::vector<const Texture*>& Pages() { return g_pages; }
void Clear() { g_pages.clear(); }

}  // namespace Preload
