/*
 * Tests the settings screen: the hidden tap code for debug mode, the layout, the footer text, the
 * debug tools, and which choices survive a restart. The SettingsTest cases use the bare module of
 * the fixture and set up only what they need. The restart and copy cases run initGame with a save
 * database in a folder of their own, because they check stored or managed data.
 */
#include "customerGame/screens/SettingsScreen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "ScreenFixture.h"
#include "customerGame/data/UserData.h"
#include "customerGame/managers/SceneManager.h"
#include "customerGame/managers/TaviManager.h"
#include "customerGame/screens/PopupScreen.h"
#include "customerGame/utils/APIHelper.h"
#include "customerGame/utils/ExtensionDebugHelper.h"
#include "runtime/display/TextField.h"
#include "runtime/io/SaveDatabase.h"

using customerGame::core::GameModule;
using customerGame::screens::SettingsScreen;

namespace {

class SettingsTest : public app_screens::ScreenFixture {
protected:
    // Looks only at direct children of the open screen's clip, so the settings screen must be
    // showing.
    std::shared_ptr<runtime::display::DisplayObject> part(const char* name) {
        return find(game->settingsScreen->clip, {name});
    }
    void tapCode(std::initializer_list<int> spots) {
        // The built name is a temporary that lives until the whole call ends, long enough for the
        // lookup.
        for (int spot : spots) press(part(("debug" + std::to_string(spot)).c_str()));
    }
    bool debugButtonsShown() {
        // The three debug buttons have to agree; delete_btn gives the answer and the other two are
        // checked against it.
        const bool shown = part("delete_btn")->visible();
        EXPECT_EQ(part("copy_btn")->visible(), shown);
        EXPECT_EQ(part("resetads_btn")->visible(), shown);
        return shown;
    }
    std::string footer() {
        auto field = std::dynamic_pointer_cast<runtime::display::TextField>(find(part("copyright"), {"version_txt"}));
        // A missing text field reads as an empty string, so the comparison fails instead of the
        // test crashing.
        return field ? field->text() : "";
    }
};

TEST_F(SettingsTest, TheTapCodeSwitchesDebugModeOncePerOpening) {
    game->showSettingsScreen();
    EXPECT_FALSE(debugButtonsShown());
    EXPECT_FALSE(part("adoptions_btn")->visible());
    // The numbers are hot-spots: seven presses in this order flip the mode on the last one.
    tapCode({2, 1, 1, 3, 2, 2, 3});
    EXPECT_TRUE(game->isDebugging);
    EXPECT_TRUE(debugButtonsShown());
    tapCode({2});  // an eighth press changes nothing
    EXPECT_TRUE(game->isDebugging);

    game->showSettingsScreen();  // a new opening shows the buttons at once and takes the code again
    EXPECT_TRUE(debugButtonsShown());
    // The full correct code follows the wrong first press and still does not count, so the mode
    // stays on.
    tapCode({1, 2, 1, 1, 3, 2, 2, 3});  // a wrong first press locks the code for this opening
    EXPECT_TRUE(game->isDebugging);

    game->showSettingsScreen();
    // The third opening accepts the code again, and because it toggles, this time it turns the
    // mode off.
    tapCode({2, 1, 1, 3, 2, 2, 3});
    EXPECT_FALSE(game->isDebugging);
    EXPECT_FALSE(debugButtonsShown());
}

TEST_F(SettingsTest, HotSpotsSitInTheCornersAndTheFooterFollowsTheLayout) {
    // The edges and padding are set before the screen opens, since the hot-spots and backgrounds
    // are placed at that moment.
    game->OFFSCREEN_TOP = -30;
    game->OFFSCREEN_BOTTOM = 500;
    game->OFFSCREEN_LEFT = -12;
    game->OFFSCREEN_RIGHT = 332;
    game->screenPaddingBottom = 8;
    game->showSettingsScreen();
    EXPECT_EQ(part("debug1")->x(), -12);
    EXPECT_EQ(part("debug1")->y(), -30);
    EXPECT_EQ(part("debug2")->x(), 332);
    EXPECT_EQ(part("debug2")->y(), 500);
    EXPECT_EQ(part("debug3")->x(), -12);
    EXPECT_EQ(part("debug3")->y(), 500);
    // The footer sits on the bottom edge less the padding, 500 - 8 = 492, and the reset button 63
    // above it.
    EXPECT_EQ(part("copyright")->y(), 492);
    EXPECT_EQ(part("resetads_btn")->y(), 492 - 63);
    // Both backgrounds span the edges: 332 + 12 = 344 across and 500 + 30 = 530 down.
    EXPECT_NEAR(part("bg")->width(), 344, 1e-9);
    EXPECT_NEAR(part("flatbg")->height(), 530, 1e-9);

    game->OFFSCREEN_BOTTOM = 560;  // a resize moves the footer, not the hot-spots
    // Changing the edge alone moves nothing here; the screen learns of it from this event on the
    // bus. The footer then goes to 560 - 8 = 552.
    game->apiHelper->broadcastEvent("screenResized");
    EXPECT_EQ(part("copyright")->y(), 552);
    EXPECT_EQ(part("debug2")->y(), 500);
}

TEST_F(SettingsTest, TheFooterSwitchesBetweenVersionAndBuild) {
    // The reader is a static shared by all settings screens in the process, so it has to be put
    // back for later tests. A fatal check added to this body could return before the last line
    // does that.
    const auto saved = SettingsScreen::readPackageVersion;
    SettingsScreen::readPackageVersion = [] { return std::optional<std::string>(); };
    game->showSettingsScreen();
    EXPECT_EQ(footer(), "Version 2.0.2");
    press(part("copyright"));
    // With no package version to read, the build side of the switch shows a placeholder.
    EXPECT_EQ(footer(), "--");
    press(part("copyright"));
    EXPECT_EQ(footer(), "Version 2.0.2");
    // Swapped while the screen is open: the version is read on the press, not once at opening.
    SettingsScreen::readPackageVersion = [] { return std::optional<std::string>("2.0.2"); };
    press(part("copyright"));
    EXPECT_EQ(footer(), "Build 2.0.2");
    SettingsScreen::readPackageVersion = saved;
}

// Two runs of the game module against one save database.
TEST(SettingsRestartTest, TogglesAndSortingAnswersSurviveARestart) {
    const auto dir = std::filesystem::path(MW_BINARY_DIR) / "tests" / "app_screens" / "settings_restart";
    // An empty folder makes the first start a new player, which the unmuted checks rely on.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // Each call stands for one launch: a new module with a new database object over the same file.
    auto start = [&] {
        auto game = std::make_shared<GameModule>();
        game->saveDatabase = std::make_shared<runtime::io::SaveDatabase>(dir / "save.db");
        game->initGame();
        return game;
    };
    auto press = [](const std::shared_ptr<runtime::display::DisplayObject>& target) {
        ASSERT_NE(target, nullptr);
        runtime::events::PointerEvent down(runtime::events::PointerEvent::POINTER_DOWN, 0, 0, 0);
        target->dispatchEvent(down);
    };
    // Reads the popup that is open at the time of the call, so the same lookup serves the clothing
    // question and the props question after it.
    auto popupButton = [](GameModule& game, const char* name) {
        auto inside = game.popupScreen->clip->getChildByName("inside");
        return inside->asContainer()->getChildByName(name);
    };
    {
        // This run's module goes out of scope with the block, before the second start, so the
        // second run has to take its values from the file.
        auto game = start();
        EXPECT_FALSE(game->soundManager->isMute);
        EXPECT_FALSE(game->soundManager->isMusicMute);
        game->showSettingsScreen();
        auto clip = game->settingsScreen->clip;
        press(clip->getChildByName("sound_btn"));
        press(clip->getChildByName("music_btn"));
        // Frame 2 is the muted picture of the button.
        EXPECT_EQ(std::dynamic_pointer_cast<runtime::display::Clip>(clip->getChildByName("music_btn"))->currentFrame(), 2);
        press(clip->getChildByName("sorting_btn"));
        press(popupButton(*game, "no_btn"));  // clothing: no
        // The first answer opens the second question from its callback, so a popup must still be
        // open here.
        ASSERT_NE(game->popupScreen, nullptr);
        EXPECT_EQ(game->popupScreen->message, SettingsScreen::MESSAGE_PROPS);
        press(popupButton(*game, "no_btn"));  // props: no, and both are saved
        EXPECT_EQ(game->popupScreen, nullptr);
        game->removeSettingsScreen();
    }
    auto game = start();
    EXPECT_TRUE(game->soundManager->isMute);
    EXPECT_TRUE(game->soundManager->isMusicMute);
    EXPECT_FALSE(game->userData->sortClothingByPacks);
    EXPECT_FALSE(game->userData->sortPropsByPacks);
    game->showSettingsScreen();
    auto clip = game->settingsScreen->clip;
    // The screen has to draw the loaded state when it opens, not only after a press.
    EXPECT_EQ(std::dynamic_pointer_cast<runtime::display::Clip>(clip->getChildByName("sound_btn"))->currentFrame(), 2);
    EXPECT_EQ(std::dynamic_pointer_cast<runtime::display::Clip>(clip->getChildByName("music_btn"))->currentFrame(), 2);
    // One more press shows that the toggle also works from a restored value, back to unmuted.
    press(clip->getChildByName("music_btn"));
    EXPECT_FALSE(game->soundManager->isMusicMute);
    game->removeSettingsScreen();
}

TEST(SettingsCopyTest, TheCopyButtonMakesARandomTaviAndCopiesNoMissingScene) {
    const auto dir = std::filesystem::path(MW_BINARY_DIR) / "tests" / "app_screens" / "settings_copy";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    auto game = std::make_shared<GameModule>();
    game->saveDatabase = std::make_shared<runtime::io::SaveDatabase>(dir / "save.db");
    game->initGame();
    // Set directly instead of through the tap code; the copy button is then visible as soon as the
    // screen opens.
    game->isDebugging = true;
    game->showSettingsScreen();
    auto copy = game->settingsScreen->clip->getChildByName("copy_btn");
    ASSERT_TRUE(copy->visible());
    // The count is compared with the one before the presses, so the test does not depend on how
    // many a new game starts with.
    const int before = game->taviManager->getTotalTavis();
    for (int i = 0; i < 2; ++i) {
        runtime::events::PointerEvent down(runtime::events::PointerEvent::POINTER_DOWN, 0, 0, 0);
        copy->dispatchEvent(down);
    }
    ASSERT_EQ(game->taviManager->getTotalTavis(), before + 2);
    auto record = game->taviManager->getDataForIndex(0);
    ASSERT_TRUE(record.has_value());
    // Points into record, so it may be used only while record lives.
    const auto* name = record->find("workerName");
    ASSERT_NE(name, nullptr);
    EXPECT_FALSE(name->toText().empty());
    // A new save has no scene to copy, so the two presses must leave the count at zero and not add
    // an empty one.
    EXPECT_EQ(game->sceneManager->getTotalScenes(), 0);
    game->removeSettingsScreen();
}

TEST_F(SettingsTest, DebugModeLogoShowsTheAdStatusAndTheSimulatedAds) {
    // Needed before the next line: the debug helper is used from here on, and the fixture builds
    // only the bus itself.
    game->apiHelper->initExtensions();
    auto& debug = *game->apiHelper->debugHelper;
    game->showSettingsScreen();
    press(part("logo"));  // not in debug mode: nothing
    EXPECT_EQ(debug.debugAdClip, nullptr);
    EXPECT_EQ(game->messageClip, nullptr);

    tapCode({2, 1, 1, 3, 2, 2, 3});
    // The same press as before the code; only the mode has changed, so the mode is what lets the
    // clips appear.
    press(part("logo"));
    ASSERT_NE(game->messageClip, nullptr);
    ASSERT_NE(debug.debugAdClip, nullptr);
    ASSERT_NE(debug.debugBannerClip, nullptr);
    // The simulated ads hang on the module itself and not on gameStage or gameOverlay, so clearing
    // those layers would not remove them; closing settings has to do it.
    EXPECT_EQ(debug.debugAdClip->parent(), game.get());
    EXPECT_EQ(debug.debugBannerClip->parent(), game.get());

    game->removeSettingsScreen();  // closing settings takes the simulations down
    EXPECT_EQ(debug.debugAdClip, nullptr);
    EXPECT_EQ(debug.debugBannerClip, nullptr);
}

}  // namespace
