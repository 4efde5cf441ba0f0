// The wording of a template, in the player's language.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace kit {

// A row of the list at that path of the text table's "ui" section.
std::string Words(std::string_view path, int row = 0);

template <class Row>
  requires std::is_enum_v<Row>
std::string Words(std::string_view path, Row row) {
  return Words(path, static_cast<int>(row));
}

}  // namespace kit
