/*
 * Checks the filter, Tavi and scene grids: what their tiles show, where they open and what a tap
 * sends. The tests build a grid on the game stage, read its thumbs and panelIndexes, tap through
 * the fixture's tapTileItem and then read the sent list, which keeps growing within a test. A grid
 * is destroyed before the next one is made. The scene test also writes its own picture files and
 * drives the backend's loop and clock by hand to let them load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "StripsFixture.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/data/PropData.h"
#include "customerGame/managers/SceneManager.h"
#include "customerGame/models/ExternalClip.h"
#include "customerGame/models/ScrollingFilterTileSet.h"
#include "customerGame/models/ScrollingSceneTileSet.h"
#include "customerGame/models/ScrollingTaviTileSet.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/display/TextField.h"
#include "runtime/io/PixelBufferCodec.h"
#include "runtime/io/StorageDirectory.h"

using customerGame::models::ExternalClip;
using customerGame::models::ScrollingTileSet;

namespace {

class Grids : public strips_test::StripsFixture {
protected:
    // Relies on the tile's layout: child 1 of the content is the title clip, and its name_txt must
    // be a text field, or the reference cast throws std::bad_cast.
    static std::string titleOf(const customerGame::models::ScrollingTile& tile) {
        auto* content = tile.content->asContainer();
        auto* title = content->getChildAt(1)->asClip();
        return dynamic_cast<runtime::display::TextField&>(*title->getChildByName("name_txt")).text();
    }
    // The title clip shows the selection by its frame: 2 for the tile the grid was started on, 1
    // for the others.
    static int titleFrame(const customerGame::models::ScrollingTile& tile) {
        return tile.content->asContainer()->getChildAt(1)->asClip()->currentFrame();
    }
};

TEST_F(Grids, FilterTilesSendTheKeyAndOpenAtTheFirstRow) {
    const auto keys = customerGame::data::PropData::getFilters();
    // A position in keys, not the key itself; it serves as start value, expected panel index and
    // tile to tap.
    const auto papers = std::find(keys.begin(), keys.end(), "papers") - keys.begin();
    // -1 matches no item, so on the second pass the checked tiles must all stay on frame 1.
    for (double start : {double(papers), -1.0}) {
        auto items = std::make_shared<strips_test::Items>(keys.begin(), keys.end());
        auto grid = ScrollingTileSet::create<customerGame::models::ScrollingFilterTileSet>(
            game.get(), game->gameStage, items, start, 300, true, std::string("Choose a Prop Type:"), true);
        // The grid opens at the top whatever the start item is; it does not scroll to the
        // selection.
        EXPECT_DOUBLE_EQ(grid->holder->y(), 0);
        EXPECT_EQ(grid->panelIndexes.front(), 0);
        for (std::size_t k = 0; k < grid->thumbs.size(); ++k) {
            const int item = grid->panelIndexes[k];
            if (item >= static_cast<int>(keys.size())) continue;
            EXPECT_EQ(titleFrame(*grid->thumbs[k]), item == start ? 2 : 1) << item;
            if (item == papers) {
                EXPECT_EQ(titleOf(*grid->thumbs[k]), "READING");
            }
        }
        tapTileItem(*grid, static_cast<int>(papers));
        grid->destroy();
    }
    // One tap per pass. Entry 0 comes from the pass that started on papers, so tapping the item
    // already selected still sends.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].type, "clickedScroller");
    EXPECT_EQ(sent[0].category, "propfilter");
    EXPECT_EQ(sent[0].sku, "papers");

    // Clothing filters carry their own category; every key the grid is given has its icon.
    auto shirts = std::make_shared<strips_test::Items>();
    for (const auto& key : customerGame::data::ClothingData::getFilters("shirt")) shirts->emplace_back(key);
    auto grid = ScrollingTileSet::create<customerGame::models::ScrollingFilterTileSet>(game.get(), game->gameStage,
                                                                                       shirts, 0, 640);
    EXPECT_EQ(titleOf(*grid->thumbs[2]), "T-SHIRTS");
    tapTileItem(*grid, 2);
    EXPECT_EQ(sent.back().category, "clothesfilter");
    EXPECT_EQ(sent.back().sku, "tees");
    grid->destroy();
}

TEST_F(Grids, FigureGrids) {
    // Every own Tavi already in the scene: only the title bar shows and a tap does nothing.
    auto none = ScrollingTileSet::create<customerGame::models::ScrollingTaviTileSet>(
        game.get(), game->gameStage, std::make_shared<strips_test::Items>(), -1, 400, true,
        std::string("Add a Tavi to your Scene:"));
    EXPECT_TRUE(none->thumbs.empty());
    EXPECT_NE(none->labelClip, nullptr);
    // Raw presses, because tapTileItem reports a failure when no tile shows the item.
    down(60, 100);
    up(60, 100);
    EXPECT_TRUE(sent.empty());
    none->destroy();

    // Own Tavis (no store here: each position draws the default Tavi) send their position.
    auto mine = ScrollingTileSet::create<customerGame::models::ScrollingTaviTileSet>(game.get(), game->gameStage,
                                                                                     list({0, 1, 2}), -1, 400);
    auto* picture = dynamic_cast<runtime::display::Bitmap*>(mine->thumbs[0]->content.get());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->bitmapData()->width(), 178);
    EXPECT_DOUBLE_EQ(picture->x(), 2);
    // Counts the rows from the first to the last that has a pixel of alpha 40 or more; a blank
    // picture gives 0.
    EXPECT_GT(drawnExtent(*picture->bitmapData()).height(), 40);
    tapTileItem(*mine, 0);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].category, "tavi");
    EXPECT_EQ(sent[0].sku, "0");
    mine->destroy();

    // Customers carry their name in the picture: its top band is drawn.
    const auto ids = game->gameData->getCustomers(game->gameData->customerPacks.front().key);
    auto items = std::make_shared<strips_test::Items>(ids.begin(), ids.end());
    auto customers = ScrollingTileSet::create<customerGame::models::ScrollingTaviTileSet>(
        game.get(), game->gameStage, items, -1, 400, false, std::nullopt, true);
    auto* named = dynamic_cast<runtime::display::Bitmap*>(customers->thumbs[0]->content.get());
    // The shift leaves the alpha byte. Column 89 is the middle of a 178 wide picture, and row 1
    // lies just below its top edge.
    EXPECT_GT(named->bitmapData()->getPixel32(89, 1) >> 24, 100u);
    tapTileItem(*customers, 1);
    EXPECT_EQ(sent.back().category, "customer");
    EXPECT_EQ(sent.back().sku, ids[1]);
    customers->destroy();
}

TEST_F(Grids, SceneTilesFallBackToThePictureThenTheErrorIcon) {
    const auto root = std::filesystem::path(MW_BINARY_DIR) / "tests" / "strips" / "scene_tiles";
    // Files left by an earlier run could let the third scene find a picture.
    std::filesystem::remove_all(root);
    auto storage = std::make_shared<runtime::io::StorageDirectory>(root);
    ExternalClip::setRoots(root, storage);
    game->sceneManager = std::make_shared<customerGame::managers::SceneManager>(game.get(), storage);
    game->sceneManager->loadAllScenes({"1577836800000{t{1{bg{0{0{1{{{end", "1577836800001{u{1{bg{0{0{1{{{end",
                                       "1577836800002{v{1{bg{0{0{1{{{end"});
    // The first scene has its thumbnail, the second only its full picture, the third nothing.
    std::filesystem::create_directories(root / "scenes");
    // The scenes folder must exist first, as the stream would not create it. The stream is a
    // temporary, so the file is closed when the statement ends, before the grid looks for it.
    const auto write = [&](const std::string& name, std::uint32_t colour) {
        runtime::display::PixelBuffer picture(32, 32, false, colour);
        const auto bytes = runtime::io::PixelBufferCodec::encodePng(picture);
        std::ofstream(root / "scenes" / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    write("1577836800000_b.png", 0xFF3A8ACB);
    write("1577836800001.png", 0xFF7BCB5B);

    auto grid = ScrollingTileSet::create<customerGame::models::ScrollingSceneTileSet>(game.get(), game->gameStage,
                                                                                      list({"new", 0, 1, 2}), -1, 400);
    EXPECT_NE(grid->thumbs[0]->content->asContainer()->getChildByName("plus"), nullptr);
    // Thumb 0 is the "new" tile, so scene n sits on thumb n + 1.
    const auto clipOf = [&](int k) { return std::dynamic_pointer_cast<ExternalClip>(grid->thumbs[k]->content); };
    // At most 200 turns, so a load that never finishes fails the checks below instead of hanging
    // the test.
    for (int turn = 0; turn < 200 && (clipOf(1)->isLoading || clipOf(2)->isLoading || clipOf(3)->isLoading); ++turn) {
        backend.loop().runOnce();
        backend.clock().advance(5);
    }
    EXPECT_TRUE(clipOf(1)->isLoaded);
    EXPECT_FALSE(clipOf(1)->didTryAlternate);
    EXPECT_TRUE(clipOf(2)->isLoaded);
    EXPECT_TRUE(clipOf(2)->didTryAlternate);
    EXPECT_EQ(clipOf(3)->errorIcon != nullptr, true);
    EXPECT_NEAR(clipOf(1)->width(), 81, 1e-6);  // inside the tile's rounded face
    EXPECT_EQ(countLines("Scene: index = 2"), 1);

    tapTileItem(*grid, 0);
    tapTileItem(*grid, 2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].sku, "new");
    EXPECT_EQ(sent[1].category, "scene");
    // Position 2 in the list "new", 0, 1, 2 holds scene 1; the item is sent, not its position.
    EXPECT_EQ(sent[1].sku, "1");
    grid->destroy();
    EXPECT_FALSE(game->apiHelper->hasEventListener("transitionFinished"));
    // The roots are static and outlive this test, so they are pointed at the source assets again.
    ExternalClip::setRoots(MW_SOURCE_ASSETS_DIR, nullptr);
}

}  // namespace
