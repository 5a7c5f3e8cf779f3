/*
 * Fetches promotion icons from a local HTTP server and checks the pictures and links that the
 * loader makes of them. Each test fills responses and starts a pass; the server calls answer, and
 * the fetcher posts its results to the event loop, which the test drives by hand. Network progress
 * takes real time, while the loader's time-outs follow a manual clock that moves only when a test
 * advances it. A missing picture, a time-out or an unusable link falls back to the built-in art or
 * the default link. The mutex guards the requests and lines that callbacks share with the tests.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "customerGame/core/GameModule.h"
#include "customerGame/managers/SoundManager.h"
#include "customerGame/utils/APIHelper.h"
#include "customerGame/utils/AppPromoLoader.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/io/PngCodec.h"
#include "runtime/io/RasterImage.h"
#include "runtime/loop/DebugConsole.h"
#include "runtime/loop/EventLoop.h"
#include "runtime/loop/ManualClock.h"
#include "runtime/platform/WebPictureFetcher.h"
#include "runtime_io/RecordingSoundService.h"
#include "runtime_io/TinyHttpServer.h"

using customerGame::utils::AppPromoLoader;
using runtime::io::RasterImage;

namespace {

// Opaque, so a cleared band pixel can be told from the picture by its alpha alone.
constexpr std::uint32_t ICON = 0xFF3FC7B3;

// A promotion icon: `rows` rows of picture, then the link written one colour
// per character from row 144 on, the rest of the band black.
std::string iconPng(const std::string& link, int height = 160, int width = 16,
                    std::uint32_t stray = 0, int strayAt = -1) {
    // With height 144 the band loop never runs and the link is silently left out, which gives an
    // icon without a band. At 160 rows and a width of 16 the band holds 256 pixels.
    RasterImage image(width, height);
    for (auto& pixel : image.pixels) pixel = ICON;
    const auto& colors = AppPromoLoader::colorTable();
    const auto& texts = AppPromoLoader::textTable();
    std::vector<std::uint32_t> band;
    for (char c : link) {
        // The search starts at index 1, so entry 0 is never used for a character. A character that
        // is not in the table adds no pixel.
        for (std::size_t i = 1; i < texts.size(); ++i) {
            if (texts[i] == std::string(1, c)) band.push_back(0xFF000000 | colors[i]);
        }
    }
    // Pushes the rest of the link one pixel along instead of overwriting a character. strayAt must
    // not exceed the length of the band; -1 means no stray colour.
    if (strayAt >= 0) band.insert(band.begin() + strayAt, 0xFF000000 | stray);
    for (int y = AppPromoLoader::START_READING_AT_Y; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Counts along the rows from the first band row: x 2 in row 145 is index 1 * 16 + 2 =
            // 18, the nineteenth character of a link without a stray.
            const std::size_t i = static_cast<std::size_t>((y - AppPromoLoader::START_READING_AT_Y) * width + x);
            image.at(x, y) = i < band.size() ? band[i] : 0xFF000000;
        }
    }
    const auto bytes = runtime::io::PngCodec::encode(image);
    return TinyHttpServer::ok(std::string(bytes.begin(), bytes.end()));
}

// The loader on a game module with a web picture fetcher, a manual clock for
// its time-outs and a local server whose answers each test sets per icon.
class PromoFetchTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = runtime::loop::DebugConsole::setSink([this](const std::string& l) {
            std::lock_guard lock(mutex);
            lines.push_back(l);
        });
        game->soundService = std::make_shared<RecordingSoundService>();
        game->soundManager = std::make_shared<customerGame::managers::SoundManager>(game.get());
        game->apiHelper = std::make_shared<customerGame::utils::APIHelper>(game.get());
        game->openLink = [this](const std::string& url) {
            opened.push_back(url);
            return true;
        };
        // Results go through the loop, so they reach the loader while the test runs the loop and
        // not in the middle of its checks.
        game->pictureFetcher = std::make_shared<runtime::platform::WebPictureFetcher>(
            [this](std::function<void()> task) { loop.post(std::move(task)); }, std::chrono::seconds(60));
        loader = std::make_unique<AppPromoLoader>(game->apiHelper.get(), "mirthwick_phone", "android");
        loader->serverURL = AppPromoLoader::encodeServerAddress(server.url("/promo/"));
        // The fraction shows that the ts parameter is cut and not rounded: 1700000000123.9 becomes
        // 1700000000123.
        loader->nowMilliseconds = [] { return 1700000000123.9; };
        loader->setPromoFailsafeMode("phone");
        for (int n = 1; n <= 3; ++n) loader->setDefaultPromoURL(n, "https://apps.mirthwick.example/default" + std::to_string(n));
    }
    void TearDown() override {
        // The loader goes before the fetcher it uses, and the sink is restored last because it
        // writes to this fixture's members.
        loader.reset();
        game->pictureFetcher.reset();
        runtime::loop::DebugConsole::setSink(previous);
    }

    // Runs the loop (without moving its clock) until `done`, for at most 10 s.
    bool runUntil(const std::function<bool()>& done) {
        // The limit uses the real clock, since the manual one stands still here. The pauses give
        // the server and fetcher time to work, and the final call to done counts a success that
        // comes just at the deadline.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            loop.runOnce();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    bool settled(int n) const { return loader->promoButton(n) != nullptr; }
    std::string answer(const std::string& path) {
        std::lock_guard lock(mutex);
        requests.push_back(path);
        // The first key contained in the path wins. "_icon1" serves one slot, while "_icon" serves
        // all of them. Tests fill this map before starting a pass, as they do so without the lock.
        for (const auto& [icon, response] : responses) {
            if (path.find(icon) != std::string::npos) return response;
        }
        return TinyHttpServer::notFound();
    }
    int linesWith(const std::string& text) {
        std::lock_guard lock(mutex);
        int n = 0;
        for (const auto& l : lines) n += l.find(text) != std::string::npos;
        return n;
    }
    static void press(const std::shared_ptr<runtime::display::DisplayObject>& target) {
        runtime::events::PointerEvent down(runtime::events::PointerEvent::POINTER_DOWN, 0, 0, 0);
        target->dispatchEvent(down);
    }
    // Gives null for a missing button, a button without children or a first child that is not a
    // bitmap, so callers check the result before using it.
    static std::shared_ptr<runtime::display::PixelBuffer> pictureOf(int n, AppPromoLoader& l) {
        auto button = l.promoButton(n);
        if (!button || button->numChildren() == 0) return nullptr;
        auto bitmap = std::dynamic_pointer_cast<runtime::display::Bitmap>(button->getChildAt(0));
        return bitmap ? bitmap->bitmapData() : nullptr;
    }

    std::mutex mutex;
    std::map<std::string, std::string> responses;  // "_icon<n>" -> whole response
    std::vector<std::string> requests;
    std::vector<std::string> lines;
    // Declared after the mutex, responses and requests that its handler uses, so it is destroyed
    // before them.
    TinyHttpServer server{[this](const std::string& path) { return answer(path); }};
    runtime::loop::ManualClock clock;
    runtime::loop::EventLoop loop{clock};
    std::shared_ptr<customerGame::core::GameModule> game = std::make_shared<customerGame::core::GameModule>();
    std::unique_ptr<AppPromoLoader> loader;
    std::vector<std::string> opened;
    runtime::loop::DebugConsole::Sink previous;
};

TEST_F(PromoFetchTest, IconsCarryTheirLinksInTheBandWhichIsCleared) {
    responses["_icon1"] = iconPng("https://apps.mirthwick.example/quistor");
    responses["_icon2"] = iconPng("", 160);                   // a black band: no link
    responses["_icon3"] = iconPng("https://a.example/x", 144);  // no band at all
    loader->loadPromoButtonImages();
    loader->loadPromoButtonImages();  // a pass is running: ignored
    ASSERT_TRUE(runUntil([&] { return loader->areAllIconsAvailable(); }));
    {
        // The block releases the lock before the presses below. The console sink takes the same
        // non-recursive mutex, so logging while it is held would deadlock.
        std::lock_guard lock(mutex);
        ASSERT_EQ(requests.size(), 3u);
        EXPECT_EQ(requests[0], "/promo/android_mirthwick_phone_icon1.png?ts=1700000000123");
        EXPECT_EQ(requests[2], "/promo/android_mirthwick_phone_icon3.png?ts=1700000000123");
    }
    EXPECT_EQ(loader->promoLink(1), "https://apps.mirthwick.example/quistor");
    // A fetched icon without a link keeps an empty one and does not take the default URL set in
    // SetUp.
    EXPECT_EQ(loader->promoLink(2), "");
    EXPECT_EQ(loader->promoLink(3), "");

    auto first = pictureOf(1, *loader);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getPixel32(5, 143), ICON);
    // The 38 characters of the link fill rows 144 and 145 and six pixels of row 146. Column 3
    // therefore crosses both link colours and black filler, and both must end up fully
    // transparent.
    for (int y = 144; y < 160; ++y) EXPECT_EQ(first->getPixel32(3, y) >> 24, 0u) << y;
    auto third = pictureOf(3, *loader);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->height(), 144);
    EXPECT_EQ(third->getPixel32(15, 143), ICON);

    press(loader->promoButton(2));  // no link: nothing
    press(loader->promoButton(1));
    EXPECT_EQ(opened, std::vector<std::string>{"https://apps.mirthwick.example/quistor"});
}

TEST_F(PromoFetchTest, UnknownColoursAreSkippedAndNonWebLinksFallBack) {
    responses["_icon1"] = iconPng("https://b.example/ok", 160, 16, 0x123456, 8);
    responses["_icon2"] = iconPng("javascript:alert(1)");
    responses["_icon3"] = TinyHttpServer::notFound();
    loader->loadPromoButtonImages();
    ASSERT_TRUE(runUntil([&] { return loader->areAllIconsAvailable(); }));
    EXPECT_EQ(loader->promoLink(1), "https://b.example/ok");
    EXPECT_EQ(linesWith("Couldn't Find Color: 123456 (FF123456)"), 1);
    EXPECT_EQ(loader->promoLink(2), "https://apps.mirthwick.example/default2");
    EXPECT_NE(pictureOf(2, *loader), nullptr);  // the fetched picture still shows
    EXPECT_EQ(loader->promoButton(3)->name(), "splash_failsafe_phone_promo3");
    EXPECT_EQ(loader->promoLink(3), "https://apps.mirthwick.example/default3");
}

TEST_F(PromoFetchTest, AServerThatNeverAnswersFallsBackSlotBySlotAfterTenSeconds) {
    responses["_icon"] = "";  // hangs
    loader->loadPromoButtonImages();
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        // Waiting for exactly n requests shows that a slot is asked for only once the one before
        // it has settled. The clock may advance only after that, so the time counts for the right
        // slot.
        ASSERT_TRUE(runUntil([&] {
            std::lock_guard lock(mutex);
            return static_cast<int>(requests.size()) == n;
        }));
        // 9999 ms must leave the slot open, and one more completes the 10000 ms. The fallback runs
        // inside advance, so no further loop run is needed.
        loop.advance(9999);
        EXPECT_FALSE(settled(n));
        loop.advance(1);
        ASSERT_TRUE(settled(n));
        EXPECT_EQ(loader->promoButton(n)->name(), "splash_failsafe_phone_promo" + std::to_string(n));
    }
    EXPECT_TRUE(loader->areAllIconsAvailable());
    EXPECT_EQ(linesWith("Button Image Tomeout - "), 3);
    press(loader->promoButton(2));
    EXPECT_EQ(opened, std::vector<std::string>{"https://apps.mirthwick.example/default2"});
}

TEST_F(PromoFetchTest, TheShippedAddressIsEmptySoEveryButtonFallsBackAtOnce) {
    AppPromoLoader shipped(game->apiHelper.get(), "mirthwick_tablet", "android");
    EXPECT_EQ(AppPromoLoader::gsv(shipped.serverURL), "");
    EXPECT_EQ(shipped.serverURL.size(), 163u);
    shipped.loadPromoButtonImages();
    EXPECT_TRUE(shipped.areAllIconsAvailable());
    EXPECT_EQ(shipped.promoButton(1)->name(), "splash_failsafe_tablet_promo1");
    // gsv undoes encodeServerAddress, which is why SetUp can point a loader at the local server.
    EXPECT_EQ(AppPromoLoader::gsv(AppPromoLoader::encodeServerAddress("http://x.example/")), "http://x.example/");
    // Taken only after the loader calls, because any line they log locks the same mutex.
    std::lock_guard lock(mutex);
    EXPECT_TRUE(requests.empty());
}

}  // namespace
