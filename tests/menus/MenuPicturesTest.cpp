/*
 * Draws the clothes and body menus in several states and saves a picture of each for a person to
 * judge; nothing is compared here, so a wrong picture does not fail a test. The fixture sets up
 * the managers and a plain backdrop, and each test then moves one menu from state to state, taking
 * a shot after each change. The shots share one stage, so whatever is still open shows up in the
 * next picture.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "../strips/ClothingArtStandIn.h"
#include "../strips/StripsFixture.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/data/WorkerData.h"
#include "customerGame/managers/BookmarkManager.h"
#include "customerGame/managers/TaviManager.h"
#include "customerGame/models/BodyHUD.h"
#include "customerGame/models/ClothesHUD.h"
#include "customerGame/models/ColorOverlay.h"
#include "runtime/display/Graphics.h"
#include "runtime/platform/Fonts.h"

namespace {

// Pictures of the Tavi editor's menus as a user sees them, written beside
// the test binary for a person to look at. Garments without art yet are
// plain stand-in pieces.
class MenuPictures : public strips_test::StripsFixture {
protected:
    // The backdrop is added to the stage before a test builds its menu, so the menu is drawn over
    // it.
    void SetUp() override {
        StripsFixture::SetUp();
        runtime::platform::Fonts::registerAliases();
        game->OFFSCREEN_TOP = 0;
        game->OFFSCREEN_BOTTOM = 480;
        game->gameOverlay = std::make_shared<runtime::display::Container>();
        game->resizerClip->addChild(game->gameOverlay);
        game->clothingData = std::make_shared<customerGame::data::ClothingData>(game.get());
        game->taviManager = std::make_shared<customerGame::managers::TaviManager>(game.get());
        game->bookmarkManager = std::make_shared<customerGame::managers::BookmarkManager>(game.get());
        auto backdrop = std::make_shared<runtime::display::Container>();
        backdrop->graphics().beginFill(0xCFE8F5);
        backdrop->graphics().drawRect(0, 0, 320, 480);
        backdrop->graphics().endFill();
        game->gameStage->addChild(backdrop);
    }
    // An existing folder is fine here, and a picture of the same name from an earlier run is meant
    // to be replaced.
    void shot(const std::string& name) {
        const auto dir = std::filesystem::path(MW_BINARY_DIR) / "tests" / "menus";
        std::filesystem::create_directories(dir);
        backend.writeScreenshot(dir / name);
    }
    customerGame::data::WorkerData record;
    strips_test::ClothingArtStandIn art;
};

TEST_F(MenuPictures, ClothesMenuWithColourOverlayAndPalette) {
    using namespace customerGame::models;
    std::shared_ptr<ClothesHUD> menu;
    art.run([&] {
        // The body can be run more than once, so a menu from an earlier run is taken off the stage
        // before a new one is built. Otherwise two menus would lie on top of each other.
        if (menu) menu->destroy();
        menu = std::make_shared<ClothesHUD>(game.get(), game->gameStage, &record);
    });
    auto overlay = std::make_unique<ColorOverlay>(game.get(), game->gameStage, &record);
    art.run([&] { overlay->showColorPanel(record.shirt, true); });
    shot("menu_clothes_shirt.png");
    art.run([&] { menu->setFilter("clothes", "tees"); });
    // The palette for channel 1 is opened directly, without a press on its button.
    art.run([&] { overlay->showColorPalette(1, record.shirt); });
    // The palette starts off screen and needs nine frames to slide in, so twelve show it at rest.
    for (int f = 0; f < 12; ++f) overlay->updateScreen();
    shot("menu_clothes_palette.png");
    // Closed before the section changes, or the palette would cover the outfit panel in the next
    // picture.
    overlay->removeColorPalette();
    art.run([&] { menu->setSection("bookmarked", true); });
    menu->showBookmarkPanel("1");
    shot("menu_clothes_outfit_panel.png");
    overlay->destroy();
    menu->destroy();
}

TEST_F(MenuPictures, BodyMenuPanels) {
    using namespace customerGame::models;
    std::shared_ptr<BodyHUD> menu;
    // Rebuilt in the same way as the clothes menu, with an earlier one destroyed first.
    art.run([&] {
        if (menu) menu->destroy();
        menu = std::make_shared<BodyHUD>(game.get(), game->gameStage, &record);
    });
    shot("menu_body_sliders.png");
    art.run([&] { menu->setSection("mouth", true); });
    shot("menu_body_mouth.png");
    art.run([&] { menu->setSection("eyes", true); });
    shot("menu_body_eyes.png");
    art.run([&] { menu->setSection("colors", true); });
    shot("menu_body_colors.png");
    menu->destroy();
}

}  // namespace
