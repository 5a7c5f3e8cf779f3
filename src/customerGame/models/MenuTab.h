#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace runtime::display {
class Clip;
class Container;
class DisplayObject;
}  // namespace runtime::display
namespace runtime::events {
class Event;
}

namespace customerGame::models {

class HUD;

// One tab of a HUD: an invisible hit area the width of the tab, the
// highlight parts (made the first time the tab is selected) and the icon
// `icon_<type>`, whose optional second frame is its disabled look. The whole
// tab is one press target, and it acts on the press, not on the release.
class MenuTab : public std::enable_shared_from_this<MenuTab> {
public:
    static constexpr std::uint32_t COLOR_RED = 0xCB4306;
    static constexpr std::uint32_t COLOR_ORANGE = 0xEF830E;
    static constexpr std::uint32_t COLOR_RED_DISABLED = 0x99340D;
    static constexpr std::uint32_t COLOR_ORANGE_DISABLED = 0xB84F04;

    MenuTab(std::string type, HUD* hud, double width, double x, bool isSubMenu = false, bool isMainBottom = false);
    ~MenuTab();
    MenuTab(const MenuTab&) = delete;
    MenuTab& operator=(const MenuTab&) = delete;

    void setupTab();
    void clickTab(runtime::events::Event& event);
    void selectTab();
    void deselectTab();
    void enableTab();
    void disableTab();
    // -1 clears the icon's colour transform; a colour multiplies its channels.
    void tintIcon(std::int64_t color);
    void destroy();

    HUD* hud = nullptr;
    std::shared_ptr<runtime::display::Container> clip;
    std::shared_ptr<runtime::display::Clip> bg;
    double targetWidth = 0;
    bool isSubMenu = false;
    bool isMainBottom = false;
    std::string type;
    std::shared_ptr<runtime::display::Container> activeHolder;
    std::vector<std::shared_ptr<runtime::display::Clip>> activeParts;
    std::shared_ptr<runtime::display::Container> icon;
    double width = 0;
    double x = 0;
    bool isDisabled = false;
};

}  // namespace customerGame::models
