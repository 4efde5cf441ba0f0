/*
 * Fetches interface wording by path and row from the shared text manager.
 */
#include "content/templates/kit/words.h"

#include "core/text_manager.h"

std::string kit::Words(std::string_view path, int row) { return TextManager::instance().GetUIText(path, row); }
