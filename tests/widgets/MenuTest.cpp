/*
 * Checks a tabbed menu: how its rows are laid out, what a press on a tab does, how highlight and
 * tint follow the state, and how its background strips move. TestMenu stands in for a concrete
 * menu by rebuilding its sub row on each section change and counting the calls. makeMenu() opens
 * the first section, so a menu starts with one section call already counted. Tabs act on the
 * press, so pressTab() sends no release and tests that go on pressing send their own up().
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "customerGame/models/HUD.h"
#include "customerGame/models/MenuTab.h"
#include "runtime/display/Clip.h"

using customerGame::models::HUD;
using customerGame::models::MenuTab;

namespace {

using Names = std::vector<std::string>;

// A menu that rebuilds its sub row on every section change, as the editor
// menus do, and counts the calls.
class TestMenu : public HUD {
public:
    TestMenu(customerGame::core::GameModule* g, std::shared_ptr<runtime::display::Container> c, Names top,
             Names lower = {}, bool two = false)
        : HUD(g, std::move(c), top, lower, two) {}
    // The base call comes first so that the new section is current when the hook runs. A change of
    // section in a menu with a sub row thus leads to one setSubSection call, for the first sub
    // tab.
    void setSection(const std::string& type, bool fromClick, bool fromEvent, double index) override {
        HUD::setSection(type, fromClick, fromEvent, index);
        ++sectionCalls;
        if (onSection) onSection(type);
        // The hook may have destroyed the menu, so clip is tested only after it ran. With two main
        // rows the lower row holds main tabs and must not be replaced by sub tabs.
        if (!clip || bottomIsMainTabs) return;
        cleanupTabRow(false, true);
        setupTabRow(subTabs, true);
        // Runs after the new row exists; an empty row still gets a sub-section, named "none".
        setSubSection(subTabs.empty() ? "none" : subTabs.front());
    }
    void setSubSection(const std::string& type, bool fromClick = false) override {
        HUD::setSubSection(type, fromClick);
        ++subCalls;
    }
    Names subTabs{"hair_top", "hair_bangs"};
    std::function<void(const std::string&)> onSection;
    int sectionCalls = 0;
    int subCalls = 0;
};

class MenuTest : public widgets_test::WidgetFixture {
protected:
    std::shared_ptr<TestMenu> makeMenu(Names top, Names lower = {}, bool two = false) {
        auto menu = std::make_shared<TestMenu>(game.get(), game->gameStage, std::move(top), std::move(lower), two);
        // Done after construction, so the call reaches TestMenu's override; the hook is not set
        // yet and does not see it.
        menu->setSection(menu->sections.front(), false, false, -1);
        return menu;
    }
    // A press, and nothing else, on the middle of a tab (menu top at y 335).
    void pressTab(const MenuTab& tab) { down(tab.x + tab.width / 2, 335 + tab.clip->y() + 15); }
    static double tintRed(const MenuTab& tab) { return tab.icon->colorTransform().redMultiplier; }
};

TEST_F(MenuTest, RowsTakeTheirWidthFromTheVisibleWidthCappedAndCentred) {
    struct Case {
        double left, right;
        Names top, lower;
        double width, firstX, lowerX;
    };
    // Six tabs in 320 get 53 each, and the 2 units left over put the first at 1. Four tabs would
    // get 80 but are capped at 70, leaving 40 and a start at 20; three capped tabs start at (320 -
    // 210) / 2 = 55. In the last case the visible width is 360, so the start is 40, counted from
    // the clip's left edge at -20.
    const std::vector<Case> cases{
        {0, 320, {"body", "colors", "hair", "mouth", "eyes", "finish"}, {}, 53, 1, 0},
        {0, 320, {"back", "moveperson", "bg", "finish"}, {}, 70, 20, 0},
        {0, 320, {"back", "info", "hometown", "finish"}, {"occupation", "loves", "hates"}, 70, 20, 55},
        {-20, 340, {"back", "moveperson", "bg", "finish"}, {}, 70, 40, 0},
    };
    for (const auto& c : cases) {
        game->OFFSCREEN_LEFT = c.left;
        game->OFFSCREEN_RIGHT = c.right;
        auto menu = makeMenu(c.top, c.lower, !c.lower.empty());
        ASSERT_EQ(menu->topTabs.size(), c.top.size());
        for (std::size_t i = 0; i < c.top.size(); ++i) {
            EXPECT_EQ(menu->topTabs[i]->width, c.width);
            EXPECT_EQ(menu->topTabs[i]->x, c.firstX + c.width * i);
        }
        // One divider stands on each side of every tab, with neighbours sharing theirs, hence one
        // more than there are tabs.
        EXPECT_EQ(menu->topDividers.size(), c.top.size() + 1);
        EXPECT_EQ(menu->topDividers.front()->x(), c.firstX - 3);
        if (!c.lower.empty()) {
            ASSERT_EQ(menu->bottomTabs.size(), c.lower.size());
            EXPECT_EQ(menu->bottomTabs[0]->width, 70);
            EXPECT_EQ(menu->bottomTabs[0]->x, c.lowerX);
            EXPECT_EQ(menu->bottomDividers.front()->scaleY(), -1);
            EXPECT_EQ(menu->bottomDividers.front()->y(), 147);
        }
        EXPECT_EQ(menu->clip->x(), c.left);
        EXPECT_EQ(menu->clip->y(), 480 - 145);
        menu->destroy();
    }
}

TEST_F(MenuTest, TabsActOnThePressAndOnlyTapsSound) {
    auto menu = makeMenu({"body", "colors", "hair"});
    EXPECT_EQ(sounds->plays, 0) << "sections opened by code are silent";

    pressTab(*menu->topTabs[0]);  // the current section
    // The single call is the one from makeMenu(); pressing the current main tab adds none.
    EXPECT_EQ(menu->sectionCalls, 1);
    EXPECT_EQ(sounds->plays, 0);
    up(0, 0);

    pressTab(*menu->topTabs[2]);
    EXPECT_EQ(menu->currentSection, "hair") << "changed on the press, before any release";
    EXPECT_EQ(sounds->plays, 1);
    up(0, 0);

    // Read after the section change, which has already run a sub-section itself.
    const auto subCalls = menu->subCalls;
    pressTab(*menu->bottomTabs[0]);  // the current sub tab runs again, with its click
    EXPECT_EQ(menu->subCalls, subCalls + 1);
    EXPECT_EQ(menu->currentSubSection, "hair_top");
    EXPECT_EQ(sounds->plays, 2);
    up(0, 0);
    menu->destroy();
}

TEST_F(MenuTest, HighlightAndTintsFollowSelectionAndDisabling) {
    auto menu = makeMenu({"body", "colors", "hair"});
    auto& hair = *menu->topTabs[2];
    auto& body = *menu->topTabs[0];
    EXPECT_TRUE(body.activeHolder->visible());
    EXPECT_NEAR(tintRed(body), 0xEF / 255.0, 1e-9);
    EXPECT_TRUE(hair.activeParts.empty()) << "highlight parts are made on first selection";
    EXPECT_EQ(menu->bottomTabs[0]->activeParts.size(), 3u);
    EXPECT_NEAR(tintRed(*menu->bottomTabs[0]), 0xCB / 255.0, 1e-9);

    hair.enableTab();  // not disabled: nothing changes
    EXPECT_EQ(countLines("[ENABLE TAB"), 0);
    hair.disableTab();
    hair.disableTab();  // the look is applied again
    EXPECT_EQ(countLines("[DISABLE TAB: hair]"), 2);
    EXPECT_EQ(hair.icon->asClip()->currentFrame(), 2);
    // The tint tells the states apart: 0xEF when a main tab is selected, 0xCB when a sub tab is,
    // 0xB8 when disabled, and a plain 1 otherwise.
    EXPECT_NEAR(tintRed(hair), 0xB8 / 255.0, 1e-9);

    pressTab(hair);
    up(0, 0);
    EXPECT_EQ(menu->currentSection, "body");
    EXPECT_EQ(countLines("Clicked Tab for hair, but it's disabled!"), 1);
    EXPECT_EQ(sounds->plays, 0);

    menu->updateMainTabs("hair");  // selection ignores the flag
    EXPECT_TRUE(hair.activeHolder->visible());
    EXPECT_NEAR(tintRed(hair), 0xEF / 255.0, 1e-9);
    // Losing the selection must bring back the disabled tint, not the plain one, because the flag
    // is still set.
    menu->updateMainTabs("body");
    EXPECT_NEAR(tintRed(hair), 0xB8 / 255.0, 1e-9);
    EXPECT_FALSE(hair.activeHolder->visible());

    hair.enableTab();
    EXPECT_EQ(hair.icon->asClip()->currentFrame(), 1);
    EXPECT_EQ(tintRed(hair), 1);
    EXPECT_FALSE(hair.activeHolder->visible());
    menu->destroy();
}

TEST_F(MenuTest, ASectionChangeMayDestroyTheMenuFromInsideTheTabPress) {
    auto menu = makeMenu({"body", "finish"});
    std::weak_ptr<TestMenu> watch = menu;
    // The hook lives inside the menu it frees, and setSection still reads clip afterwards. This
    // works because the press handler keeps the menu alive until it returns.
    menu->onSection = [&](const std::string& type) {
        if (type != "finish") return;
        menu->destroy();
        menu.reset();
    };
    // pressTab() reads the tab's place before it sends the press; after that this reference must
    // not be used.
    const auto& finish = *watch.lock()->topTabs[1];
    pressTab(finish);
    EXPECT_EQ(menu, nullptr);
    EXPECT_TRUE(watch.expired()) << "freed once the press handler returned";
    EXPECT_EQ(game->gameStage->numChildren(), 0);
    up(0, 0);
}

TEST_F(MenuTest, TwoMainRowsHighlightOneTabAcrossBothRows) {
    auto menu = makeMenu({"back", "info", "hometown", "finish"}, {"occupation", "loves", "hates"}, true);
    // The highlight has to leave the upper row, where "back" was lit, when a lower tab is chosen.
    menu->setSection("loves", false, false, -1);
    int lit = 0;
    for (const auto* row : {&menu->topTabs, &menu->bottomTabs}) {
        for (const auto& tab : *row) lit += tab->activeHolder->visible() ? 1 : 0;
    }
    EXPECT_EQ(lit, 1);
    EXPECT_TRUE(menu->bottomTabs[1]->activeHolder->visible());
    EXPECT_EQ(menu->bottomTabs[1]->activeParts.front()->y(), 0) << "the lit face starts at the row, below the content";

    menu->setSubSection("loves");
    // "info" is also the name of an upper tab, so matching sub-sections by name would light it
    // here.
    menu->setSubSection("info");
    lit = 0;
    for (const auto& tab : menu->topTabs) lit += tab->activeHolder->visible() ? 1 : 0;
    EXPECT_EQ(lit, 0) << "sub-sections highlight nothing in this style";
    menu->destroy();
}

TEST_F(MenuTest, PatternsMarchEndlesslyAndMissingIconsAreLogged) {
    auto menu = makeMenu({"body", "no_such_tab"});
    EXPECT_TRUE(hasError("Could not find icon for no_such_tab"));
    EXPECT_EQ(menu->topTabs[1]->icon->numChildren(), 0);
    std::vector<double> top, bottom;
    // Both strips move 1 unit a frame and jump back on reaching -20. The upper one runs from -28
    // to -21, a round of 8 frames, and the lower from -35 to -21, a round of 15, so 16 frames show
    // both wrapping.
    for (int i = 0; i < 16; ++i) {
        menu->updateScreen();
        top.push_back(menu->topStrip->x());
        bottom.push_back(menu->bottomStrip->x());
    }
    EXPECT_EQ(top[0], -27);
    EXPECT_EQ(top[6], -21);
    EXPECT_EQ(top[7], -28);
    EXPECT_EQ(top[15], -28);
    EXPECT_EQ(bottom[13], -21);
    EXPECT_EQ(bottom[14], -35);

    menu->hideHUD();
    EXPECT_FALSE(menu->clip->visible());
    // Hiding also has to switch off input to the children, and showing has to restore it.
    EXPECT_FALSE(menu->clip->mouseChildren());
    menu->showHUD();
    EXPECT_TRUE(menu->clip->mouseChildren());
    menu->destroy();
    EXPECT_EQ(game->gameStage->numChildren(), 0);
}

}  // namespace
