/*
 * Builds the shared set of editor parts on first use and returns it by reference, so a factory
 * swapped there affects later lookups.
 */
#include "customerGame/screens/CharacterEditorParts.h"

#include "customerGame/screens/CharacterEditorMenus.h"

namespace customerGame::screens {

CharacterEditorParts& CharacterEditorParts::installed() {
    static CharacterEditorParts parts{CharacterEditorMenus::bodyMenu(), CharacterEditorMenus::clothesMenu(),
                                      CharacterEditorMenus::colorOverlay(), CharacterEditorMenus::filterGrid()};
    return parts;
}

}  // namespace customerGame::screens
