#pragma once

#include <string>

namespace customerGame::screens {

// What the Tavi editor asks of its colour overlay: the colour channels of
// the worn tinting item in clothes mode.
class CharacterEditorColorPanel {
public:
    virtual ~CharacterEditorColorPanel() = default;

    // Shows the channels of the item; with pulse, a pulsing hint on the
    // first colour button.
    virtual void showColorPanel(const std::string& sku, bool pulse) = 0;
    virtual void hideColorPanel() = 0;
    virtual void removeColorPalette() = 0;
    virtual void updateScreen() = 0;
    // Lays the overlay out again for the screen as it is now (after a resize).
    virtual void layoutPanel() {}
    virtual void destroy() = 0;
};

}  // namespace customerGame::screens
