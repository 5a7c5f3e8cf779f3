#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace runtime::display {
class Clip;
class Container;
}  // namespace runtime::display
namespace runtime::events {
class Event;
}
namespace runtime::io {
struct RasterImage;
}

namespace customerGame::utils {

class APIHelper;

// The three buttons of the title screen's cross-promotion strip.
//
// A pass fetches the three icons from the promotion server one after another
// with the game module's web picture fetcher, each within 10 s. A fetched
// icon carries its click-through link in its pixel rows from row 144 down,
// one colour per character; those rows are cleared while they are read, so
// the button never shows them. An icon that cannot be had (no server, an
// error, a time-out) is replaced by the built-in button of its place for the
// device class, linked to its default link. A button is made once and kept
// for the whole run; every title screen shows the same three. A press plays
// the click sound and opens the button's link through the facade.
//
// Log lines go straight to the debug console as
// "<ms since start> [AppPromoLoader] <text>", errors with "[ERROR] " before
// the text.
class AppPromoLoader {
public:
    static constexpr double BUTTON_TIMEOUT_SECONDS = 10;
    static constexpr int START_READING_AT_Y = 144;
    static constexpr std::size_t TABLE_SIZE = 90;

    AppPromoLoader(APIHelper* apiHelper, std::string gameSKU, std::string platform);
    ~AppPromoLoader();
    AppPromoLoader(const AppPromoLoader&) = delete;
    AppPromoLoader& operator=(const AppPromoLoader&) = delete;

    // "tablet" or "phone" pick the art of buttons made afterwards; any other
    // text is "none", which uses the tablet art.
    void setPromoFailsafeMode(const std::string& mode);
    // The link built-in button n (1 to 3) opens; other numbers are ignored.
    void setDefaultPromoURL(int n, const std::string& link);
    // Starts a pass at icon 1 and returns; a start while a pass runs is ignored.
    void loadPromoButtonImages();
    bool areAllIconsAvailable() const { return allIconsLoaded; }
    // Places button n (made first if it does not exist yet) at (x, y) with a
    // uniform scale, and adds it to the container unless it is there already.
    void showPromoButton(int n, const std::shared_ptr<runtime::display::Container>& container, double x,
                         double y, double scale = 1);
    // Takes every button off its container; the buttons are kept.
    void removePromoButtons();

    // Button n, or none while it has not been made (and for other numbers).
    std::shared_ptr<runtime::display::Clip> promoButton(int n) const;
    // The link button n opens (empty: none).
    std::string promoLink(int n) const;

    // Reads the link out of the picture's rows from row 144 down and clears
    // those rows; unknown colours are logged and skipped, black is no character.
    std::string parseImage(runtime::io::RasterImage& picture);

    // The address codec of the server address: a decimal digit string that
    // holds the address, or none (an empty text).
    static std::string gsv(const std::string& digits);
    static std::string encodeServerAddress(const std::string& address);

    // The colour of each link character (24-bit) and the character it stands for.
    static const std::vector<std::uint32_t>& colorTable();
    static const std::vector<std::string>& textTable();

    APIHelper* apiHelper = nullptr;
    std::string gameSKU;
    std::string platform;
    std::string failsafeMode = "none";
    bool allIconsLoaded = false;
    // The promotion server's base address, encoded; the shipped one holds none.
    std::string serverURL;
    // Milliseconds since 1970 for the request's time stamp.
    std::function<double()> nowMilliseconds;

private:
    struct Slot {
        std::shared_ptr<runtime::display::Clip> clip;
        std::string url;
        std::string defaultURL;
        bool listening = false;
    };

    static bool isSlot(int n) { return n >= 1 && n <= 3; }
    Slot& slot(int n) { return slots[static_cast<std::size_t>(n - 1)]; }
    const Slot& slot(int n) const { return slots[static_cast<std::size_t>(n - 1)]; }

    void loadPromoImage();
    void promoImageLoaded(runtime::io::RasterImage& picture);
    void promoImageError(const std::string& text);
    void buttonImageTimeout();
    void loadNextPromoImage();
    void createDefaultPromoButton(int n);
    void cleanupFailedPromoImage(int n);
    void stopTimer();
    void clickPromoOne(runtime::events::Event& event);
    void clickPromoTwo(runtime::events::Event& event);
    void clickPromoThree(runtime::events::Event& event);
    void clickPromo(int n);
    // Subscribes or unsubscribes the press handler of slot n.
    void listenForPress(int n, bool on);

    static void log(const std::string& text);
    static void logError(const std::string& text);

    std::array<Slot, 3> slots;
    // The place a pass is at: 0 before the first pass, then 1 to 3.
    int loadingWhichPromo = 0;
    bool passRunning = false;
    // The fetch under way (0: none) and the time-out timer (0: none).
    std::uint64_t currentRequest = 0;
    std::uint64_t buttonTimer = 0;
    // Lets a late fetch result or timer find out that this object is gone.
    std::shared_ptr<AppPromoLoader*> self;
};

}  // namespace customerGame::utils
