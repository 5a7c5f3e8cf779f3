#include <gtest/gtest.h>

#include <filesystem>

#include "StripsFixture.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/data/PropData.h"
#include "customerGame/models/ExternalClip.h"
#include "customerGame/models/ScrollingBGSet.h"
#include "customerGame/models/ScrollingBGTileSet.h"
#include "customerGame/models/ScrollingBubbleStyleSet.h"
#include "customerGame/models/ScrollingBubbleTailSet.h"
#include "customerGame/models/ScrollingCharacterSet.h"
#include "customerGame/models/ScrollingFilterTileSet.h"
#include "customerGame/models/ScrollingFontSet.h"
#include "customerGame/models/ScrollingSceneTileSet.h"
#include "customerGame/models/ScrollingTaviTileSet.h"
#include "runtime/display/Graphics.h"
#include "runtime/platform/Fonts.h"

using customerGame::models::ScrollingSet;
using customerGame::models::ScrollingTileSet;

namespace {

// Pictures of the concrete strips and grids as a user sees them, written
// beside the test binary for a person to look at.
class StripPictures : public strips_test::StripsFixture {
protected:
    void SetUp() override {
        StripsFixture::SetUp();
        runtime::platform::Fonts::registerAliases();
        customerGame::models::ExternalClip::setRoots(MW_SOURCE_ASSETS_DIR, nullptr);
        auto backdrop = std::make_shared<runtime::display::Container>();
        backdrop->graphics().beginFill(0xFCE9D2);
        backdrop->graphics().drawRect(0, 0, 320, 480);
        backdrop->graphics().endFill();
        game->gameStage->addChild(backdrop);
    }
    void shot(const std::string& name) {
        const auto dir = std::filesystem::path(MW_BINARY_DIR) / "tests" / "strips";
        std::filesystem::create_directories(dir);
        backend.writeScreenshot(dir / name);
    }
    // A strip row at y: the band is drawn 35 below its container's origin.
    std::shared_ptr<runtime::display::Container> row(double y) {
        auto holder = std::make_shared<runtime::display::Container>();
        holder->setY(y);
        game->gameStage->addChild(holder);
        return holder;
    }
    void settle() {
        for (int turn = 0; turn < 100; ++turn) {
            backend.loop().runOnce();
            backend.clock().advance(5);
        }
    }
};

TEST_F(StripPictures, StripsOfBubblesFontsAndCategories) {
    auto kinds = ScrollingSet::create<customerGame::models::ScrollingBubbleStyleSet>(
        game.get(), row(-30), list({1, 2, 3, 4, 5, 6, 7, 8, 9}), 1);
    auto tails = ScrollingSet::create<customerGame::models::ScrollingBubbleTailSet>(
        game.get(), row(50), list({1, 2, 3, 4, 5, 6, 7, 8, 9}), 2, 1);
    auto captions = ScrollingSet::create<customerGame::models::ScrollingBubbleTailSet>(
        game.get(), row(130), list({1, 2, 3, 4}), 0, 6);
    const auto& fontNames = game->gameData->getFonts();
    auto fonts = ScrollingSet::create<customerGame::models::ScrollingFontSet>(
        game.get(), row(210), std::make_shared<strips_test::Items>(fontNames.begin(), fontNames.end()), 0);
    const auto categories = game->gameData->getBackgroundCategories();
    auto bgs = ScrollingSet::create<customerGame::models::ScrollingBGSet>(
        game.get(), row(290), std::make_shared<strips_test::Items>(categories.begin(), categories.end()), 0);
    const auto figures = game->gameData->getCharacterCategories();
    auto people = ScrollingSet::create<customerGame::models::ScrollingCharacterSet>(
        game.get(), row(370), std::make_shared<strips_test::Items>(figures.begin(), figures.end()), 0);
    shot("strips_bubbles_fonts_categories.png");
    for (auto* strip : {static_cast<ScrollingSet*>(kinds.get()), static_cast<ScrollingSet*>(tails.get()),
                        static_cast<ScrollingSet*>(captions.get()), static_cast<ScrollingSet*>(fonts.get()),
                        static_cast<ScrollingSet*>(bgs.get()), static_cast<ScrollingSet*>(people.get())}) {
        strip->destroy();
    }
}

TEST_F(StripPictures, FilterBackgroundAndSceneGrids) {
    const auto keys = customerGame::data::PropData::getFilters();
    auto grid = ScrollingTileSet::create<customerGame::models::ScrollingFilterTileSet>(
        game.get(), game->gameStage, std::make_shared<strips_test::Items>(keys.begin(), keys.end()), 3, 480, true,
        std::string("Choose a Prop Type:"), true);
    shot("grid_prop_filters.png");
    grid->destroy();

    auto hats = std::make_shared<strips_test::Items>();
    for (const auto& key : customerGame::data::ClothingData::getFilters("hat")) hats->emplace_back(key);
    grid = ScrollingTileSet::create<customerGame::models::ScrollingFilterTileSet>(
        game.get(), game->gameStage, hats, 0, 480, true, std::string("Choose Item Type:"));
    shot("grid_hat_filters.png");
    grid->destroy();

    const auto inside = game->gameData->getBackgroundsAvailable("inside");
    auto bgs = ScrollingTileSet::create<customerGame::models::ScrollingBGTileSet>(
        game.get(), game->gameStage, std::make_shared<strips_test::Items>(inside.begin(), inside.end()), 1, 480, true,
        std::string("Choose a Background:"));
    settle();
    shot("grid_backgrounds.png");
    bgs->destroy();

    auto scenes = ScrollingTileSet::create<customerGame::models::ScrollingSceneTileSet>(
        game.get(), game->gameStage, list({"new", 0, 1}), -1, 480);
    settle();
    shot("grid_scenes.png");
    scenes->destroy();

    const auto ids = game->gameData->getCustomers(game->gameData->customerPacks.front().key);
    auto people = ScrollingTileSet::create<customerGame::models::ScrollingTaviTileSet>(
        game.get(), game->gameStage, std::make_shared<strips_test::Items>(ids.begin(), ids.end()), -1, 480, true,
        std::string("Add a Customer to your Scene:"), true);
    shot("grid_customers.png");
    people->destroy();
}

}  // namespace
