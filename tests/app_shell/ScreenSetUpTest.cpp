// A screen whose set-up fails half-way leaves nothing of itself behind: no
// clip on a layer, no listener on the bus or the game module (which, holding
// the freed screen's address, would crash the next event), and the screen
// the user came from stays, usable, with a short notice.
//
// The failure is a figure that cannot be built, deep in the set-up of the
// scene editor and of the card preview (which builds a hidden card editor),
// after both have put their clip on the stage and subscribed their handlers.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/SceneData.h"
#include "customerGame/data/TrovecardData.h"
#include "customerGame/data/WorkerData.h"
#include "customerGame/managers/SceneManager.h"
#include "customerGame/managers/TaviManager.h"
#include "customerGame/managers/TrovecardManager.h"
#include "customerGame/models/SceneFigure.h"
#include "customerGame/screens/CharacterSelectScreen.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"
#include "runtime/events/Event.h"
#include "runtime/io/SaveDatabase.h"
#include "runtime/platform/Fonts.h"
#include "runtime/platform/HeadlessBackend.h"

namespace {

using customerGame::core::GameModule;
using customerGame::data::RecordObject;
using customerGame::models::SceneFigure;

class ScreenSetUp : public ::testing::Test {
protected:
    void SetUp() override {
        runtime::platform::Fonts::registerAliases();
        dir = std::filesystem::path(MW_BINARY_DIR) / "tests" / "app_shell" / "screen_setup";
        std::filesystem::remove_all(dir);
        game->saveDatabase = std::make_shared<runtime::io::SaveDatabase>(dir / "save.db");
        game->assetsDirectory = MW_SOURCE_ASSETS_DIR;
        game->deviceIsTablet = false;
        backend.stage().addChild(game);
        game->initGame();
        backend.runTicks(40);  // the first cover has opened over the title

        customerGame::data::WorkerData pip;
        pip.workerName = "Pip";
        tavi = pip.getDataToSave();
        game->taviManager->saveTavi(tavi);
        const double id = tavi.number("workerID");
        customerGame::data::SceneData scene;
        scene.addTavi(id, 160, 260, 1, 0, 539, 1, 1, customerGame::managers::TaviManager::createSceneString(pip));
        sceneObject = scene.getDataToSave();
        game->sceneManager->saveScene(sceneObject, nullptr);
        customerGame::data::TrovecardData card;
        card.workerID = id;
        card.addTavi(id, 145, 260, 1.25, 0, 539);
        cardObject = card.getDataToSave();

        normalMaker = SceneFigure::maker();
        SceneFigure::maker() = [](auto&&...) -> std::shared_ptr<SceneFigure> {
            throw std::runtime_error("this figure cannot be drawn");
        };
    }
    void TearDown() override {
        SceneFigure::maker() = normalMaker;
        game->removeCharacterSelectScreen();
        backend.stage().removeChild(game.get());
        std::filesystem::remove_all(dir);
    }

    // Everything a half-built screen could have left behind.
    struct Traces {
        std::size_t bus, module, screens, overlays;
        bool operator==(const Traces&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Traces& t) {
            return out << t.bus << " bus listeners, " << t.module << " on the game module, " << t.screens
                       << " screens, " << t.overlays << " overlays";
        }
    };
    Traces traces() const {
        return {game->apiHelper->listenerCount(), game->listenerCount(),
                static_cast<std::size_t>(game->gameStage->numChildren()),
                static_cast<std::size_t>(game->gameOverlay->numChildren())};
    }
    std::string notice() const {
        if (!game->messageClip) return "";
        auto field = std::dynamic_pointer_cast<runtime::display::TextField>(game->messageClip->getChildByName("msg_txt"));
        return field ? field->text() : "";
    }
    // Frames and bus notices that a leftover handler would hear (and, freed,
    // crash on under the address sanitizer).
    void stirEverything() {
        backend.runTicks(3);
        game->apiHelper->broadcastEvent("screenResized");
        game->apiHelper->broadcastEvent("editorBackgroundLoaded");
        backend.runTicks(3);
    }

    runtime::platform::HeadlessBackend backend{640, 960};
    std::shared_ptr<GameModule> game = std::make_shared<GameModule>();
    std::filesystem::path dir;
    RecordObject tavi, sceneObject, cardObject;
    SceneFigure::Maker normalMaker;
};

TEST_F(ScreenSetUp, AScreenThatFailsToBuildLeavesNoClipNorListenerBehind) {
    struct Case {
        const char* screen;
        std::function<bool()> show;
        std::function<bool()> held;
    };
    const Case cases[] = {
        {"scene editor", [&] { return game->showSceneEditorScreen(&sceneObject); },
         [&] { return game->sceneEditorScreen != nullptr; }},
        {"card preview", [&] { return game->showTrovecardPreviewScreen(&tavi); },
         [&] { return game->trovecardPreviewScreen != nullptr; }},
        {"card editor", [&] { return game->showTrovecardEditorScreen(cardObject); },
         [&] { return game->trovecardEditorScreen != nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        game->removeMessageBar();
        const Traces before = traces();
        EXPECT_FALSE(c.show());
        EXPECT_FALSE(c.held());
        EXPECT_EQ(traces(), before);
        EXPECT_EQ(notice(), GameModule::COULD_NOT_OPEN_NOTICE);
        stirEverything();
        EXPECT_EQ(traces(), before);
    }
    // The notice goes by itself.
    backend.runTicks(int(GameModule::NOTICE_MILLISECONDS / 1000 * 30) + 5);
    EXPECT_EQ(game->messageClip, nullptr);
}

TEST_F(ScreenSetUp, TheScreenTheUserCameFromStaysUsable) {
    ASSERT_TRUE(game->showCharacterSelectScreen());
    game->removeSplashScreen();
    backend.runTicks(5);
    auto carousel = game->characterSelectScreen;
    const Traces before = traces();
    runtime::events::Event press("pointerDown");
    carousel->clickTrovecard(press);  // the card preview, which cannot be built
    backend.runTicks(60);             // the cover closes, the preview fails, the cover opens
    EXPECT_EQ(game->characterSelectScreen, carousel);
    EXPECT_EQ(game->trovecardPreviewScreen, nullptr);
    EXPECT_EQ(traces(), before);
    EXPECT_EQ(notice(), GameModule::COULD_NOT_OPEN_NOTICE);
    EXPECT_TRUE(carousel->clip->mouseEnabled());
    EXPECT_TRUE(carousel->clip->mouseChildren());
    EXPECT_EQ(carousel->clickedWhichMode, "none");
    // The carousel with the notice, to look at.
    backend.writeScreenshot(dir.parent_path() / "screen_setup_notice.png");

    // Once the figures can be drawn again, the same press opens the preview.
    SceneFigure::maker() = normalMaker;
    carousel->clickTrovecard(press);
    backend.runTicks(60);
    EXPECT_NE(game->trovecardPreviewScreen, nullptr);
    EXPECT_EQ(game->characterSelectScreen, nullptr);
    game->removeTrovecardPreviewScreen();
}

}  // namespace
