/*
 * Runs the services that reach outside the program: opening links, saving photos, sharing a
 * picture and fetching one over HTTP. Temporary folders, small system programs and a local server
 * take the place of the user's desktop and the web. Apart from the link opener, the services are
 * given the loop's poster and report through handlers, so a test must run the loop before it looks
 * at what the handlers recorded.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "LoopQueue.h"
#include "TempDir.h"
#include "TinyHttpServer.h"
#include "runtime/io/JpegCodec.h"
#include "runtime/io/PngCodec.h"
#include "runtime/platform/LinkOpener.h"
#include "runtime/platform/PhotoLibrary.h"
#include "runtime/platform/ShareSheet.h"
#include "runtime/platform/WebPictureFetcher.h"

using namespace runtime;
using platform::PhotoLibrary;

namespace {

// Columns differ in bits 16 to 23 and rows in bits 8 to 15, so swapped axes or channels show up in
// a comparison. The largest values are 39 * 6 = 234 and 29 * 8 = 232, so neither spills into the
// next channel.
io::RasterImage smallPicture() {
    io::RasterImage image(40, 30);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) image.at(x, y) = 0xff000000u | (x * 6u << 16) | (y * 8u << 8) | 0x60u;
    }
    return image;
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened yields an empty
// vector rather than an error, which then shows up when the bytes are decoded.
std::vector<std::uint8_t> readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(LinkOpenerTest, OnlyWebLinksAreOpened) {
    struct Case {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://example.org/apps?id=1", true},
        {"HTTP://example.org", true},
        {"http://user@example.org:8080/x", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"market://details?id=x", false},
        {"http:/example.org", false},
        {"https://", false},
        {"https:///path", false},
        {"https://exa mple.org", false},
        {"https://example.org/\n--help", false},
        {"", false},
        {"--version", false},
    };
    // Together the rows fix the rule: http or https in either letter case, two slashes, a host
    // that is not empty, and no space or line break. Text that starts with dashes is refused too,
    // as a program given it as an argument could take it for an option.
    for (const auto& c : cases) EXPECT_EQ(platform::LinkOpener::isAllowed(c.url), c.allowed) << c.url;

    // The opener is never started for a refused link; a missing opener is a failure, not a crash.
    EXPECT_FALSE(platform::LinkOpener(platform::DesktopOpener("/bin/true")).open("javascript:alert(1)"));
    // This program exits with success at once, so the accepted path runs without a browser.
    EXPECT_TRUE(platform::LinkOpener(platform::DesktopOpener("/bin/true")).open("https://example.org"));
    EXPECT_FALSE(platform::LinkOpener(platform::DesktopOpener("/no/such/opener")).open("https://example.org"));
}

TEST(PhotoLibraryTest, FileNamesAreMadeSafeAndStayInTheFolder) {
    struct Case {
        const char* title;
        const char* safe;
    } cases[] = {
        {"MWK_My Scene_1700000000000.jpg", "MWK_My Scene_1700000000000.jpg"},
        {"../a/b", "_a_b"},
        {"MWK_what?/now:_1.jpg", "MWK_what__now__1.jpg"},
        {"..", "photo.jpg"},
        {"", "photo.jpg"},
        {".hidden.jpg", "hidden.jpg"},
        {"Zo\xc3\xab.jpg", "Zo__.jpg"},
    };
    // Dots at the start go away and other unwanted bytes become underscores: "../a/b" loses its
    // dots and "/a/b" turns into "_a_b". Replacement works by byte, so the two-byte letter in the
    // last row gives two underscores. A title with nothing left, such as "..", gets the fallback
    // name.
    for (const auto& c : cases) EXPECT_EQ(PhotoLibrary::safeFileName(c.title), c.safe) << c.title;
    EXPECT_LE(PhotoLibrary::safeFileName(std::string(500, 'a') + ".jpg").size(), 200u);
    // The long stem is shortened, not the extension: 196 letters and the four characters of ".jpg"
    // make exactly 200.
    EXPECT_EQ(PhotoLibrary::safeFileName(std::string(500, 'a') + ".jpg").substr(196), ".jpg");

    TempDir dir;
    LoopQueue loop;
    PhotoLibrary library(dir / "Pictures/Mirthwick", loop.poster());
    std::vector<std::filesystem::path> saved;
    library.setAddCompleteHandler([&](const std::filesystem::path& file) { saved.push_back(file); });
    const auto picture = smallPicture();
    // The title tries to climb out of the folder; the parent path check below proves that the file
    // still lands inside it.
    ASSERT_TRUE(library.addImage(picture, "MWK_../a/b_1.jpg", 0.9));
    ASSERT_TRUE(library.addImage(picture, "MWK_../a/b_1.jpg", 0.9));  // same name: a second file, none overwritten
    EXPECT_TRUE(saved.empty()) << "outcomes arrive through the loop";
    loop.runPending();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_NE(saved[0], saved[1]);
    for (const auto& file : saved) {
        EXPECT_EQ(file.parent_path(), dir / "Pictures/Mirthwick");
        const auto decoded = io::JpegCodec::decode(readBytes(file));
        EXPECT_EQ(decoded.width, 40);
    }
    // Counts every entry in the folder, so a temporary file left behind by a save would fail the
    // test as well.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "Pictures/Mirthwick"), {}), 2);
}

TEST(PhotoLibraryTest, UnwritableFolderIsDeniedAndSavesFail) {
    TempDir dir;
    { std::ofstream(dir / "Pictures") << "a file where the folder should be"; }
    LoopQueue loop;
    // Pictures is a plain file, so no folder can be made below it, whatever rights the test runs
    // with. Taking away write permission would not stop a test run as root.
    PhotoLibrary library(dir / "Pictures/Mirthwick", loop.poster());
    EXPECT_EQ(library.permissionState(), PhotoLibrary::PermissionState::Denied);

    std::vector<PhotoLibrary::PermissionState> answers;
    library.setPermissionHandler([&](PhotoLibrary::PermissionState state) { answers.push_back(state); });
    int failedCode = 0;
    library.setAddFailedHandler([&](int code, const std::string&) { failedCode = code; });
    library.requestPermission();
    EXPECT_FALSE(library.addImage(smallPicture(), "x.jpg", 0.9));
    EXPECT_FALSE(library.addImage(io::RasterImage(), "x.jpg", 0.9));
    loop.runPending();
    EXPECT_EQ(answers, std::vector<PhotoLibrary::PermissionState>{PhotoLibrary::PermissionState::Denied});
    // Each failure overwrites failedCode, so only the one delivered last is compared. That is the
    // save of the empty picture, which was requested second.
    EXPECT_EQ(failedCode, PhotoLibrary::kNoPicture);

    // The folder and its parent do not exist yet; that alone must not count as denied.
    PhotoLibrary writable(dir / "Other/Mirthwick", loop.poster());
    EXPECT_EQ(writable.permissionState(), PhotoLibrary::PermissionState::Authorized);
}

// Completed only once the opener has run and exited with success (without
// an opener, once the picture is written); an opener that fails or never
// starts is a failure, with the reason.
TEST(ShareSheetTest, WritesThePictureAndReportsTheOpenersOutcome) {
    using Outcome = platform::ShareSheet::Outcome;
    struct Case {
        const char* opener;
        bool started;
        Outcome outcome;
        const char* reason;
    };
    for (const Case& c : {Case{nullptr, true, Outcome::Completed, ""}, Case{"/bin/true", true, Outcome::Completed, ""},
                          Case{"/bin/false", true, Outcome::Failed, "/bin/false exited with status 1"},
                          Case{"/no/such/opener", false, Outcome::Failed, "cannot start /no/such/opener"}}) {
        SCOPED_TRACE(c.opener ? c.opener : "no opener");
        TempDir dir;
        LoopQueue loop;
        std::vector<std::pair<Outcome, std::string>> heard;
        std::optional<platform::DesktopOpener> opener;
        if (c.opener) opener.emplace(c.opener);
        platform::ShareSheet sheet(dir / "Shared", loop.poster(), opener);
        sheet.setResultHandler([&](Outcome outcome, const std::string& reason) { heard.emplace_back(outcome, reason); });
        // The return value tells only whether the share got under way. An opener that starts and
        // then fails still gives true here, and its failure arrives later through the handler.
        EXPECT_EQ(bool(sheet.share("ignored", smallPicture())), c.started);
        // Read before the loop runs: the picture must be on disk when share returns, even if the
        // opener could not be started. PNG is lossless, so the pixels can be compared exactly.
        EXPECT_EQ(io::PngCodec::decode(readBytes(sheet.lastFile())).pixels, smallPicture().pixels);
        // Has to be an ASSERT, because front() on an empty vector is undefined.
        ASSERT_TRUE(loop.runUntil([&] { return !heard.empty(); }));
        EXPECT_EQ(heard.front().first, c.outcome);
        // Searching backwards from position 0 can match only at the start, so the reason is
        // checked as a prefix and may carry more text after it.
        EXPECT_EQ(heard.front().second.rfind(c.reason, 0), 0u) << heard.front().second;
    }
}

TEST(WebPictureFetcherTest, PicturesFailuresTimeOutsAndCancels) {
    const auto png = io::PngCodec::encode(smallPicture());
    TinyHttpServer server([&](const std::string& path) -> std::string {
        // Matches by prefix, so a request with a query such as "?ts=1" still gets the picture.
        if (path.rfind("/icon.png", 0) == 0) return TinyHttpServer::ok(std::string(png.begin(), png.end()));
        if (path == "/text") return TinyHttpServer::ok("hello", "text/plain");
        if (path == "/slow") return {};
        return TinyHttpServer::notFound();
    });
    LoopQueue loop;
    platform::WebPictureFetcher fetcher(loop.poster(), std::chrono::milliseconds(400));

    struct Seen {
        int calls = 0;
        platform::WebPictureFetcher::Result result;
        std::thread::id thread;
    };
    // The handler holds a reference to its Seen, which must therefore outlive every delivery the
    // loop may still make.
    auto into = [](Seen& seen) {
        return [&seen](platform::WebPictureFetcher::Result result) {
            ++seen.calls;
            seen.result = std::move(result);
            seen.thread = std::this_thread::get_id();
        };
    };

    Seen good, missing, text, empty, local, slow;
    fetcher.fetch(server.url("/icon.png?ts=1"), into(good));
    fetcher.fetch(server.url("/missing.png"), into(missing));
    fetcher.fetch(server.url("/text"), into(text));
    fetcher.fetch("", into(empty));
    fetcher.fetch("file:///etc/passwd", into(local));
    fetcher.fetch(server.url("/slow"), into(slow));
    ASSERT_TRUE(loop.runUntil([&] {
        return good.calls && missing.calls && text.calls && empty.calls && local.calls && slow.calls;
    }));
    EXPECT_TRUE(good.result.ok) << good.result.error;
    EXPECT_EQ(good.result.image.pixels, smallPicture().pixels);
    // The handler must run on the loop's thread, not on one that did the download.
    EXPECT_EQ(good.thread, loop.thread());
    for (Seen* failed : {&missing, &text, &empty, &local, &slow}) {
        EXPECT_FALSE(failed->result.ok);
        EXPECT_FALSE(failed->result.error.empty());
        EXPECT_EQ(failed->calls, 1);
    }

    Seen cancelled;
    const auto id = fetcher.fetch(server.url("/icon.png"), into(cancelled));
    // The loop has not run since the fetch, so no result can have been delivered yet. Even a
    // download that finishes early must stay silent after this.
    fetcher.cancel(id);
    Seen emptyCancelled;
    // A fetch that is bound to fail still returns an id, and cancelling it must hold back the
    // failure too.
    fetcher.cancel(fetcher.fetch("", into(emptyCancelled)));
    // The condition is never true, so the loop runs for the whole 300 ms and gives a wrongly
    // delivered result time to arrive.
    loop.runUntil([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_EQ(cancelled.calls, 0);
    EXPECT_EQ(emptyCancelled.calls, 0);
}
