#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace runtime::display {
class Clip;
class Container;
class DisplayObject;
}  // namespace runtime::display
namespace customerGame::core {
class GameModule;
}

namespace customerGame::models {

class MenuTab;

// The tabbed menu along the bottom of every editor screen: its background,
// two endlessly marching pattern strips and one or two rows of tabs with
// dividers. It keeps the current section and sub-section, highlights their
// tabs and sounds the click for taps. Editor menus derive from it and add
// the strips, grids and panels of each section.
//
// Two styles, fixed at construction: one main row (main tabs on top, the
// current section's sub tabs along the bottom, rebuilt by the subclass on
// every section change), or two main rows that together form one set of
// sections and have no sub tabs.
//
// Positions are design units in the menu's own `clip`, origin at its top
// left. Make a menu with std::make_shared: a tab's press handler keeps the
// menu alive while it runs, so a section change may destroy the menu.
class HUD : public std::enable_shared_from_this<HUD> {
public:
    HUD(core::GameModule* gameObj, std::shared_ptr<runtime::display::Container> container,
        const std::vector<std::string>& sections, const std::vector<std::string>& bottomSections = {},
        bool bottomIsMainTabs = false);
    virtual ~HUD();
    HUD(const HUD&) = delete;
    HUD& operator=(const HUD&) = delete;

    void setupHUD();
    void setupTabRow(const std::vector<std::string>& names, bool isSubRow = false, bool isLowerMainRow = false,
                     int minimumCount = -1);
    void cleanupTabRow(bool top = false, bool bottom = false);
    void setupTabs(bool create = true);
    void updateMainTabs(const std::string& type);
    void updateSubTabs(const std::string& type);

    // The last two arguments are for subclasses; the base ignores them.
    virtual void setSection(const std::string& type, bool fromClick = false, bool fromEvent = false,
                            double forcedStartingIndex = -1);
    virtual void setSubSection(const std::string& type, bool fromClick = false);
    virtual void destroy();
    virtual void updateScreen();
    virtual void hideHUD();
    virtual void showHUD();

    void broadcastEvent(const std::string& type);

    // Lays the menu out again for the screen as it is now (after a resize):
    // against the visible bottom edge, across the visible width. When the
    // visible left edge or width has changed since the menu was laid out,
    // its tab rows are laid out again to fit, and a menu's strips and the
    // parts it keeps on the design frame follow (rebuildForNewEdges).
    void layoutHUD();
    bool isDestroyed() const;

    // The visible width of the screen in design units (the row layout's W).
    double visibleWidth() const;

    core::GameModule* gameObj = nullptr;
    std::shared_ptr<runtime::display::Container> container;
    std::shared_ptr<runtime::display::Container> clip;
    std::shared_ptr<runtime::display::Clip> bg;
    std::shared_ptr<runtime::display::Clip> topStrip;
    std::shared_ptr<runtime::display::Clip> bottomStrip;
    std::vector<std::string> sections;
    std::vector<std::string> bottomSections;
    bool bottomIsMainTabs = false;
    double menuHeight = 145;
    double maxTabWidth = 70;
    std::optional<std::string> currentSection;
    std::optional<std::string> currentSubSection;
    std::vector<std::shared_ptr<MenuTab>> topTabs;
    std::vector<std::shared_ptr<MenuTab>> bottomTabs;
    std::vector<std::shared_ptr<runtime::display::Clip>> topDividers;
    std::vector<std::shared_ptr<runtime::display::Clip>> bottomDividers;
    double topSpacerOffset = -3;
    double bottomSpacerOffset = -2;

protected:
    // After the visible left edge or width changed: lays the tab rows out
    // again across the new width. A menu with strips or with parts placed on
    // the design frame (in the menu's clip at minus the visible left edge)
    // adds to it: `leftShift` is how far such parts must move in the clip.
    virtual void rebuildForNewEdges(double leftShift);
    // Moves a part by `by` units along x (nothing for none).
    static void shiftX(const std::shared_ptr<runtime::display::DisplayObject>& part, double by);

private:
    void placeHUD();

    bool destroyed = false;
    // The visible left edge and width the menu was last laid out for.
    double builtLeft = 0;
    double builtWidth = 320;
};

}  // namespace customerGame::models
