// Desktop windows of any shape: the whole app on the headless backend at
// landscape, short, tall and phone-shaped sizes, built there and resized
// into them, with every pressable control of the carousel, the Tavi editor
// and the scene menu inside the window.
#include <gtest/gtest.h>

#include <filesystem>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/SceneData.h"
#include "customerGame/data/TrovecardData.h"
#include "customerGame/data/WorkerData.h"
#include "customerGame/managers/SceneManager.h"
#include "customerGame/managers/TaviManager.h"
#include "customerGame/models/SceneHUD.h"
#include "customerGame/models/ScrollingSet.h"
#include "customerGame/models/ScrollingThumb.h"
#include "customerGame/models/ScrollingSceneTileSet.h"
#include "customerGame/models/TextPanel.h"
#include "customerGame/models/TrovecardHUD.h"
#include "customerGame/screens/CharacterEditorScreen.h"
#include "customerGame/screens/CharacterSelectScreen.h"
#include "customerGame/screens/SceneEditorScreen.h"
#include "customerGame/screens/SceneSelectScreen.h"
#include "customerGame/screens/TrovecardTextEditorScreen.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/display/Stage.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/events/PointerRouter.h"
#include "runtime/io/SaveDatabase.h"
#include "runtime/io/StorageDirectory.h"
#include "runtime/loop/DebugConsole.h"
#include "runtime/platform/AppRunner.h"
#include "runtime/platform/Fonts.h"
#include "runtime/platform/HeadlessBackend.h"

using customerGame::core::GameModule;
using runtime::display::DisplayObject;
using runtime::platform::AppRunner;
using runtime::platform::HeadlessBackend;

namespace {

struct Size {
    int width, height;
};
const Size SHAPES[] = {{1280, 1024}, {960, 640}, {400, 900}, {640, 960}};

std::string nodePath(const DisplayObject& node) {
    std::string path;
    for (const DisplayObject* n = &node; n; n = n->parent()) {
        std::string part = n->name();
        if (part.empty() && n->parent()) part = "#" + std::to_string(n->parent()->getChildIndex(n));
        path = path.empty() ? part : part + "/" + path;
    }
    return path;
}

// Whether a press can reach the node: it and all its ancestors are shown,
// it takes presses itself and no ancestor keeps presses from its children.
bool reachable(const DisplayObject& node) {
    if (!node.visible() || !node.mouseEnabled()) return false;
    for (const auto* parent = node.parent(); parent; parent = parent->parent()) {
        if (!parent->visible() || !parent->mouseChildren()) return false;
    }
    return true;
}

// The controls under `root` that act on a press, by path, with their
// bounds on the stage. A drag area or backdrop wider or taller than the whole
// design frame is no control and may reach past the window.
using Layout = std::map<std::string, runtime::geom::Rectangle>;
Layout controlsOf(const DisplayObject& root, const GameModule& game) {
    Layout controls;
    const double frameWidth = 320 * game.upscaleAmount, frameHeight = 480 * game.upscaleAmount;
    std::vector<const DisplayObject*> pending{&root};
    while (!pending.empty()) {
        const DisplayObject* node = pending.back();
        pending.pop_back();
        if (!node->visible()) continue;
        if (const auto* box = node->asContainer()) {
            for (int i = 0; i < box->numChildren(); ++i) pending.push_back(box->getChildAt(i).get());
        }
        if (!node->hasEventListener(runtime::events::PointerEvent::POINTER_DOWN) || !reachable(*node)) continue;
        const auto bounds = node->getBounds(node->stage());
        if (bounds.width >= frameWidth || bounds.height >= frameHeight) continue;
        controls[nodePath(*node)] = bounds;
    }
    return controls;
}

std::string describe(const std::string& path, const runtime::geom::Rectangle& r) {
    std::ostringstream line;
    line << path << " at " << r.x << "," << r.y << " " << r.width << "x" << r.height;
    return line.str();
}

std::vector<std::string> outsideOf(const Layout& controls, const Size& window) {
    std::vector<std::string> outside;
    for (const auto& [path, r] : controls) {
        if (r.x < -0.5 || r.y < -0.5 || r.x + r.width > window.width + 0.5 || r.y + r.height > window.height + 0.5) {
            outside.push_back(describe(path, r));
        }
    }
    return outside;
}

// The controls that stand elsewhere (or are missing) in `actual`.
std::vector<std::string> differences(const Layout& expected, const Layout& actual) {
    std::vector<std::string> lines;
    for (const auto& [path, r] : expected) {
        const auto found = actual.find(path);
        if (found == actual.end()) {
            lines.push_back("missing " + describe(path, r));
            continue;
        }
        const auto& a = found->second;
        if (std::abs(a.x - r.x) > 1.5 || std::abs(a.y - r.y) > 1.5 || std::abs(a.width - r.width) > 1.5 ||
            std::abs(a.height - r.height) > 1.5) {
            lines.push_back(describe(path, a) + ", built there: " + describe("", r));
        }
    }
    for (const auto& [path, a] : actual) {
        if (!expected.count(path)) lines.push_back("extra " + describe(path, a));
    }
    return lines;
}

std::string listed(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& line : lines) all += "  " + line + "\n";
    return all;
}

class WindowShapeTest : public ::testing::Test {
protected:
    void start(Size size) {
        runtime::platform::Fonts::registerAliases();
        window = size;
        const auto name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        out = std::filesystem::path(MW_BINARY_DIR) / "tests" / "app_screens" / "window" / name / where(size);
        std::filesystem::remove_all(out);
        std::filesystem::create_directories(out / "data");
        backend = std::make_unique<HeadlessBackend>(size.width, size.height);
        router = std::make_unique<runtime::events::PointerRouter>(backend->stagePtr());
        game = std::make_shared<GameModule>();
        game->saveDatabase = std::make_shared<runtime::io::SaveDatabase>(out / "data" / "save.db");
        game->storageDirectory = std::make_shared<runtime::io::StorageDirectory>(out / "data" / "storage");
        game->assetsDirectory = MW_SOURCE_ASSETS_DIR;
        game->deviceIsTablet = false;
        backend->stage().addChild(game);
        router->setCaptureNode(game);
        game->initGame();
        // One saved Tavi, so that every carousel button takes presses.
        customerGame::data::WorkerData worker;
        worker.workerName = "Pip";
        auto record = worker.getDataToSave();
        game->taviManager->saveTavi(record);
        backend->runTicks(40);
    }
    void SetUp() override {
        previous = runtime::loop::DebugConsole::setSink([](const std::string&) {});
    }
    void stop() {
        if (game) backend->stage().removeChild(game.get());
        game.reset();
    }
    void TearDown() override {
        stop();
        runtime::loop::DebugConsole::setSink(previous);
    }
    // Back to the carousel from an editor, as its confirmed Back does.
    void backToCarousel() {
        game->showCharacterSelectScreen();
        game->removeCharacterEditorScreen();
        backend->runTicks(5);
    }
    void tap(double x, double y) {
        const auto at = AppRunner::designToStage(x, y, window.width, window.height);
        router->pointerDown(0, at.x, at.y);
        router->pointerUp(0, at.x, at.y);
    }
    void resize(Size size) {
        window = size;
        backend->stage().setSize(size.width, size.height);
        backend->runTicks(2);
    }
    void shot(const std::string& what) {
        backend->writeScreenshot(out / (what + "_" + std::to_string(window.width) + "x" +
                                        std::to_string(window.height) + ".png"));
    }
    std::string where() const { return where(window); }
    static std::string where(Size size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }

    // A press and release at the middle of a node, wherever the layout put it.
    void press(const DisplayObject& node) {
        const auto bounds = node.getBounds(node.stage());
        const double x = bounds.x + bounds.width / 2, y = bounds.y + bounds.height / 2;
        router->pointerDown(0, x, y);
        router->pointerUp(0, x, y);
    }
    void pressCarouselButton(const char* name) {
        auto hud = game->characterSelectScreen->clip->getChildByName("hud");
        ASSERT_NE(hud, nullptr);
        auto button = hud->asContainer()->getChildByName(name);
        ASSERT_NE(button, nullptr) << name;
        press(*button);
    }

    // Play, then the carousel.
    void openCarousel() {
        tap(160, 258);
        backend->runTicks(40);
        ASSERT_NE(game->characterSelectScreen, nullptr);
    }
    // New (the Tavi editor) or Scenes (with no scene saved, a new scene)
    // from the carousel, the first-time help closed.
    void openEditor() { openFromCarousel("new_btn", [this] { return game->characterEditorScreen != nullptr; }); }
    void openSceneEditor() { openFromCarousel("scenes_btn", [this] { return game->sceneEditorScreen != nullptr; }); }
    template <class Opened>
    void openFromCarousel(const char* button, Opened opened) {
        ASSERT_NO_FATAL_FAILURE(pressCarouselButton(button));
        backend->runTicks(40);
        ASSERT_TRUE(opened()) << button;
        game->removePopupWindow();
        backend->runTicks(2);
    }
    // The controls of a screen part, which must all be inside the window.
    Layout expectInside(const DisplayObject& root, const std::string& what) {
        const Layout controls = controlsOf(root, *game);
        EXPECT_GE(controls.size(), 4u) << what << " at " << where();
        const auto outside = outsideOf(controls, window);
        EXPECT_TRUE(outside.empty()) << what << " at " << where() << " has controls outside the window:\n"
                                     << listed(outside);
        shot(what);
        return controls;
    }
    // The carousel, the Tavi editor and the scene menu of an app built at `size`.
    std::vector<Layout> layoutsBuiltAt(Size size) {
        std::vector<Layout> layouts;
        start(size);
        openCarousel();
        if (HasFatalFailure()) return layouts;
        layouts.push_back(expectInside(*game->characterSelectScreen->clip, "carousel"));
        openEditor();
        if (HasFatalFailure()) return layouts;
        layouts.push_back(expectInside(*game->characterEditorScreen->clip, "editor"));
        backToCarousel();
        openSceneEditor();
        if (HasFatalFailure()) return layouts;
        layouts.push_back(expectInside(*game->sceneEditorScreen->hud->clip, "scene_menu"));
        stop();
        return layouts;
    }

    Size window{640, 960};
    std::filesystem::path out;
    std::unique_ptr<HeadlessBackend> backend;
    std::unique_ptr<runtime::events::PointerRouter> router;
    std::shared_ptr<GameModule> game;
    runtime::loop::DebugConsole::Sink previous;
};

}  // namespace

// Every shape shows every control of the carousel, the Tavi editor and the
// scene menu inside the window; and a window resized to that shape while a
// screen is on view lays the screen out as one built there.
TEST_F(WindowShapeTest, EveryShapeBuiltOrResizedToShowsEveryControlInside) {
    std::map<int, std::vector<Layout>> built;
    for (const Size size : SHAPES) {
        SCOPED_TRACE(where(size));
        built[size.width] = layoutsBuiltAt(size);
        ASSERT_FALSE(HasFatalFailure());
    }
    start({640, 960});
    ASSERT_NO_FATAL_FAILURE(openCarousel());
    for (const Size size : SHAPES) {
        resize(size);
        const auto diff = differences(built[size.width][0], expectInside(*game->characterSelectScreen->clip,
                                                                         "carousel_resized"));
        EXPECT_TRUE(diff.empty()) << "carousel resized to " << where() << ":\n" << listed(diff);
    }
    resize({640, 960});
    ASSERT_NO_FATAL_FAILURE(openEditor());
    for (const Size size : SHAPES) {
        resize(size);
        const auto diff =
            differences(built[size.width][1], expectInside(*game->characterEditorScreen->clip, "editor_resized"));
        EXPECT_TRUE(diff.empty()) << "editor resized to " << where() << ":\n" << listed(diff);
    }
    resize({640, 960});
    backToCarousel();
    ASSERT_NO_FATAL_FAILURE(openSceneEditor());
    for (const Size size : SHAPES) {
        resize(size);
        const auto diff =
            differences(built[size.width][2], expectInside(*game->sceneEditorScreen->hud->clip, "scene_menu_resized"));
        EXPECT_TRUE(diff.empty()) << "scene menu resized to " << where() << ":\n" << listed(diff);
    }
}

// The buttons at the left end of the scene menu's rows stand in the room
// their strips leave at the visible left edge: at every shape, with the
// strip at rest, the button is inside the window and the first thumb clear
// of it.
TEST_F(WindowShapeTest, RowEndButtonsKeepClearOfTheirStrips) {
    using customerGame::models::SceneHUD;
    struct Row {
        const char* section;
        const char* subSection;
        std::shared_ptr<runtime::display::Clip> SceneHUD::*button;
    };
    const Row rows[] = {{"moveperson", "selecttavi", &SceneHUD::trash_button},
                        {"moveperson", "pose", &SceneHUD::flip_button},
                        {"talk", "selecttext", &SceneHUD::bubble_select_panel}};
    for (const Size size : SHAPES) {
        SCOPED_TRACE(where(size));
        start(size);
        ASSERT_NO_FATAL_FAILURE(openCarousel());
        ASSERT_NO_FATAL_FAILURE(openSceneEditor());
        auto& editor = *game->sceneEditorScreen;
        editor.addTavi(0);
        backend->runTicks(10);
        auto& hud = *editor.hud;
        for (const Row& row : rows) {
            SCOPED_TRACE(row.subSection);
            if (hud.currentSection != row.section) hud.setSection(row.section);
            hud.setSubSection(row.subSection);
            backend->runTicks(3);
            const auto& button = hud.*row.button;
            ASSERT_NE(button, nullptr);
            if (button == hud.bubble_select_panel && editor.sceneData->bubbles.empty()) {
                // A bubble, so that the bubble strip has a thumb beside the panel.
                press(*button->getChildByName("add_btn"));
                backend->runTicks(10);
                hud.setSubSection(row.subSection);
                backend->runTicks(3);
                ASSERT_EQ(editor.sceneData->bubbles.size(), 1u);
            }
            ASSERT_NE(hud.scroller, nullptr);
            const auto b = button->getBounds(button->stage());
            EXPECT_TRUE(b.x >= -0.5 && b.x + b.width <= window.width + 0.5) << describe("button", b);
            std::optional<runtime::geom::Rectangle> first;
            for (const auto& thumb : hud.scroller->thumbs) {
                if (!thumb->clip->visible() || !thumb->clip->stage()) continue;
                const auto t = thumb->clip->getBounds(thumb->clip->stage());
                if (!first || t.x < first->x) first = t;
            }
            ASSERT_TRUE(first.has_value());
            EXPECT_GE(first->x + 0.5, b.x + b.width) << describe("button", b) << " covers " << describe("thumb", *first);
            shot(std::string("row_") + row.subSection);
        }
        stop();
    }
}

// The card-back editor's text panels sit on the design frame, centred in
// the window at every shape, and follow it when the window is resized.
TEST_F(WindowShapeTest, CardBackPanelsSitOnTheFrame) {
    const auto centreOf = [this] {
        const auto& panel = game->trovecardTextEditorScreen->hud->infoPanel;
        const auto b = panel->clip->getBounds(panel->clip->stage());
        return b.x + b.width / 2;
    };
    for (const Size size : SHAPES) {
        SCOPED_TRACE(where(size));
        start(size);
        customerGame::data::TrovecardData card;
        card.workerID = game->taviManager->getWorkerIDForIndex(0);
        card.addTavi(card.workerID, 145, 260, 1.25, 0, 539, 1, 1, std::string("snapshot"));
        const auto cardObj = card.getDataToSave();
        ASSERT_TRUE(game->showTrovecardTextEditorScreen(&cardObj));
        backend->runTicks(20);
        ASSERT_NE(game->trovecardTextEditorScreen->hud->infoPanel, nullptr);
        EXPECT_NEAR(centreOf(), window.width / 2.0, 1.5);
        shot("card_back");
        resize(size.width == 640 ? Size{1280, 1024} : Size{640, 960});
        EXPECT_NEAR(centreOf(), window.width / 2.0, 1.5);
        stop();
    }
}

// The scene list resized to a shape shows the grid of one built there: its
// area, its clip and its scroll bar, with few scenes and with many.
TEST_F(WindowShapeTest, AResizedSceneListMatchesOneBuiltThere) {
    struct Grid {
        double barLength, barRange, barY, areaWidth, areaHeight;
        bool barShown;
    };
    const auto gridOf = [this](int scenes, std::optional<Size> resizedTo) {
        for (int i = 0; i < scenes; ++i) {
            auto record = customerGame::data::SceneData().getDataToSave();
            game->sceneManager->saveScene(record, std::make_shared<runtime::display::PixelBuffer>(64, 64, false),
                                          std::make_shared<runtime::display::PixelBuffer>(16, 16, false));
        }
        EXPECT_TRUE(game->showSceneSelectScreen());
        backend->runTicks(45);
        if (resizedTo) resize(*resizedTo);
        const auto& tiles = *game->sceneSelectScreen->scrollingTiles;
        const auto clip = tiles.clip->clipRect().value_or(runtime::geom::Rectangle());
        EXPECT_EQ(clip.height, tiles.screenHeight) << "the rows are cut at the area's edges";
        return Grid{tiles.scrollbarWidth, tiles.scrollbarRange, tiles.scrollbar->y(), clip.width, clip.height,
                    tiles.scrollbar->visible()};
    };
    for (const int scenes : {2, 12}) {
        for (const Size size : {Size{400, 900}, Size{640, 1386}, Size{1280, 1024}}) {
            SCOPED_TRACE(std::to_string(scenes) + " scenes at " + where(size));
            start({640, 960});
            const Grid resized = gridOf(scenes, size);
            stop();
            start(size);
            const Grid built = gridOf(scenes, std::nullopt);
            stop();
            EXPECT_EQ(resized.barLength, built.barLength);
            EXPECT_EQ(resized.barRange, built.barRange);
            EXPECT_EQ(resized.barY, built.barY);
            EXPECT_EQ(resized.areaWidth, built.areaWidth);
            EXPECT_EQ(resized.areaHeight, built.areaHeight);
            EXPECT_EQ(resized.barShown, built.barShown);
        }
    }
}
