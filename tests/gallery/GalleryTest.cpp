/*
 * Plays through the gallery as a user would and checks which screen is open, what is stored and
 * what the notice says. Buttons are pressed on the clips themselves, while tile choices, banner
 * sizes and photo results arrive as events on the API helper. Copy and delete wait behind a popup
 * until its confirmFunction is called. Leaving a screen runs through a transition, so tests call
 * settle before they look for the next one, whereas records and files can be checked straight
 * after the confirmation.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "customerGame/events/AdDimensionEvent.h"
#include "customerGame/events/SaveImageEvent.h"
#include "customerGame/events/ShowScrollerEvent.h"
#include "customerGame/models/ExternalClip.h"
#include "customerGame/models/ScrollingSceneTileSet.h"
#include "customerGame/screens/GameTransition.h"
#include "customerGame/screens/PopupScreen.h"
#include "customerGame/screens/ScenePreviewScreen.h"
#include "customerGame/screens/SceneSelectScreen.h"
#include "customerGame/utils/APIHelper.h"
#include "gallery/GalleryFixture.h"
#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"
#include "wendmoor/api/utils/ClipUtility.h"

using customerGame::events::AdDimensionEvent;
using customerGame::events::SaveImageEvent;
using customerGame::events::ShowScrollerEvent;
using customerGame::screens::ScenePreviewScreen;
using runtime::display::TextField;

namespace gallery_tests {
namespace {

class GalleryTest : public GalleryFixture {
protected:
    // Lets the cover close (and the next screen come) and the picture load.
    void settle() { backend.runTicks(60); }
    std::shared_ptr<ScenePreviewScreen> openPreview(double id, bool copied = false) {
        game->showScenePreviewScreen(id, copied);
        // Three ticks are enough for a stored picture to load, and the copy tests rely on that.
        // The returned pointer keeps the preview alive, so a test can still read it after the game
        // has moved to another screen.
        backend.runTicks(3);
        return game->scenePreviewScreen;
    }
    void tapTile(const std::string& sku) {
        // The sku is either "new" or a scene's position as text, with "0" for the newest; it is
        // not a scene id.
        ShowScrollerEvent event(ShowScrollerEvent::CLICKED_SCROLLER, std::string("scene"), sku, true);
        game->apiHelper->dispatchEvent(event);
    }
    std::string noticeText(const ScenePreviewScreen& screen) const {
        auto field = std::dynamic_pointer_cast<TextField>(find(screen.clip, {"hud", "messageclip", "inside", "name_txt"}));
        // The marker tells a missing text field apart from one that is present but empty.
        return field ? field->text() : "<none>";
    }
    void sendSaveResult(const std::string& type) {
        // Delivers a result without pressing the photo button or touching the library, so a test
        // can report any outcome it likes.
        SaveImageEvent event(type);
        game->apiHelper->dispatchEvent(event);
    }
};

TEST_F(GalleryTest, TheListLeadsWithTheNewTileAndOpensEachChoice) {
    game->showSceneSelectScreen();
    ASSERT_NE(game->sceneSelectScreen, nullptr);
    ASSERT_EQ(game->sceneSelectScreen->items->size(), 1u);  // no scene yet: only the new-scene tile
    EXPECT_EQ((*game->sceneSelectScreen->items)[0].text(), "new");
    // The list is closed before scenes are added and opened again afterwards, so that the new
    // opening counts them.
    game->removeSceneSelectScreen();

    const double older = addScene("Older", 0xFF3366CC);
    const double newer = addScene("Newer", 0xFFCC6633);
    game->showSceneSelectScreen(older);  // the id changes nothing
    auto list = game->sceneSelectScreen;
    ASSERT_EQ(list->items->size(), 3u);
    // After the "new" tile, the items hold positions and not ids: 0 is the newer scene and 1 the
    // older. The starting index of -1 matches this, as the extra tile sits one place before
    // position 0.
    EXPECT_EQ(list->items->at(1).toNumber(), 0);
    EXPECT_EQ(list->items->at(2).toNumber(), 1);
    EXPECT_EQ(list->scrollingTiles->startingIndex, -1);

    // A banner report moves the grid below it and shrinks its view.
    const double before = list->scrollingTiles->viewHeight;
    AdDimensionEvent banner(AdDimensionEvent::DIMENSIONS, 90 * game->upscaleAmount);
    // The reported pixels are divided by the upscale factor, which gives 90 again. The holder's
    // offset includes the whole 90, but the view loses only 40, because 50 were already set aside
    // for the banner.
    game->apiHelper->dispatchEvent(banner);
    EXPECT_EQ(game->adAreaHeight, 90);
    EXPECT_EQ(list->clip->getChildByName("holder")->y(), game->OFFSCREEN_TOP + 90 + game->screenPaddingTop);
    EXPECT_EQ(list->scrollingTiles->viewHeight, before - 40);

    tapTile("1");
    tapTile("new");  // only the first choice counts
    EXPECT_FALSE(game->gameTransition->shouldCheckForAds);
    settle();
    EXPECT_EQ(game->sceneSelectScreen, nullptr);
    ASSERT_NE(game->scenePreviewScreen, nullptr);
    EXPECT_EQ(game->scenePreviewScreen->sceneID, older);  // position 1: the older scene
    (void)newer;

    game->removeScenePreviewScreen();
    game->showSceneSelectScreen();
    // The limit of one choice belongs to a single opening, so the reopened list accepts a tap
    // again.
    tapTile("new");
    settle();
    EXPECT_NE(game->sceneEditorScreen, nullptr);
    EXPECT_EQ(game->sceneSelectScreen, nullptr);

    game->showSceneSelectScreen();
    press(find(game->sceneSelectScreen->clip, {"hud", "back_btn"}));
    // The back button asks for an ad check, while choosing a tile above left the flag false.
    EXPECT_TRUE(game->gameTransition->shouldCheckForAds);
    settle();
    EXPECT_EQ(game->sceneSelectScreen, nullptr);
    EXPECT_NE(game->characterSelectScreen, nullptr);
}

TEST_F(GalleryTest, ACopyGoesFirstWithTheSamePixelsAndACutTitle) {
    struct Case {
        std::string title;
        std::string copied;
    };
    // "Copy of " takes 8 characters, so 16 letters of the title, A to P, fit into a total of 24.
    // An empty title leaves just the prefix with its trailing space.
    const Case cases[] = {
        {"ABCDEFGHIJKLMNOPQRSTUVWX", "Copy of ABCDEFGHIJKLMNOP"},  // 24 characters keep 16
        {"", "Copy of "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // A side of 640 instead of the usual 1024 shows that copying keeps the picture's own size.
        const double source = addScene(c.title, 0xFF22AA66, 640);
        auto preview = openPreview(source);
        ASSERT_NE(preview->loadedPicture(), nullptr);
        // "My Scene" is used only for display. The copy below is named from the stored title, so
        // the empty one becomes "Copy of " and not "Copy of My Scene".
        EXPECT_EQ(preview->previewTitle, c.title.empty() ? "My Scene" : c.title);
        press(find(preview->clip, {"hud", "copy_btn"}));
        ASSERT_NE(game->popupScreen, nullptr);
        // Calling the function stands for answering yes in the popup.
        game->popupScreen->confirmFunction();
        settle();

        ASSERT_NE(game->scenePreviewScreen, nullptr);
        // The test still holds the first preview, so a different pointer proves that a new screen
        // was opened for the copy.
        ASSERT_NE(game->scenePreviewScreen, preview);
        const double copy = game->scenePreviewScreen->sceneID;
        EXPECT_NE(copy, source);
        EXPECT_EQ(game->sceneManager->getSceneIDForIndex(0), copy);
        EXPECT_EQ(game->sceneManager->getDataForID(copy)->text("sceneTitle"), c.copied);
        EXPECT_EQ(noticeText(*game->scenePreviewScreen), "Scene Copied!");

        const auto original = readPicture(source, false);
        const auto copied = readPicture(copy, false);
        ASSERT_EQ(copied.width, 640);
        EXPECT_EQ(copied.pixels, original.pixels);
        const auto thumb = readPicture(copy, true);
        EXPECT_EQ(thumb.width, 256);
        // The mask drops the alpha byte, leaving the colour at the middle of the 256-pixel
        // thumbnail to compare with the source.
        EXPECT_EQ(thumb.at(128, 128) & 0xFFFFFF, 0x22AA66u);

        // Back from the copy leads to the list.
        press(find(game->scenePreviewScreen->clip, {"hud", "back_btn"}));
        settle();
        EXPECT_NE(game->sceneSelectScreen, nullptr);
        game->removeSceneSelectScreen();
    }
}

TEST_F(GalleryTest, ACopyWhosePicturesCannotBeWrittenLeavesNoHalfCopy) {
    const double id = addScene("Keep", 0xFF445566);
    auto preview = openPreview(id);
    // The picture must be loaded first; otherwise the copy would fail for want of a source and the
    // failed write would never be reached.
    ASSERT_NE(preview->loadedPicture(), nullptr);
    // Returning false makes each write fail. The observer goes in after the source scene is saved
    // and comes off right after the confirmation, so only the copy is affected.
    game->storageDirectory->setWriteObserver([](auto, const auto&) { return false; });
    press(find(preview->clip, {"hud", "copy_btn"}));
    game->popupScreen->confirmFunction();
    game->storageDirectory->setWriteObserver({});
    // Told once, on the message bar, not again by the preview.
    ASSERT_NE(game->messageClip, nullptr);
    auto bar = std::dynamic_pointer_cast<TextField>(game->messageClip->getChildByName("msg_txt"));
    EXPECT_EQ(bar->text(), "Couldn't save your scene");
    EXPECT_NE(noticeText(*preview), "Oops! Try editing this Scene first!");
    // One scene, still the source, means that the copy's record did not stay behind without its
    // pictures.
    EXPECT_EQ(game->sceneManager->getTotalScenes(), 1);
    EXPECT_EQ(game->sceneManager->getSceneIDForIndex(0), id);
    EXPECT_EQ(preview->clickedWhichMode, "none");
}

TEST_F(GalleryTest, DeleteAsksThenRemovesTheRecordAndBothFiles) {
    const double id = addScene("Doomed", 0xFF884422);
    auto preview = openPreview(id);
    press(find(preview->clip, {"hud", "trash_btn"}));
    ASSERT_NE(game->popupScreen, nullptr);
    // Closing the popup without calling confirmFunction is the answer no, and the scene must
    // survive it.
    game->removePopupScreen();  // no
    EXPECT_EQ(game->sceneManager->getTotalScenes(), 1);

    press(find(preview->clip, {"hud", "trash_btn"}));
    game->popupScreen->confirmFunction();
    // The record and both files are gone as soon as the answer is given; only the change back to
    // the list needs settle.
    EXPECT_EQ(game->sceneManager->getTotalScenes(), 0);
    EXPECT_FALSE(std::filesystem::exists(pictureFile(id, false)));
    EXPECT_FALSE(std::filesystem::exists(pictureFile(id, true)));
    EXPECT_FALSE(game->gameTransition->shouldCheckForAds);
    settle();
    EXPECT_EQ(game->scenePreviewScreen, nullptr);
    EXPECT_NE(game->sceneSelectScreen, nullptr);
}

TEST_F(GalleryTest, PhotoResultsAndTheSettingsOfferFromTheSecondDenial) {
    const double id = addScene("Beach/Day: 1?", 0xFF3399FF);
    auto preview = openPreview(id);
    press(find(preview->clip, {"hud", "photo_btn"}));
    ASSERT_EQ(photos->names.size(), 1u);
    // The slash, colon and question mark each become an underscore, while the space stays. The
    // last of the two closing underscores is the separator before the rest of the name. Searching
    // at position 0 only tests the beginning, so what follows is left open.
    EXPECT_EQ(photos->names[0].rfind("MWK_Beach_Day_ 1__", 0), 0u) << photos->names[0];
    // The 1024 rows of the scene plus 56 rows of watermark make 1080.
    EXPECT_EQ(photos->sizes[0], std::make_pair(1024, 1080));
    EXPECT_EQ(noticeText(*preview), "Photo Saved!");
    sendSaveResult(SaveImageEvent::SUCCESS);  // a second report says it again
    EXPECT_EQ(noticeText(*preview), "Photo Saved!");

    photos->permission = customerGame::utils::PhotoLibraryService::Permission::Denied;
    press(find(preview->clip, {"hud", "photo_btn"}));
    EXPECT_EQ(noticeText(*preview), "Not allowed to save photo!");
    EXPECT_EQ(game->popupScreen, nullptr);  // the first denial only tells
    // The second denial in the same preview brings the settings popup; the notice alone was the
    // answer to the first.
    press(find(preview->clip, {"hud", "photo_btn"}));
    ASSERT_NE(game->popupScreen, nullptr);
    EXPECT_EQ(preview->numTimesDenied, 2);
    game->popupScreen->confirmFunction();
    EXPECT_EQ(photos->settingsOpened, 1);

    // A new preview counts again from nothing.
    auto again = openPreview(id);
    // Closes whatever popup the settings offer left open, so the null check below speaks for the
    // new preview's first denial alone.
    game->removePopupScreen();
    sendSaveResult(SaveImageEvent::DENIED);
    EXPECT_EQ(again->numTimesDenied, 1);
    EXPECT_EQ(game->popupScreen, nullptr);
    // A general error changes the notice but is not a denial, so it has its own wording.
    sendSaveResult(SaveImageEvent::ERROR);
    EXPECT_EQ(noticeText(*again), "Oops, couldn't save photo!");
}

TEST_F(GalleryTest, TheShareablePictureIsWhiteBehindTheSceneWithTheWatermarkBelow) {
    // A 512-pixel scene is smaller than the 1024-wide shareable picture, which leaves white areas
    // to test beside and below it.
    const double id = addScene("Small", 0xFFCC2244, 512);
    auto preview = openPreview(id);
    press(find(preview->clip, {"hud", "share_btn"}));
    auto picture = preview->shareBMP;
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 1024);
    EXPECT_EQ(picture->height(), 1080);
    EXPECT_FALSE(picture->transparent());
    // The scene is drawn unscaled from the top left corner, so (511, 511) is its last pixel, x =
    // 600 lies to its right and y = 1000 below it. getPixel gives the colour without alpha, hence
    // 0xCC2244.
    EXPECT_EQ(picture->getPixel(10, 10), 0xCC2244u);
    EXPECT_EQ(picture->getPixel(511, 511), 0xCC2244u);
    EXPECT_EQ(picture->getPixel(600, 100), 0xFFFFFFu);
    EXPECT_EQ(picture->getPixel(100, 1000), 0xFFFFFFu);

    // Rows 1024 to 1079 hold the watermark exactly as drawn alone.
    runtime::display::PixelBuffer band(1024, 56, false, 0xFFFFFFFF);
    band.draw(*wendmoor::api::utils::ClipUtility::getNewMovieClip("image_watermark", false, false), {}, {}, true);
    // Every fifth row and seventh column are compared, 12 by 147 or 1764 points. Differences are
    // summed so that a mismatch gives one failure and not hundreds.
    int differing = 0;
    for (int y = 0; y < 56; y += 5) {
        for (int x = 0; x < 1024; x += 7) differing += picture->getPixel(x, 1024 + y) != band.getPixel(x, y);
    }
    EXPECT_EQ(differing, 0);
    // Without this check, a watermark that drew nothing would match a plain white strip and the
    // comparison would still pass.
    EXPECT_NE(band.getPixel(512, 2), 0xFFFFFFu);  // the band draws something

    // The share sheet wrote it; a second tap reuses the same picture.
    backend.runTicks(2);
    EXPECT_FALSE(game->shareSheet->lastFile().empty());
    press(find(preview->clip, {"hud", "share_btn"}));
    // Comparing pointers, not pixels, shows that the second tap did not build the picture again.
    EXPECT_EQ(preview->shareBMP, picture);
}

TEST_F(GalleryTest, AMissingPictureShowsTheErrorArtAndEveryActionFailsSafely) {
    // The record remains while both of its files are deleted, so the preview finds a scene but no
    // picture to load.
    const double id = addScene("Gone", 0xFF00AA00, 1024, false, false);
    auto preview = openPreview(id);
    settle();
    ASSERT_NE(preview->previewFailClip, nullptr);
    EXPECT_EQ(preview->loadedPicture(), nullptr);

    press(find(preview->clip, {"hud", "copy_btn"}));
    game->popupScreen->confirmFunction();
    // The copy gives up before adding a record, which is why the count stays at one and the mode
    // returns to "none".
    EXPECT_EQ(noticeText(*preview), "Oops! Try editing this Scene first!");
    EXPECT_EQ(game->sceneManager->getTotalScenes(), 1);
    EXPECT_EQ(preview->clickedWhichMode, "none");

    press(find(preview->clip, {"hud", "photo_btn"}));
    // Permission is authorized by default, so the empty list means that the photo was stopped for
    // lack of a picture.
    EXPECT_TRUE(photos->names.empty());
    EXPECT_EQ(noticeText(*preview), "Oops, couldn't save photo!");
    press(find(preview->clip, {"hud", "share_btn"}));
    // Shared files are written from the loop, so the ticks give a wrongly posted share the chance
    // to show up.
    backend.runTicks(2);
    EXPECT_TRUE(game->shareSheet->lastFile().empty());
    EXPECT_TRUE(logged("Could not create sharable photo: "));

    // An unknown scene opens the same way, titled for photos as "My Scene".
    auto unknown = openPreview(42);
    settle();
    EXPECT_NE(unknown->previewFailClip, nullptr);
    EXPECT_EQ(unknown->previewTitle, "My Scene");

    // Edit still leaves for the editor.
    press(find(unknown->clip, {"hud", "edit_btn"}));
    EXPECT_FALSE(game->gameTransition->shouldCheckForAds);
    settle();
    EXPECT_EQ(game->scenePreviewScreen, nullptr);
    EXPECT_NE(game->sceneEditorScreen, nullptr);
}

TEST_F(GalleryTest, ThePictureFitsTheFreeAreaAndGrowsBackWhenRoomReturns) {
    const double id = addScene("Fit", 0xFF123456);
    auto preview = openPreview(id);
    settle();
    auto picture = preview->previewClip;
    ASSERT_TRUE(picture->isLoaded);
    const double w = game->OFFSCREEN_RIGHT - game->OFFSCREEN_LEFT;
    const double top = game->OFFSCREEN_TOP + game->adAreaHeight + game->screenPaddingTop;
    // Works out the height left for the picture: the visible height less the fixed 109, the banner
    // and both paddings. The picture is square, so its side is the smaller of this and the width,
    // centred along the longer direction.
    const double h = game->OFFSCREEN_BOTTOM - game->OFFSCREEN_TOP - 109 - game->adAreaHeight -
                     game->screenPaddingBottom - game->screenPaddingTop;
    // Width has to be the limit at the start, or the banner below would not switch the limit from
    // width to height.
    ASSERT_GE(h, w);
    EXPECT_NEAR(picture->width(), w, 0.01);
    EXPECT_NEAR(picture->y(), top + (h - w) / 2, 0.01);

    // A banner that leaves less height than width: a smaller centred square.
    const double tall = h - w + 100;
    AdDimensionEvent big(AdDimensionEvent::DIMENSIONS, (game->adAreaHeight + tall) * game->upscaleAmount);
    game->apiHelper->dispatchEvent(big);
    const double free = w - 100;
    EXPECT_NEAR(picture->width(), free, 0.6);
    // The height is checked as well, because shrinking must keep the picture square and not just
    // narrow it.
    EXPECT_NEAR(picture->height(), free, 0.6);
    EXPECT_NEAR(picture->x(), game->OFFSCREEN_LEFT + (w - picture->width()) / 2, 0.6);

    AdDimensionEvent small(AdDimensionEvent::DIMENSIONS, 50 * game->upscaleAmount);
    game->apiHelper->dispatchEvent(small);
    // Getting the full width back shows that the size is worked out from the free area each time;
    // scaling only ever down from the current size would leave the picture small.
    EXPECT_NEAR(picture->width(), w, 0.01);
    EXPECT_NEAR(picture->x(), game->OFFSCREEN_LEFT, 0.01);
}

}  // namespace
}  // namespace gallery_tests
