/*
 * Fetches three promotion pictures one after another and turns each into a button whose link is
 * read from coloured pixels in the picture's lower rows. loadPromoButtonImages starts a pass; a
 * loaded picture, an error or a timeout settles the current slot, and loadNextPromoImage moves on
 * until slot 3 is done. A slot that gets no picture falls back to built-in art and its default
 * link. loadingWhichPromo, currentRequest and buttonTimer describe the single fetch under way, so
 * they must change together. Default links and the failsafe mode are read when a button is made
 * and should be set before the pass.
 */
#include "customerGame/utils/AppPromoLoader.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <utility>

#include "customerGame/core/GameModule.h"
#include "customerGame/managers/SoundManager.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/io/PixelBufferCodec.h"
#include "runtime/io/RasterImage.h"
#include "runtime/loop/DebugConsole.h"
#include "runtime/platform/LinkOpener.h"
#include "runtime/platform/WebPictureFetcher.h"
#include "wendmoor/api/utils/ClipUtility.h"
#include "runtime/loop/ProgramTime.h"

using runtime::events::PointerEvent;
using runtime::loop::DebugConsole;
using runtime::platform::WebPictureFetcher;
using wendmoor::api::utils::ClipUtility;

namespace customerGame::utils {

namespace {

const std::string LOG_TAG = "[AppPromoLoader]";
const std::string PRESS_SOUND = "buttonclick.wav";

// The length of the stored address digits, and the digits themselves: this
// build has no promotion server, so they hold no address.
constexpr std::size_t SERVER_DIGITS = 163;
const std::string SHIPPED_SERVER =
    "4044718263920571836402957183640295718364029571836402957183640295718364029571836402957183640295718364"
    "029571836402957183640295718364029571836402957183640295718364029";

// Printable link characters, one per colour after black.
const std::string LINK_CHARACTERS =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789:/.?=&-_%#+~@!$'()*,;[]{}|^";

// Pads with zeros to the given width: hex(0xFF, 6) gives "0000FF". The width must stay below the
// buffer's 16 characters.
std::string hex(std::uint32_t value, int digits) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*X", digits, value);
    return buffer;
}

double systemMilliseconds() { return runtime::loop::ProgramTime::epochMilliseconds(); }

// Null once the APIHelper has gone, so callers test the result before using it.
core::GameModule* gameOf(APIHelper* apiHelper) { return apiHelper ? apiHelper->gameObj : nullptr; }

}  // namespace

// self is the only lasting owner of the pointer to this loader. Fetch and timer callbacks keep
// weak references to it, so one that fires after destruction fails to lock and does nothing.
AppPromoLoader::AppPromoLoader(APIHelper* apiHelper, std::string gameSKU, std::string platform)
    : apiHelper(apiHelper),
      gameSKU(std::move(gameSKU)),
      platform(std::move(platform)),
      serverURL(SHIPPED_SERVER),
      nowMilliseconds(systemMilliseconds),
      self(std::make_shared<AppPromoLoader*>(this)) {}

// The buttons may stay on a screen that outlives the loader; their press
// handlers must not, nor may a fetch or timer still under way.
AppPromoLoader::~AppPromoLoader() {
    stopTimer();
    cleanupFailedPromoImage(loadingWhichPromo);
    for (int n = 1; n <= 3; ++n) listenForPress(n, false);
}

// The position of a colour here is the position of its character in textTable. Entry 1 has red
// 0x70, green 2 and blue 253, so 0x7002FD. Green is twice the index, which keeps the colours
// distinct as long as it fits in eight bits.
const std::vector<std::uint32_t>& AppPromoLoader::colorTable() {
    static const std::vector<std::uint32_t> table = [] {
        std::vector<std::uint32_t> colors{0x000000};
        for (std::uint32_t i = 1; i < TABLE_SIZE; ++i) {
            const std::uint32_t red = 0x40 + (i % 4) * 0x30;
            colors.push_back(red << 16 | (i * 2) << 8 | (255 - i * 2));
        }
        return colors;
    }();
    return table;
}

// Entry 0 is empty because black stands for no character; "a" is entry 1. TABLE_SIZE must not
// exceed the number of entries here, or parseImage would index past the end.
const std::vector<std::string>& AppPromoLoader::textTable() {
    static const std::vector<std::string> table = [] {
        std::vector<std::string> texts{std::string()};
        for (char c : LINK_CHARACTERS) texts.emplace_back(1, c);
        return texts;
    }();
    return table;
}

// Digit 0 is a key; then groups of three digits, each shifted by the key:
// the length, then that many character codes.
std::string AppPromoLoader::gsv(const std::string& digits) {
    // The shortest usable input is the key digit and one group. Malformed input gives an empty
    // string, which loadPromoImage takes as having no server.
    if (digits.empty() || digits.size() < 4) return {};
    for (char c : digits) {
        if (c < '0' || c > '9') return {};
    }
    const int key = (digits[0] - '0') * 11;
    auto group = [&](std::size_t index) {
        const std::size_t at = 1 + index * 3;
        const int value = std::stoi(digits.substr(at, 3));
        // Adding 1000 keeps the result from going negative: with key 77, group "020" gives 943,
        // not -57.
        return (value - key + 1000) % 1000;
    };
    const std::size_t groups = (digits.size() - 1) / 3;
    const int length = group(0);
    // Group 0 is the length itself, so the characters must fit in the groups after it. Digits
    // beyond them are filler and are not read.
    if (length <= 0 || static_cast<std::size_t>(length) >= groups) return {};
    std::string out;
    for (int i = 1; i <= length; ++i) {
        const int code = group(static_cast<std::size_t>(i));
        if (code < 0x21 || code > 0x7e) return {};
        out += static_cast<char>(code);
    }
    return out;
}

// The inverse of gsv. "ab" becomes "7", then 079 for the length 2, 174 for "a" and 175 for "b",
// each raised by 77. gsv gives back only printable characters without spaces, so the address must
// hold nothing else.
std::string AppPromoLoader::encodeServerAddress(const std::string& address) {
    const int keyDigit = 7;
    const int key = keyDigit * 11;
    std::string out(1, static_cast<char>('0' + keyDigit));
    auto put = [&](int value) {
        char buffer[8];
        std::snprintf(buffer, sizeof buffer, "%03d", (value + key) % 1000);
        out += buffer;
    };
    // With 163 digits there is room for 54 groups, one of them the length, so an address may have
    // at most 53 characters.
    if ((address.size() + 1) * 3 + 1 > SERVER_DIGITS) throw std::invalid_argument("address too long");
    put(static_cast<int>(address.size()));
    for (unsigned char c : address) put(c);
    // Fills up to the fixed length with a repeatable pattern, so the same address gives the same
    // digits.
    for (std::size_t i = 0; out.size() < SERVER_DIGITS; ++i) out += static_cast<char>('0' + (i * 7 + 3) % 10);
    return out;
}

void AppPromoLoader::setPromoFailsafeMode(const std::string& mode) {
    failsafeMode = (mode == "tablet" || mode == "phone") ? mode : "none";
}

// The link is copied when a default button is made; changing it later does not alter a button that
// already exists.
void AppPromoLoader::setDefaultPromoURL(int n, const std::string& link) {
    if (isSlot(n)) slot(n).defaultURL = link;
}

void AppPromoLoader::loadPromoButtonImages() {
    // Two passes at once would credit one slot's answer to another.
    if (passRunning) return;
    passRunning = true;
    loadingWhichPromo = 1;
    loadPromoImage();
}

void AppPromoLoader::loadPromoImage() {
    const int n = loadingWhichPromo;
    log("Load Promo Image " + std::to_string(n));
    auto* game = gameOf(apiHelper);
    // A missing address or fetcher throws into the catch below and is settled like a failed load.
    // With no server, all three slots fall back within the first call, and the pass is over when
    // loadPromoButtonImages returns.
    try {
        const std::string base = gsv(serverURL);
        if (base.empty()) throw std::runtime_error("no promotion server");
        if (!game || !game->pictureFetcher) throw std::runtime_error("no picture fetcher");
        // For slot 1 on a phone the name ends in "android_mirthwick_phone_icon1.png". The time in
        // milliseconds makes each address new, so a cached picture is not reused.
        const std::string address = base + platform + "_" + gameSKU + "_icon" + std::to_string(n) + ".png?ts=" +
                                    std::to_string(static_cast<long long>(std::floor(nowMilliseconds())));
        std::weak_ptr<AppPromoLoader*> weak = self;
        currentRequest = game->pictureFetcher->fetch(address, [weak, n](WebPictureFetcher::Result result) {
            auto alive = weak.lock();
            if (!alive) return;
            AppPromoLoader& loader = **alive;
            // Drops a late answer. If slot 1 timed out and slot 2 is loading, a picture for slot 1
            // must not be credited to slot 2.
            if (!loader.passRunning || loader.loadingWhichPromo != n) return;
            loader.currentRequest = 0;
            if (result.ok) {
                loader.promoImageLoaded(result.image);
            } else {
                loader.promoImageError(result.error);
            }
        });
    } catch (const std::exception& e) {
        logError("Error loading promo image " + std::to_string(n) + ": " + e.what());
        createDefaultPromoButton(n);
        loadNextPromoImage();
        return;
    }
    // The timer starts after the request, which relies on the fetcher answering only once fetch
    // has returned. game is not null here, as the check above would have thrown.
    stopTimer();
    std::weak_ptr<AppPromoLoader*> weak = self;
    buttonTimer = game->startTimer(BUTTON_TIMEOUT_SECONDS * 1000, [weak] {
        if (auto alive = weak.lock()) {
            (*alive)->buttonTimer = 0;
            (*alive)->buttonImageTimeout();
        }
    });
}

void AppPromoLoader::stopTimer() {
    auto* game = gameOf(apiHelper);
    if (buttonTimer && game) game->stopTimer(buttonTimer);
    buttonTimer = 0;
}

void AppPromoLoader::promoImageLoaded(runtime::io::RasterImage& picture) {
    const int n = loadingWhichPromo;
    stopTimer();
    Slot& place = slot(n);
    try {
        // Must come before the picture is converted below, because parsing also blanks the rows
        // that hold the link. If it throws, the slot keeps its earlier link and still gets its
        // button.
        const std::string link = parseImage(picture);
        // Only a web link read from downloaded pixels is trusted to open.
        if (link.empty() || runtime::platform::LinkOpener::isAllowed(link)) {
            place.url = link;
        } else {
            logError("Promo " + std::to_string(n) + " carries no web link; using its default link");
            place.url = place.defaultURL;
        }
    } catch (const std::exception& e) {
        logError("Error parsing clip to extract URL for Promo " + std::to_string(n) + ": " + e.what());
    }
    // A default button may already be here, for example when slot 3 was shown while slot 1 was
    // loading. Its art then stays and only the link is replaced.
    if (!place.clip) {
        auto button = std::make_shared<runtime::display::Clip>();
        button->setName("promo_icon" + std::to_string(n));
        auto bitmap = std::make_shared<runtime::display::Bitmap>(runtime::io::PixelBufferCodec::toPixelBuffer(picture),
                                                                 true);
        button->addChild(bitmap);
        place.clip = button;
        listenForPress(n, true);
    }
    loadNextPromoImage();
}

void AppPromoLoader::promoImageError(const std::string& text) {
    logError("Load Promo Image IO Error: " + text);
    stopTimer();
    createDefaultPromoButton(loadingWhichPromo);
    loadNextPromoImage();
}

void AppPromoLoader::buttonImageTimeout() {
    const int n = loadingWhichPromo;
    logError("Button Image Tomeout - " + std::to_string(n));
    stopTimer();
    try {
        // Cancelled before moving on, because the next fetch overwrites currentRequest.
        cleanupFailedPromoImage(n);
    } catch (const std::exception& e) {
        logError("Error closing loading for button timeout: " + std::string(e.what()));
    }
    createDefaultPromoButton(n);
    loadNextPromoImage();
}

// The slot number is not used: only one fetch runs at a time. A zero currentRequest means there is
// nothing to cancel, so repeated calls do no harm.
void AppPromoLoader::cleanupFailedPromoImage(int) {
    auto* game = gameOf(apiHelper);
    if (currentRequest && game && game->pictureFetcher) game->pictureFetcher->cancel(currentRequest);
    currentRequest = 0;
}

void AppPromoLoader::loadNextPromoImage() {
    log("Load Next Image");
    if (allIconsLoaded) {
        passRunning = false;
        return;
    }
    if (loadingWhichPromo < 3) {
        ++loadingWhichPromo;
        loadPromoImage();
        return;
    }
    log("Promos Finished Loading");
    allIconsLoaded = true;
    // Cleared when a pass ends, or loadPromoButtonImages would refuse to start another.
    passRunning = false;
}

// Reads row by row from START_READING_AT_Y, left to right. A picture no taller than that gives an
// empty link.
std::string AppPromoLoader::parseImage(runtime::io::RasterImage& picture) {
    log("Parse image, start at " + std::to_string(START_READING_AT_Y) + ", max is " + std::to_string(picture.height));
    const auto& colors = colorTable();
    const auto& texts = textTable();
    std::string link;
    for (int y = START_READING_AT_Y; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            std::uint32_t& pixel = picture.at(x, y);
            // The mask drops the top eight bits, so 0xFF7002FD is looked up as 0x7002FD, found at
            // index 1, and adds "a".
            const std::uint32_t color = pixel & 0xFFFFFF;
            std::size_t index = 0;
            while (index < colors.size() && colors[index] != color) ++index;
            if (index == colors.size()) {
                logError("Couldn't Find Color: " + hex(color, 6) + " (" + hex(pixel, 8) + ")");
            } else if (color != 0) {
                link += texts[index];
            }
            // Cleared whether or not the colour was known, so the coded rows do not show on the
            // button.
            pixel = 0;
        }
    }
    return link;
}

void AppPromoLoader::createDefaultPromoButton(int n) {
    log("Create Default Promo:" + std::to_string(n));
    try {
        // Cancels only a fetch for this same slot; making a button for slot 3 leaves a load of
        // slot 1 running.
        if (loadingWhichPromo == n && passRunning) cleanupFailedPromoImage(n);
    } catch (const std::exception& e) {
        logError("Error cleaning up failed promo image (" + std::to_string(n) + "): " + e.what());
    }
    Slot& place = slot(n);
    if (place.clip) return;
    // Modes other than "phone", "none" included, use the tablet art.
    const std::string art = failsafeMode == "phone" ? "splash_failsafe_phone_promo" : "splash_failsafe_tablet_promo";
    place.clip = ClipUtility::getNewMovieClip(art + std::to_string(n));
    place.clip->setName(art + std::to_string(n));
    place.url = place.defaultURL;
    listenForPress(n, true);
    if (place.url.empty()) {
        logError("Can't set link " + std::to_string(n) + ": default URL " + std::to_string(n) + " = " +
                 place.defaultURL);
    }
}

// Can be called again to move or rescale a button; the contains check keeps it from being added
// twice. A number outside the slots only writes the log lines.
void AppPromoLoader::showPromoButton(int n, const std::shared_ptr<runtime::display::Container>& container,
                                     double x, double y, double scale) {
    log("Show Promo Button " + std::to_string(n));
    if (isSlot(n)) {
        if (!slot(n).clip) createDefaultPromoButton(n);
        const auto& button = slot(n).clip;
        button->setX(x);
        button->setY(y);
        button->setScaleX(scale);
        button->setScaleY(scale);
        if (container && !container->contains(button.get())) container->addChild(button);
    }
    log(" -- Finished attaching promo " + std::to_string(n));
}

// Takes the buttons off their screens but keeps them in their slots with their press handlers, so
// showPromoButton can put them back.
void AppPromoLoader::removePromoButtons() {
    for (int n = 1; n <= 3; ++n) {
        const auto& button = slot(n).clip;
        if (!button || !button->parent()) continue;
        try {
            button->parent()->removeChild(button.get());
        } catch (const std::exception& e) {
            logError("Error removing promo " + std::to_string(n) + ": " + e.what());
        }
    }
}

std::shared_ptr<runtime::display::Clip> AppPromoLoader::promoButton(int n) const {
    return isSlot(n) ? slot(n).clip : nullptr;
}

std::string AppPromoLoader::promoLink(int n) const { return isSlot(n) ? slot(n).url : std::string(); }

void AppPromoLoader::clickPromoOne(runtime::events::Event&) { clickPromo(1); }
void AppPromoLoader::clickPromoTwo(runtime::events::Event&) { clickPromo(2); }
void AppPromoLoader::clickPromoThree(runtime::events::Event&) { clickPromo(3); }

// A button without a link shows its picture and does nothing when pressed.
void AppPromoLoader::clickPromo(int n) {
    if (slot(n).url.empty()) return;
    log("Click Promo " + std::to_string(n));
    auto* game = gameOf(apiHelper);
    // A failing sound is caught here so that the link still opens.
    try {
        if (game && game->soundManager) game->soundManager->playSound(PRESS_SOUND);
    } catch (const std::exception& e) {
        logError(std::string("Error with sound: ") + e.what());
    }
    if (apiHelper) apiHelper->showAppStoreProduct(slot(n).url);
}

// The listening flag makes repeated calls harmless. Handlers take no slot number, so each slot has
// its own function, and removal passes the same one that was added. n must be 1 to 3, as it
// indexes the array.
void AppPromoLoader::listenForPress(int n, bool on) {
    Slot& place = slot(n);
    const auto& button = place.clip;
    if (!button || place.listening == on) return;
    using Handler = void (AppPromoLoader::*)(runtime::events::Event&);
    static constexpr Handler handlers[3] = {&AppPromoLoader::clickPromoOne, &AppPromoLoader::clickPromoTwo,
                                            &AppPromoLoader::clickPromoThree};
    const Handler handler = handlers[n - 1];
    button->setEventListener(on, PointerEvent::POINTER_DOWN, this, handler);
    place.listening = on;
}

void AppPromoLoader::log(const std::string& text) {
    DebugConsole::write(std::to_string(DebugConsole::runningMilliseconds()) + " " + LOG_TAG + " " + text);
}

void AppPromoLoader::logError(const std::string& text) {
    DebugConsole::write(std::to_string(DebugConsole::runningMilliseconds()) + " " + LOG_TAG + " [ERROR] " + text);
}

}  // namespace customerGame::utils
