/*
 * Draws rows of strips and whole grids from catalogue data and saves them as PNG files, one for
 * each screenful. A test builds its strips or grid on the stage over a plain backdrop, takes the
 * shot while they still stand and then destroys them; the background and scene grids get a call to
 * settle before the shot. The clothing test has one more step, since its strips are made inside
 * the art helper's run. The tests contain no expectations, so a picture that looks wrong does not
 * fail them.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ClothingArtStandIn.h"
#include "StripsFixture.h"
#include "customerGame/data/TintGroupsColorSet.h"
#include "customerGame/data/WorkerData.h"
#include "customerGame/managers/BookmarkManager.h"
#include "customerGame/managers/TaviManager.h"
#include "customerGame/models/ScrollingBodySet.h"
#include "customerGame/models/ScrollingBookmarkSet.h"
#include "customerGame/models/ScrollingClothingSet.h"
#include "customerGame/models/ScrollingCustomerStyleSet.h"
#include "customerGame/models/ScrollingPoseSet.h"
#include "customerGame/models/ScrollingTaviSet.h"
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
        // The roots are static, so another test in the same program may have left them pointing
        // elsewhere.
        customerGame::models::ExternalClip::setRoots(MW_SOURCE_ASSETS_DIR, nullptr);
        // Added before any strip or grid, so that it lies beneath them.
        auto backdrop = std::make_shared<runtime::display::Container>();
        backdrop->graphics().beginFill(0xFCE9D2);
        backdrop->graphics().drawRect(0, 0, 320, 480);
        backdrop->graphics().endFill();
        game->gameStage->addChild(backdrop);
    }
    // Call this while the strips or the grid still stand, before destroy. The folder is made when
    // needed, and an existing one is left as it is.
    void shot(const std::string& name) {
        const auto dir = std::filesystem::path(MW_BINARY_DIR) / "tests" / "strips";
        std::filesystem::create_directories(dir);
        backend.writeScreenshot(dir / name);
    }
    // A strip row at y: the band is drawn 35 below its container's origin.
    std::shared_ptr<runtime::display::Container> row(double y) {
        // The tests space rows 80 apart: y -30 puts the band at 5, 50 puts it at 85 and 370 puts
        // it at 405. A band close to the top edge therefore needs a negative y. Each call adds a
        // new container, and nothing in this class takes it off the stage again.
        auto holder = std::make_shared<runtime::display::Container>();
        holder->setY(y);
        game->gameStage->addChild(holder);
        return holder;
    }
    void settle() {
        // A fixed 100 turns, moving the clock on by 500 in all. The loop does not look at the
        // clips, so pictures must finish loading within that to appear in the shot.
        for (int turn = 0; turn < 100; ++turn) {
            backend.loop().runOnce();
            backend.clock().advance(5);
        }
    }
};

TEST_F(StripPictures, StripsOfBubblesFontsAndCategories) {
    auto kinds = ScrollingSet::create<customerGame::models::ScrollingBubbleStyleSet>(
        game.get(), row(-30), list({1, 2, 3, 4, 5, 6, 7, 8, 9}), 1);
    // The same strip type is built twice, with nine positions for a last argument of 1 and four
    // for 6, so that both can be compared in one picture.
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
    // The pointers have different types, so each is cast to the base to share one loop. They are
    // borrowed: the locals above keep the strips alive.
    for (auto* strip : {static_cast<ScrollingSet*>(kinds.get()), static_cast<ScrollingSet*>(tails.get()),
                        static_cast<ScrollingSet*>(captions.get()), static_cast<ScrollingSet*>(fonts.get()),
                        static_cast<ScrollingSet*>(bgs.get()), static_cast<ScrollingSet*>(people.get())}) {
        strip->destroy();
    }
}

// The grids follow one another on the same stage, and each is destroyed before the next is
// created, so that no shot shows two of them.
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
    // Lets the background pictures load before the shot; the filter and customer grids are shot
    // without this.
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

// Garments the art library does not draw yet stand in as plain tinted pieces.
TEST_F(StripPictures, ClothingBodyAndOutfitStrips) {
    using namespace customerGame::models;
    using customerGame::data::WorkerData;
    // Takes the place of the clothing data made by the fixture's set-up, and must come before the
    // tags below are read from it.
    game->clothingData = std::make_shared<customerGame::data::ClothingData>(game.get());
    game->taviManager = std::make_shared<customerGame::managers::TaviManager>(game.get());
    game->bookmarkManager = std::make_shared<customerGame::managers::BookmarkManager>(game.get());
    // Declared before strips, so it is destroyed after that list.
    strips_test::ClothingArtStandIn art;
    // Builds the items for one garment type and gender. With none set, one extra entry comes ahead
    // of the tags, so the first available tag moves from index 0 to index 1.
    const auto tags = [&](const std::string& type, const std::string& gender, bool none) {
        auto items = std::make_shared<strips_test::Items>();
        if (none) items->emplace_back("");
        for (const auto& tag : game->clothingData->getAvailableClothingTags(type, gender)) items->emplace_back(tag);
        return items;
    };
    std::vector<std::shared_ptr<ScrollingSet>> strips;
    // Makes one strip inside art.run. The body is written so that it can run more than once: strip
    // lives outside it, so a repeat first destroys the strip of the previous run, and only the
    // last one goes into strips. make is called anew each time and must build the whole strip,
    // including a fresh row.
    const auto add = [&](const std::function<std::shared_ptr<ScrollingSet>()>& make) {
        std::shared_ptr<ScrollingSet> strip;
        art.run([&] {
            if (strip) strip->destroy();
            strip = make();
        });
        strips.push_back(strip);
    };
    auto shirtColors = std::make_shared<customerGame::data::TintGroupsColorSet>("shirt");
    auto hatColors = std::make_shared<customerGame::data::TintGroupsColorSet>("hat");
    const auto shirts = tags("shirt", "male", false);
    const auto hats = tags("hat", "female", true);
    const auto hair = tags("hair", "female", false);
    add([&] { return ScrollingSet::create<ScrollingClothingSet>(game.get(), row(-30), shirts, shirtColors, "male", "shirt", 0x6B3A1E, 2); });
    add([&] { return ScrollingSet::create<ScrollingClothingSet>(game.get(), row(50), hats, hatColors, "female", "hat", 0xE0B04A, 0); });
    add([&] { return ScrollingSet::create<ScrollingBodySet>(game.get(), row(130), hair, "female", "hair", 0xE0B04A, 1); });
    auto skins = std::make_shared<strips_test::Items>(WorkerData::skinToneOptions.begin(), WorkerData::skinToneOptions.end());
    add([&] { return ScrollingSet::create<ScrollingBodySet>(game.get(), row(210), skins, "male", "skinTone", 0, 3); });
    auto eyes = std::make_shared<strips_test::Items>();
    // Style numbers go in as text, "1" to "21", unlike the bubble strips above, which take
    // integers.
    for (int i = 1; i <= 21; ++i) eyes->emplace_back(std::to_string(i));
    add([&] { return ScrollingSet::create<ScrollingBodySet>(game.get(), row(290), eyes, "0", "eyeStyle", 0x3B3B47, 0); });
    add([&] { return ScrollingSet::create<ScrollingBookmarkSet>(game.get(), row(370), list({"save", "1", "2", "newest"}), "female", 0, 5.0, 0x6B3A1E); });
    shot("strips_clothing_body_outfits.png");

    auto freckles = std::make_shared<strips_test::Items>();
    // Both ends count, so this gives 14 items, "0" to "13".
    for (int i = 0; i <= 13; ++i) freckles->emplace_back(std::to_string(i));
    // The first six strips make room for the second picture. Clearing the list matters too: the
    // last loop would otherwise destroy them a second time.
    for (auto& strip : strips) strip->destroy();
    strips.clear();
    add([&] { return ScrollingSet::create<ScrollingBodySet>(game.get(), row(-30), freckles, "female", "freckles", 0, 2); });
    auto beards = tags("facialhair", "male", true);
    add([&] { return ScrollingSet::create<ScrollingBodySet>(game.get(), row(50), beards, "male", "facialhair", 0x47290A, 0); });
    auto pants = tags("pants", "female", false);
    auto pantsColors = std::make_shared<customerGame::data::TintGroupsColorSet>("pants");
    add([&] { return ScrollingSet::create<ScrollingClothingSet>(game.get(), row(130), pants, pantsColors, "female", "pants", 0, 0); });
    auto hairColors = std::make_shared<strips_test::Items>(WorkerData::hairColorOptions.begin(), WorkerData::hairColorOptions.end());
    add([&] { return ScrollingSet::create<ScrollingBodySet>(game.get(), row(210), hairColors, "male", "hairColor", 0, 5); });
    auto eyeColors = std::make_shared<strips_test::Items>(WorkerData::eyeColorOptionsLight.begin(), WorkerData::eyeColorOptionsLight.end());
    add([&] { return ScrollingSet::create<ScrollingBodySet>(game.get(), row(290), eyeColors, "male", "eyeColor", 0, 0); });
    // Leaves the last two arguments of the earlier bookmark strip at their defaults.
    add([&] { return ScrollingSet::create<ScrollingBookmarkSet>(game.get(), row(370), list({"disabled", "7"}), "male", 0); });
    shot("strips_body_more.png");
    for (auto& strip : strips) strip->destroy();
}

TEST_F(StripPictures, FigurePoseAndStyleStrips) {
    using namespace customerGame::models;
    const auto& frames = game->gameData->getPoses();
    auto poses = std::make_shared<strips_test::Items>(frames.begin(), frames.end());
    auto tavi = ScrollingSet::create<ScrollingPoseSet>(game.get(), row(-30), poses, 2);
    const auto& robotFrames = game->gameData->gearmundPoses;
    auto robot = ScrollingSet::create<ScrollingPoseSet>(
        game.get(), row(50), std::make_shared<strips_test::Items>(robotFrames.begin(), robotFrames.end()), 0,
        customerGame::data::RecordValue("1"), std::string("Gearmund"));
    // Needs at least one customer in the catalogue; both strips below use this clip name.
    const std::string customer = game->gameData->customers.front().clipName;
    auto styles = ScrollingSet::create<ScrollingCustomerStyleSet>(game.get(), row(130), list({1, 2, 3}), 0, customer);
    // The figure list mixes a number with two names. The last list has three entries as well, so
    // change the two together.
    auto figures = ScrollingSet::create<ScrollingTaviSet>(game.get(), row(210), list({1, "Gearmund", customer}), 0,
                                                          list({"broken", "1", "1"}));
    shot("strips_poses_styles_figures.png");
    for (auto* strip : {static_cast<ScrollingSet*>(tavi.get()), static_cast<ScrollingSet*>(robot.get()),
                        static_cast<ScrollingSet*>(styles.get()), static_cast<ScrollingSet*>(figures.get())}) {
        strip->destroy();
    }
}

}  // namespace
