/*
 * Gives each gallery test a running game whose files go to a temporary directory and whose photos
 * go to a fake library. SetUp connects the stores and services, starts the game and ticks the loop
 * before the splash screen is removed. Tests then put scenes through the real scene manager with
 * addScene, reach buttons by name with find and press, and check the outcome through the files on
 * disk, the fake library and the captured log lines. TearDown closes the screens and puts the
 * process-wide clip roots and console sink back.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/SceneData.h"
#include "customerGame/managers/SceneManager.h"
#include "customerGame/models/ExternalClip.h"
#include "customerGame/utils/PhotoLibraryService.h"
#include "runtime/display/Container.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/io/PngCodec.h"
#include "runtime/io/SaveDatabase.h"
#include "runtime/io/StorageDirectory.h"
#include "runtime/loop/DebugConsole.h"
#include "runtime/platform/Fonts.h"
#include "runtime/platform/HeadlessBackend.h"
#include "runtime/platform/ShareSheet.h"
#include "runtime_io/TempDir.h"

namespace gallery_tests {

// A photo library that keeps what it is given; its permission is set by the test.
class FakePhotoLibrary : public customerGame::utils::PhotoLibraryService {
public:
    bool isSupported() const override { return true; }
    Permission permissionState() override { return permission; }
    void requestPermission() override {}
    // Succeeds whatever the permission field says, so turning a denied request away is up to the
    // calling code. Only the name and size are kept; the pixels are not available to a test
    // afterwards.
    runtime::io::IoResult addImage(const runtime::io::RasterView& picture, const std::string& fileName,
                                   double) override {
        names.push_back(fileName);
        sizes.emplace_back(picture.width, picture.height);
        return runtime::io::IoResult::success();
    }
    bool canOpenSettings() override { return true; }
    bool openSettings() override {
        ++settingsOpened;
        return true;
    }

    Permission permission = Permission::Authorized;
    std::vector<std::string> names;
    std::vector<std::pair<int, int>> sizes;
    // Counts calls instead of opening anything, which lets a test see that the settings offer was
    // taken up.
    int settingsOpened = 0;
};

// The whole app on the headless backend with its save data and scene
// pictures in a temporary data dir, the title screen already gone, on a
// stage of W by H pixels.
template <int W = 640, int H = 960>
class GalleryFixtureT : public ::testing::Test {
protected:
    void SetUp() override {
        runtime::platform::Fonts::registerAliases();
        // The sink captures this fixture, so it must not outlive it; the earlier sink is kept for
        // TearDown to restore.
        previous = runtime::loop::DebugConsole::setSink([this](const std::string& l) { lines.push_back(l); });
        game = std::make_shared<customerGame::core::GameModule>();
        // The stores are assigned before initGame so that whatever start-up reads or writes
        // already stays inside the temporary directory.
        game->saveDatabase = std::make_shared<runtime::io::SaveDatabase>(dir / "save.db");
        game->storageDirectory = std::make_shared<runtime::io::StorageDirectory>(dir / "storage");
        game->assetsDirectory = MW_SOURCE_ASSETS_DIR;
        game->deviceIsTablet = false;
        game->photoLibrary = photos;
        // The sheet's tasks are posted to the backend's loop and run on a later tick, so a test
        // has to run ticks before it looks at the shared file.
        game->shareSheet = std::make_shared<runtime::platform::ShareSheet>(
            dir / "Shared", [this](std::function<void()> task) { backend.loop().post(std::move(task)); },
            runtime::platform::DesktopOpener("true"));
        backend.stage().addChild(game);
        game->initGame();
        backend.runTicks(40);
        game->removeSplashScreen();
    }
    void TearDown() override {
        game->removeScenePreviewScreen();
        game->removeSceneSelectScreen();
        backend.stage().removeChild(game.get());
        customerGame::models::ExternalClip::setRoots({}, nullptr);
        // Restored last, so lines logged while the screens close still reach this fixture.
        runtime::loop::DebugConsole::setSink(previous);
    }

    // A saved scene whose pictures are a flat colour; `picture` and `thumb`
    // say which of its two files stay on disk. Returns its id.
    double addScene(const std::string& title, std::uint32_t argb, int side = 1024, bool picture = true,
                    bool thumb = true) {
        auto record = customerGame::data::SceneData().getDataToSave();
        record.set("sceneTitle", title);
        // side sizes only the full picture; the thumbnail is 256 square whatever is passed.
        auto image = std::make_shared<runtime::display::PixelBuffer>(side, side, false, argb);
        auto small = std::make_shared<runtime::display::PixelBuffer>(256, 256, false, argb);
        game->sceneManager->saveScene(record, image, small);
        const double id = record.number("sceneID");
        // Both files are written first and the unwanted ones deleted afterwards. The record stays,
        // which gives the state of a saved scene whose pictures have been lost.
        if (!picture) std::filesystem::remove(pictureFile(id, false));
        if (!thumb) std::filesystem::remove(pictureFile(id, true));
        return id;
    }
    std::filesystem::path pictureFile(double id, bool isThumb) const {
        return dir / "storage" / *game->sceneManager->picturePath(id, isThumb);
    }
    runtime::io::RasterImage readPicture(double id, bool isThumb) const {
        auto bytes = game->storageDirectory->read(*game->sceneManager->picturePath(id, isThumb));
        // A file that cannot be read yields a default image, so tests check the width before they
        // look up pixels.
        if (!bytes) return {};
        return runtime::io::PngCodec::decode(*bytes);
    }
    static void press(const std::shared_ptr<runtime::display::DisplayObject>& target) {
        // A failed assertion leaves only this helper; the calling test carries on. Only the
        // pointer-down event is sent, so a button has to act on the press itself, not on the
        // release.
        ASSERT_NE(target, nullptr);
        runtime::events::PointerEvent down(runtime::events::PointerEvent::POINTER_DOWN, 0, 0, 0);
        target->dispatchEvent(down);
    }
    static std::shared_ptr<runtime::display::DisplayObject> find(
        const std::shared_ptr<runtime::display::DisplayObject>& root, std::initializer_list<const char*> path) {
        auto node = root;
        for (const char* name : path) {
            // A missing name, or a node that holds no children, turns node into null, and the
            // remaining steps keep it null. With no "hud", the path {"hud", "back_btn"} gives
            // null, which press then reports as a failure.
            auto* container = node ? node->asContainer() : nullptr;
            node = container ? container->getChildByName(name) : nullptr;
        }
        return node;
    }
    bool logged(const std::string& text) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }

    // Members are destroyed in reverse order, so being declared first keeps the directory in place
    // until the game and backend below have let go of their files.
    TempDir dir;
    std::shared_ptr<FakePhotoLibrary> photos = std::make_shared<FakePhotoLibrary>();
    runtime::platform::HeadlessBackend backend{W, H};
    std::shared_ptr<customerGame::core::GameModule> game;
    std::vector<std::string> lines;
    runtime::loop::DebugConsole::Sink previous;
};

using GalleryFixture = GalleryFixtureT<>;

}  // namespace gallery_tests
