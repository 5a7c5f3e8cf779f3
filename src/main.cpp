// Entry point: parses the command line, prepares the runtime services (save
// data, storage, sound, links, photo folder, share folder, web pictures, the
// device class) and starts the preloader, which starts the game module.
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "customerGame/Main.h"
#include "customerGame/Preloader.h"
#include "customerGame/core/GameModule.h"
#include "runtime/display/Stage.h"
#include "runtime/io/Paths.h"
#include "runtime/io/SaveDatabase.h"
#include "runtime/io/StorageDirectory.h"
#include "runtime/loop/DebugConsole.h"
#include "runtime/loop/EventLoop.h"
#include "runtime/media/SdlSoundService.h"
#include "runtime/media/SilentSoundService.h"
#include "runtime/platform/AppRunner.h"
#include "customerGame/utils/DesktopPhotoLibraryService.h"
#include "runtime/platform/LinkOpener.h"
#include "runtime/platform/PhotoLibrary.h"
#include "runtime/platform/ShareSheet.h"
#include "runtime/platform/WebPictureFetcher.h"
#include "runtime/platform/ScreenDensity.h"

namespace {

const char* gArgv0 = "";

std::shared_ptr<runtime::display::DisplayObject> startGame(const runtime::platform::AppSettings& settings,
                                                           runtime::display::Stage& stage,
                                                           runtime::loop::EventLoop& loop,
                                                           const runtime::platform::ScreenDensity& density) {
    runtime::io::Paths::Options options;
    options.dataDir = settings.dataDir;
    options.assetsDir = settings.assetsDir;
    options.executable = gArgv0;
    const runtime::io::Paths paths = runtime::io::Paths::resolve(options);
    std::error_code ignored;
    std::filesystem::create_directories(paths.dataDir(), ignored);

    auto database = std::make_shared<runtime::io::SaveDatabase>(paths.saveDatabaseFile());
    auto storage = std::make_shared<runtime::io::StorageDirectory>(paths.storageDir());
    runtime::io::TaskPoster post = [&loop](std::function<void()> task) { loop.post(std::move(task)); };
    std::shared_ptr<runtime::media::SoundService> sound;
    if (settings.headless) {
        sound = std::make_shared<runtime::media::SilentSoundService>(paths.asset("sounds"), post);
    } else {
        sound = std::make_shared<runtime::media::SdlSoundService>(paths.asset("sounds"), post);
    }
    const std::string device = settings.device;
    const bool headless = settings.headless;
    auto photoLibrary = std::make_shared<customerGame::utils::DesktopPhotoLibraryService>(
        std::make_shared<runtime::platform::PhotoLibrary>(runtime::platform::PhotoLibrary::defaultFolder(), post));
    // A headless run opens nothing on the desktop and reads nothing from the
    // web, whose answers would come at times of their own: a shared picture
    // is only written, a link only logged, and the promotion buttons are the
    // built-in ones.
    std::optional<runtime::platform::DesktopOpener> opener;
    if (!settings.headless) opener.emplace();
    auto shareSheet =
        std::make_shared<runtime::platform::ShareSheet>(runtime::platform::ShareSheet::defaultFolder(), post, opener);
    std::shared_ptr<runtime::platform::WebPictureFetcher> pictureFetcher;
    if (!settings.headless) pictureFetcher = std::make_shared<runtime::platform::WebPictureFetcher>(post);
    const std::filesystem::path assets = paths.assetsDir();

    auto configure = [=, &stage, &density](customerGame::core::GameModule& game) {
        game.saveDatabase = database;
        game.storageDirectory = storage;
        game.soundService = sound;
        game.assetsDirectory = assets;
        game.photoLibrary = photoLibrary;
        game.shareSheet = shareSheet;
        game.pictureFetcher = pictureFetcher;
        if (headless) {
            game.openLink = [](const std::string& url) {
                runtime::loop::DebugConsole::write("link: " + url + " (not opened in a headless run)");
                return runtime::platform::LinkOpener::isAllowed(url);
            };
        } else {
            game.openLink = [opener = runtime::platform::LinkOpener()](const std::string& url) {
                return opener.open(url);
            };
        }
        // Measured at every call: the window may have moved to another display.
        game.screenMetrics = [&stage, &density] {
            return customerGame::core::GameModule::ScreenMetrics{double(stage.stageWidth()),
                                                                 double(stage.stageHeight()), density.dpi()};
        };
        // Both backends deliver every press as a numbered touch point (the mouse is point 0).
        game.platformSupportsTouch = true;
        if (device == "tablet") game.deviceIsTablet = true;
        if (device == "phone") game.deviceIsTablet = false;
    };

    auto preloader = std::make_shared<Preloader>(stage, loop, paths.asset("splash.png"), [configure] {
        auto main = std::make_shared<Main>(configure);
        main->start();  // not on the stage yet: it starts when the preloader adds it
        return main;
    });
    stage.addChild(preloader);
    preloader->start();
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 0) gArgv0 = argv[0];
    return runtime::platform::AppRunner::main(argc, argv, startGame);
}
