/*
 * Draws the scene list and the preview in a range of states and writes each one as a numbered PNG.
 * Each test fills the gallery with painted scenes, opens a screen, ticks the loop until the wanted
 * moment and then takes the shot. Banner events sent to the API helper change the free room
 * between shots. Apart from checks that a file or picture exists, nothing about the look is
 * asserted, so a layout mistake shows only to someone who opens the images.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "customerGame/data/GameData.h"
#include "customerGame/events/AdDimensionEvent.h"
#include "customerGame/screens/ScenePreviewScreen.h"
#include "customerGame/utils/APIHelper.h"
#include "gallery/GalleryFixture.h"
#include "runtime/display/Clip.h"
#include "wendmoor/api/utils/ClipUtility.h"

namespace gallery_tests {
namespace {

// Pictures of the scene list and the scene preview in the build folder, for
// a person to look at.
template <int W, int H>
class Shots : public GalleryFixtureT<W, H> {
protected:
    void SetUp() override {
        // The base SetUp has to be called by hand because this override replaces it; without it
        // there would be no running game.
        GalleryFixtureT<W, H>::SetUp();
        out = std::filesystem::path(MW_BINARY_DIR) / "tests" / "gallery" / "screenshots";
        std::filesystem::create_directories(out);
    }
    // A scene picture with a sky, a hill and a sun, so the shots show a scene.
    double addPainted(const std::string& title, std::uint32_t sky, bool picture = true, bool thumb = true) {
        // The base class depends on W and H, so inside this template its members are found only
        // through this->.
        auto& game = this->game;
        const double id = this->addScene(title, 0xFF000000 | sky, 1024, picture, thumb);
        auto image = std::make_shared<runtime::display::PixelBuffer>(1024, 1024, false, 0xFF000000 | sky);
        image->fillRect({0, 700, 1024, 324}, 0xFF7BCB5B);
        image->fillRect({700, 120, 180, 180}, 0xFFFFC83D);
        image->fillRect({200, 520, 140, 180}, 0xFFFF7B6B);
        // addScene has already saved flat pictures and deleted the unwanted ones. Saving without
        // these conditions would bring a deleted file back and spoil the missing-picture shots.
        if (picture) game->sceneManager->saveImage(*image, id);
        if (thumb) game->sceneManager->saveImage(*game->gameData->createSceneThumb(image), id, true);
        return id;
    }
    void shot(const std::string& name) {
        const auto file = out / (name + ".png");
        this->backend.writeScreenshot(file);
        EXPECT_TRUE(std::filesystem::exists(file)) << name;
    }
    std::filesystem::path out;
};

using GalleryScreenshotTest = Shots<640, 960>;
// A wide window: the bars reach both edges and the picture shrinks to the free height.
using WideGalleryScreenshotTest = Shots<800, 960>;

TEST_F(WideGalleryScreenshotTest, ListAndPreview) {
    // Each step adds 0x10 to red and to blue. Blue overflows into green on the first step, so i =
    // 1 gives 0x7EC400, which makes the tiles easy to tell apart.
    for (int i = 0; i < 5; ++i) addPainted("Wide " + std::to_string(i), 0x6EC3F0 + i * 0x100010);
    game->showSceneSelectScreen();
    backend.runTicks(30);
    shot("11_wide_scene_list");
    game->removeSceneSelectScreen();
    game->showScenePreviewScreen(game->sceneManager->getSceneIDForIndex(0));
    backend.runTicks(30);
    shot("12_wide_preview");
}

TEST_F(GalleryScreenshotTest, ListAndPreview) {
    addPainted("Only the picture", 0x9D7FE2, true, false);
    addPainted("Nothing left", 0x3FC7B3, false, false);
    const double beach = addPainted("A Day at the Beach", 0x6EC3F0);
    for (int i = 0; i < 4; ++i) addPainted("More " + std::to_string(i), 0xFF9CC6 - i * 0x101000);

    game->showSceneSelectScreen();
    backend.runTicks(30);
    shot("01_scene_list");

    game->removeSceneSelectScreen();
    game->showScenePreviewScreen(beach, true);
    // Twelve ticks catch the copied notice while it is still up; the 80 after them let it go away
    // for the next shot.
    backend.runTicks(12);
    shot("02_preview_copied_notice");
    backend.runTicks(80);
    shot("03_preview");

    // The event carries device pixels, so the wanted height of 300 game units is multiplied by the
    // upscale factor.
    customerGame::events::AdDimensionEvent banner(customerGame::events::AdDimensionEvent::DIMENSIONS,
                                                  300 * game->upscaleAmount);
    game->apiHelper->dispatchEvent(banner);
    backend.runTicks(2);
    shot("04_preview_tall_banner");

    game->removeScenePreviewScreen();
    // Newer scenes come first: the four "More" scenes hold positions 0 to 3, the beach 4, and
    // "Nothing left" 5, the one without either file.
    game->showScenePreviewScreen(game->sceneManager->getSceneIDForIndex(5));
    customerGame::events::AdDimensionEvent normal(customerGame::events::AdDimensionEvent::DIMENSIONS,
                                                  50 * game->upscaleAmount);
    game->apiHelper->dispatchEvent(normal);
    backend.runTicks(20);
    shot("05_preview_missing_picture");

    // The shareable picture itself.
    game->showScenePreviewScreen(beach);
    backend.runTicks(5);
    game->scenePreviewScreen->createShareablePhoto();
    ASSERT_NE(game->scenePreviewScreen->shareBMP, nullptr);
    runtime::platform::HeadlessBackend::writePng(*game->scenePreviewScreen->shareBMP, out / "06_shareable.png");
}

}  // namespace
}  // namespace gallery_tests
