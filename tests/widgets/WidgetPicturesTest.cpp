/*
 * Builds menus, strips and a grid on the headless stage, brings each to a chosen state and saves a
 * screenshot of it. Each scene is destroyed before the next one is built, because they share one
 * game stage. The images are meant for the eye; the only automatic check, at the end, is that
 * every file has more than 1000 bytes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "TestChoosers.h"
#include "WidgetFixture.h"
#include "customerGame/models/HUD.h"
#include "customerGame/models/MenuTab.h"
#include "runtime/display/Graphics.h"
#include "runtime/platform/Fonts.h"

using customerGame::models::HUD;
using widgets_test::numbers;
using widgets_test::TestGrid;
using widgets_test::TestStrip;

namespace {

// Pictures of the widgets as a user sees them, written beside the test
// binary for a person to look at: a menu in each row style with a strip
// mid-scroll, and a titled grid mid-scroll.
class WidgetPictures : public widgets_test::WidgetFixture {
protected:
    // The base SetUp comes first because it creates gameStage. The backdrop is added before any
    // widget, so it lies behind them all.
    void SetUp() override {
        WidgetFixture::SetUp();
        runtime::platform::Fonts::registerAliases();
        auto backdrop = std::make_shared<runtime::display::Container>();
        backdrop->graphics().beginFill(0xFCE9D2);
        backdrop->graphics().drawRect(0, 0, 320, 480);
        backdrop->graphics().endFill();
        game->gameStage->addChild(backdrop);
    }
    std::filesystem::path shot(const std::string& name) {
        // The folder is created when needed; one that already exists is no error, so each shot can
        // ask again.
        const auto dir = std::filesystem::path(MW_BINARY_DIR) / "tests" / "widgets";
        std::filesystem::create_directories(dir);
        const auto file = dir / name;
        backend.writeScreenshot(file);
        return file;
    }
};

// A menu that rebuilds its sub row from subTabs whenever a section is set. Fill subTabs before
// calling setSection, because the override reads it during that call.
class SubRowMenu : public HUD {
public:
    using HUD::HUD;
    void setSection(const std::string& type, bool fromClick, bool fromEvent, double index) override {
        HUD::setSection(type, fromClick, fromEvent, index);
        // With the main tabs in the bottom row, the sub row is left alone and no sub section is
        // chosen here.
        if (bottomIsMainTabs) return;
        cleanupTabRow(false, true);
        setupTabRow(subTabs, true);
        // The first sub tab is opened at once. Calling front() on an empty vector is undefined, so
        // an empty list passes "none" instead.
        setSubSection(subTabs.empty() ? "none" : subTabs.front());
    }
    std::vector<std::string> subTabs;
};

TEST_F(WidgetPictures, MenusStripAndGrid) {
    std::vector<std::filesystem::path> files;

    // One main row with sub tabs, a disabled sub tab and a strip mid-scroll.
    auto body = std::make_shared<SubRowMenu>(
        game.get(), game->gameStage, std::vector<std::string>{"body", "colors", "hair", "mouth", "eyes", "finish"});
    body->subTabs = {"color_skin", "color_hair", "freckles"};
    body->setSection("colors", false, false, -1);
    body->bottomTabs[2]->disableTab();
    auto strip = customerGame::models::ScrollingSet::create<TestStrip>(game.get(), body->clip, numbers(40), 3);
    strip->badges = true;
    // badges is read only inside updatePanel, so setting it shows nothing until each slot is
    // refreshed.
    for (int k = 0; k < static_cast<int>(strip->thumbs.size()); ++k) strip->updatePanel(k);
    // Moves the holder by 30 units by hand, then lets the strip catch up, which gives a mid-scroll
    // picture without a drag.
    strip->holder->setX(strip->holder->x() + 30);
    strip->updateScrolling(true);
    body->updateScreen();
    files.push_back(shot("menu_main_and_sub_rows.png"));
    // The strip was created in the menu's clip, so it goes first; the menu itself is used again
    // below.
    strip->destroy();

    // One row only: a section without sub tabs, showing a panel-less strip.
    body->subTabs = {};
    // subTabs is now empty, so this call ends in setSubSection("none").
    body->setSection("mouth", false, false, -1);
    auto mouths = customerGame::models::ScrollingSet::create<TestStrip>(game.get(), body->clip, numbers(12), 0);
    files.push_back(shot("menu_one_row.png"));
    mouths->destroy();
    body->destroy();

    // The scene menu: one main row, five sub tabs, a strip scrolled by a drag.
    auto scene = std::make_shared<SubRowMenu>(
        game.get(), game->gameStage,
        std::vector<std::string>{"back", "moveperson", "addperson", "talk", "bg", "finish"});
    scene->subTabs = {"selecttavi", "pose", "emote", "clothes", "props"};
    scene->setSection("moveperson", false, false, -1);
    scene->setSubSection("pose");
    auto poses = customerGame::models::ScrollingSet::create<TestStrip>(game.get(), scene->clip, numbers(200), 0);
    down(300, 335 + 60);
    // Six moves of 25 units go from x = 275 down to x = 150, where the pointer is then released. A
    // tick and an update after each move let the strip follow the drag step by step.
    for (int i = 1; i <= 6; ++i) {
        move(300 - 25.0 * i, 335 + 60);
        backend.runTicks(1);
        poses->updateScreen();
    }
    up(150, 335 + 60);
    // Eight more frames after the release let the strip and the menu settle before the shot.
    for (int i = 0; i < 8; ++i) {
        backend.runTicks(1);
        poses->updateScreen();
        scene->updateScreen();
    }
    files.push_back(shot("menu_scene_strip.png"));
    poses->destroy();
    scene->destroy();

    // Two main rows (the clothes menu), with a disabled tab.
    auto clothes = std::make_shared<SubRowMenu>(
        game.get(), game->gameStage, std::vector<std::string>{"shirt", "pants", "jacket", "shoes", "hat", "finish"},
        std::vector<std::string>{"acca", "accb", "accc", "accd", "bookmarked"}, true);
    clothes->setSection("accd", false, false, -1);
    clothes->topTabs[3]->disableTab();
    auto garments = customerGame::models::ScrollingSet::create<TestStrip>(game.get(), clothes->clip, numbers(25), 1);
    files.push_back(shot("menu_two_rows.png"));
    garments->destroy();
    clothes->destroy();

    // A titled grid, mid-coast.
    auto area = std::make_shared<runtime::display::Container>();
    game->gameStage->addChild(area);
    auto grid = customerGame::models::ScrollingTileSet::create<TestGrid>(game.get(), area, numbers(400), 10, 480, true,
                                                                        std::string("Outside"));
    // Sets the speed directly instead of dragging; five updates later the picture is taken.
    grid->scrollSpeed = 12;
    for (int i = 0; i < 5; ++i) {
        backend.runTicks(1);
        grid->updateScreen();
    }
    files.push_back(shot("grid_mid_scroll.png"));
    grid->destroy();

    // Checking after all the shots means that one small file does not keep the other pictures from
    // being written. The path is printed to show which one failed.
    for (const auto& file : files) EXPECT_GT(std::filesystem::file_size(file), 1000u) << file;
}

}  // namespace
