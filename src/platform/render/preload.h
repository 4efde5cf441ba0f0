// Atlas pages that the running scene will want before long. They are decoded in the background and kept while the scene
// lasts, so that their first use costs no frame.
#pragma once

#include <string_view>
#include <vector>

struct Texture;

namespace Preload {

// The page that holds this sprite.
void PageOf(std::string_view sprite);
const std::vector<const Texture*>& Pages();
// At each scene change.
void Clear();

}  // namespace Preload
