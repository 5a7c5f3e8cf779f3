#pragma once

#include <string>

namespace customerGame::screens {

// What the Tavi editor asks of each of its two bottom menus (the body menu
// and the clothes menu). The menus are tabbed menus (models::HUD) that also
// implement this; the names and signatures match the tabbed menu's, so one
// override serves both. The body-only and clothes-only operations do
// nothing unless the menu has them.
class CharacterEditorMenu {
public:
    virtual ~CharacterEditorMenu() = default;

    virtual void showHUD() = 0;
    virtual void hideHUD() = 0;
    virtual void updateScreen() = 0;
    virtual void setSection(const std::string& type, bool fromClick = false, bool fromEvent = false,
                            double forcedStartingIndex = -1) = 0;
    // Lays the menu out again for the screen as it is now (after a resize).
    virtual void layoutMenu() {}
    // The section on view ("" before the first).
    virtual std::string currentSectionName() const = 0;
    virtual void destroy() = 0;

    // Body menu.
    virtual void enableSubSection(const std::string& /*type*/) {}
    virtual void disableSubSection(const std::string& /*type*/) {}
    virtual void getAvailableHair() {}

    // Clothes menu.
    virtual void setFilter(const std::string& /*which*/, const std::string& /*key*/) {}
    virtual void showBookmarkPanel(const std::string& /*bookmarkID*/) {}
    // Takes the open outfit panel away; with cancel, an applied outfit that
    // was not confirmed is undone first.
    virtual void removeBookmarkPanel(bool /*cancel*/ = false) {}
    virtual void disableSaveOutfit() {}
};

}  // namespace customerGame::screens
