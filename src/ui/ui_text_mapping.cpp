/*
 * Looks the label's text up by its type and index.
 */
#include "ui/ui_text_mapping.h"

#include "core/text_manager.h"
#include "platform/widgets/text.h"

void UITextMapping::TextMapping() { text->text = TextManager::instance().GetUIText(type, index); }
