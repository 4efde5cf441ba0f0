// The few lines whose Korean wording is fixed. Every other language takes them from its table.
#pragma once

#include <string>
#include <string_view>

#include "core/text_manager.h"

inline std::string KoreanOrUIText(std::string_view korean, std::string_view type, int index) {
  const TextManager& texts = TextManager::instance();
  return texts.CurrentLanguage() == Language::Korean ? std::string(korean) : texts.GetUIText(type, index);
}
