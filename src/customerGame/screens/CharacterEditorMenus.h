#pragma once

#include "customerGame/screens/CharacterEditorParts.h"

namespace customerGame::screens {

// The Tavi editor's real parts: the body menu, the clothes menu, the colour
// overlay and the clothing filter grid, each behind the editor's seam.
class CharacterEditorMenus {
public:
    CharacterEditorMenus() = delete;

    static CharacterEditorParts::MenuFactory bodyMenu();
    static CharacterEditorParts::MenuFactory clothesMenu();
    static CharacterEditorParts::ColorPanelFactory colorOverlay();
    static CharacterEditorParts::FilterGridFactory filterGrid();
};

}  // namespace customerGame::screens
