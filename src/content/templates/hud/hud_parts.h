// The pieces that the heads-up display and its dialogs are put together from.
#pragma once

#include "content/templates/kit/kit.h"
#include "ui/ui_text_mapping.h"

class CelebrationOverlay;
class TextEmitter;
class UIManager;

namespace hud {

// Makes it a label that can be refreshed when the language changes.
inline void Localise(Text& label, std::string path, int index) {
  label.Object().Add<UITextMapping>(&label, std::move(path), index);
}

// `area` is the safe part of the screen.
void AddTopBar(SceneObject& area, UIManager& ui, TextEmitter& emitter, bool isMainCamp);
void AddMenus(SceneObject& area, UIManager& ui);
void AddWorkerColumn(SceneObject& area, UIManager& ui);
void AddObjectMenu(SceneObject& canvas, UIManager& ui);
void AddNotices(SceneObject& overlay, UIManager& ui);
void AddExplainBubble(SceneObject& overlay);
void AddEffects(SceneObject& root, TextEmitter& emitter);
void AddPromotion();

// Makes `root` a celebration: the shade, the turning rays and a board of that size with its title, all folded away.
// The title is entry 0 of that "ui" path. Gives the frame, to which the caller adds what is being celebrated.
SceneObject& Celebration(SceneObject& root, CelebrationOverlay& overlay, std::string titlePath, Vec2 size);

}  // namespace hud
