/*
 * Checks how a picture is saved to the photo library: asking for permission, naming the file,
 * writing it and reporting the outcome on the helper's bus. A save writes at once when permission
 * is there, reports a refusal when it is not, or keeps the picture waiting until the library's
 * answer arrives through onPermissionChanged. Most tests use a fake library whose answers they
 * send themselves, and the last one writes real files into a temporary folder. The fixture turns
 * the events into short words in reports, in the order they arrive.
 */
#include "customerGame/utils/CameraRollHelper.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "customerGame/core/GameModule.h"
#include "customerGame/events/SaveImageEvent.h"
#include "customerGame/utils/APIHelper.h"
#include "customerGame/utils/DesktopPhotoLibraryService.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/loop/DebugConsole.h"
#include "runtime/platform/PhotoLibrary.h"
#include "runtime_io/LoopQueue.h"
#include "runtime_io/TempDir.h"

using customerGame::events::SaveImageEvent;
using customerGame::utils::CameraRollHelper;
using customerGame::utils::PhotoLibraryService;
using Permission = PhotoLibraryService::Permission;

namespace {

// A photo library whose permission state and answers the test decides.
class FakeLibrary : public PhotoLibraryService {
public:
    bool isSupported() const override { return supported; }
    Permission permissionState() override { return state; }
    void requestPermission() override { ++requests; }
    // The result is returned directly and no notice is sent, so a report after a save comes from
    // this return value alone.
    runtime::io::IoResult addImage(const runtime::io::RasterView& picture, const std::string& fileName,
                                   double quality) override {
        added.push_back(fileName);
        widths.push_back(picture.width);
        lastQuality = quality;
        return writeFails ? runtime::io::IoResult::failure("disk full") : runtime::io::IoResult::success();
    }
    bool canOpenSettings() override { return true; }
    bool openSettings() override { return true; }

    bool supported = true;
    Permission state = Permission::NotDetermined;
    bool writeFails = false;
    int requests = 0;
    std::vector<std::string> added;
    std::vector<int> widths;
    double lastQuality = 0;
};

class PhotoSavingTest : public ::testing::Test {
protected:
    // One listener serves the three outcomes. Only a refusal carries the alreadyDenied flag, and
    // it is kept in the word so that the tests can tell a fresh refusal from an old one.
    void SetUp() override {
        previous = runtime::loop::DebugConsole::setSink([](const std::string&) {});
        game->apiHelper = std::make_shared<customerGame::utils::APIHelper>(game.get());
        for (const auto& type : {SaveImageEvent::SUCCESS, SaveImageEvent::ERROR, SaveImageEvent::DENIED}) {
            game->apiHelper->addEventListener(type, [this](runtime::events::Event& e) {
                const auto& saved = dynamic_cast<SaveImageEvent&>(e);
                EXPECT_FALSE(saved.bubbles());
                reports.push_back(saved.type() == SaveImageEvent::DENIED
                                      ? std::string(saved.alreadyDenied ? "denied(already)" : "denied")
                                      : saved.type() == SaveImageEvent::SUCCESS ? "success" : "error");
            });
        }
    }
    void TearDown() override { runtime::loop::DebugConsole::setSink(previous); }

    // The library is set on the game before the helper is made, and the clock is fixed so that
    // file names can be predicted. Each call destroys the previous helper, so a reference from an
    // earlier call must not be used afterwards.
    CameraRollHelper& helperOn(std::shared_ptr<PhotoLibraryService> service) {
        game->photoLibrary = std::move(service);
        helper = std::make_unique<CameraRollHelper>(game.get(), "android");
        helper->nowMilliseconds = [] { return 1700000000123LL; };
        helper->init();
        return *helper;
    }
    static std::shared_ptr<runtime::display::PixelBuffer> picture(int width = 8) {
        return std::make_shared<runtime::display::PixelBuffer>(width, 6, false, 0xFF336699);
    }

    std::shared_ptr<customerGame::core::GameModule> game = std::make_shared<customerGame::core::GameModule>();
    std::unique_ptr<CameraRollHelper> helper;
    std::vector<std::string> reports;
    runtime::loop::DebugConsole::Sink previous;
};

// Without an answer the two lists are equal, because reports is not cleared between the checks. A
// refusal counts as an old one when the state was already Denied or Restricted, or when it was
// ShouldExplain before the question. Limited access is enough to write.
TEST_F(PhotoSavingTest, PermissionStatesAndAnswers) {
    struct Case {
        Permission state;
        std::optional<Permission> answer;
        std::vector<std::string> beforeAnswer;
        std::vector<std::string> afterAnswer;
        int writes;
    };
    const Case cases[] = {
        {Permission::NotDetermined, Permission::Authorized, {}, {"success"}, 1},
        {Permission::NotDetermined, Permission::Limited, {}, {"success"}, 1},
        {Permission::NotDetermined, Permission::Denied, {}, {"denied"}, 0},
        {Permission::ShouldExplain, Permission::Denied, {}, {"denied(already)"}, 0},
        {Permission::ShouldExplain, Permission::Restricted, {}, {"denied(already)"}, 0},
        {Permission::NotDetermined, Permission::Other, {}, {"error"}, 0},
        {Permission::Authorized, std::nullopt, {"success"}, {"success"}, 1},
        {Permission::Denied, std::nullopt, {"denied(already)"}, {"denied(already)"}, 0},
        {Permission::Restricted, std::nullopt, {"denied(already)"}, {"denied(already)"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(PhotoLibraryService::name(c.state) + " then " +
                     (c.answer ? PhotoLibraryService::name(*c.answer) : "no question"));
        reports.clear();
        auto library = std::make_shared<FakeLibrary>();
        library->state = c.state;
        auto& camera = helperOn(library);
        camera.saveToCameraRoll(picture(), "My Scene");
        EXPECT_EQ(reports, c.beforeAnswer);
        EXPECT_EQ(library->requests, c.answer ? 1 : 0);
        if (c.answer) library->onPermissionChanged(*c.answer);
        EXPECT_EQ(reports, c.afterAnswer);
        EXPECT_EQ(static_cast<int>(library->added.size()), c.writes);
        // Whatever the outcome, nothing may stay waiting, or a later answer would save an old
        // picture.
        EXPECT_FALSE(camera.isWaitingToSave);
        EXPECT_EQ(camera.imageToUse, nullptr);
    }
}

// The widths, 10 and 20, tell the two pictures apart in the library. The second is disposed and
// released before the answer, so the helper has to hold pixels of its own to write it.
TEST_F(PhotoSavingTest, TwoSavesWhileAskingWriteOnlyTheSecondEvenIfTheScreenDisposedIt) {
    auto library = std::make_shared<FakeLibrary>();
    auto& camera = helperOn(library);
    auto first = picture(10);
    auto second = picture(20);
    camera.saveToCameraRoll(first, "First");
    camera.saveToCameraRoll(second, "Rex_back");
    second->dispose();  // the screen went away while the question was open
    second.reset();
    EXPECT_TRUE(reports.empty());
    library->onPermissionChanged(Permission::Authorized);
    // The picture was used up by the first answer, so this one adds neither a file nor a report.
    library->onPermissionChanged(Permission::Authorized);  // the second question's answer: nothing waits
    EXPECT_EQ(reports, std::vector<std::string>{"success"});
    ASSERT_EQ(library->added.size(), 1u);
    EXPECT_EQ(library->added[0], "MWK_Rex_back_1700000000123.jpg");
    EXPECT_EQ(library->widths[0], 20);
    EXPECT_DOUBLE_EQ(library->lastQuality, 0.9);
}

TEST_F(PhotoSavingTest, WriteFailuresLibraryNoticesAndMissingPieces) {
    auto library = std::make_shared<FakeLibrary>();
    library->state = Permission::Authorized;
    auto& camera = helperOn(library);
    library->writeFails = true;
    camera.saveToCameraRoll(picture(), "My Scene");
    EXPECT_EQ(reports, std::vector<std::string>{"error"});  // never a success for a write that failed
    camera.saveToCameraRoll(nullptr, "My Scene");
    EXPECT_EQ(reports.back(), "error");
    reports.clear();
    // Notices that the library sends on its own are passed on as the same events as a direct
    // result.
    library->onAddComplete();
    library->onAddFailed(7, "gone");
    EXPECT_EQ(reports, (std::vector<std::string>{"success", "error"}));
    EXPECT_TRUE(camera.openDeviceApplicationSettings());

    reports.clear();
    // With no supported library, or none at all, a save does nothing and sends no event, not even
    // an error. A caller that waits for a report would get none.
    library->supported = false;
    camera.saveToCameraRoll(picture(), "My Scene");
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(camera.openDeviceApplicationSettings());
    // This replaces the helper, so camera is no longer valid from here on.
    auto& bare = helperOn(nullptr);
    bare.saveToCameraRoll(picture(), "My Scene");
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(bare.openDeviceApplicationSettings());
}

// The name is MWK_, the cleaned title, an underscore, the time and .jpg. Dots, slashes, colons and
// question marks each become an underscore, while spaces and hyphens stay. For "../a/b" that gives
// ___a_b, which cannot lead out of the folder.
TEST_F(PhotoSavingTest, FileNamesAreCleanedTitles) {
    struct Case {
        const char* title;
        const char* name;
    } cases[] = {
        {"My Scene", "MWK_My Scene_42.jpg"},
        {"Rex_back", "MWK_Rex_back_42.jpg"},
        {"../a/b", "MWK____a_b_42.jpg"},
        {"..", "MWK____42.jpg"},
        {"What? Now: yes-no", "MWK_What_ Now_ yes-no_42.jpg"},
        {"Zo\xc3\xab", "MWK_Zo___42.jpg"},
    };
    for (const auto& c : cases) EXPECT_EQ(CameraRollHelper::photoFileName(c.title, 42), c.name) << c.title;
    // Only the title is cut to the limit; the prefix, time and ending come on top of it.
    EXPECT_EQ(CameraRollHelper::cleanTitle(std::string(300, 'x')).size(), CameraRollHelper::MAX_TITLE_BYTES);
}

TEST_F(PhotoSavingTest, TheDesktopFolderGetsTheJpegBeforeTheSuccessAndNothingOutside) {
    TempDir dir;
    LoopQueue loop;
    const auto folder = dir / "Pictures/Mirthwick";
    auto service = std::make_shared<customerGame::utils::DesktopPhotoLibraryService>(
        std::make_shared<runtime::platform::PhotoLibrary>(folder, loop.poster()));
    auto& camera = helperOn(service);
    std::vector<std::size_t> filesAtReport;
    // Counts the files at the moment of each success. The counts 1 and 2 show that a file is in
    // the folder before its own report goes out, and that the second is not there yet at the first
    // report.
    game->apiHelper->addEventListener(SaveImageEvent::SUCCESS, [&](runtime::events::Event&) {
        filesAtReport.push_back(static_cast<std::size_t>(
            std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator())));
    });
    camera.saveToCameraRoll(picture(), "../a/b");
    camera.saveToCameraRoll(picture(), "../a/b");  // the same name and time: a second file
    // Runs whatever the library has posted to the queue before the results are read.
    loop.runPending();
    EXPECT_EQ(reports, (std::vector<std::string>{"success", "success"}));
    EXPECT_EQ(filesAtReport, (std::vector<std::size_t>{1, 2}));
    std::vector<std::string> names;
    // Searches from the temporary root and not just the picture folder, so a file that had escaped
    // one level up would be listed too.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
        if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(dir.path()).string());
    }
    // Directory order is not defined, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Pictures/Mirthwick/MWK____a_b_1700000000123.jpg",
                                               "Pictures/Mirthwick/MWK____a_b_1700000000123_2.jpg"}));

    // A folder that cannot be written counts as refused permission.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // Root can write despite the mode bits, so the refusal can only be tested as another user. No
    // question is asked here, so it counts as an old refusal.
    if (::geteuid() != 0) {
        reports.clear();
        camera.saveToCameraRoll(picture(), "My Scene");
        EXPECT_EQ(reports, std::vector<std::string>{"denied(already)"});
    }
}

}  // namespace
