#pragma once

#include <array>
#include <memory>
#include <string>

namespace runtime::display {
class Clip;
class Container;
}  // namespace runtime::display
namespace runtime::events {
class Event;
}

namespace customerGame::utils {

class APIHelper;

// The three buttons of the title screen's cross-promotion strip.
//
// No promotion server is configured in this build, so a pass of loading
// settles every place at once, as a fetch that failed would: each gets its
// built-in button for the device class, linked to its default link. A button
// is made once and kept for the whole run; every title screen shows the same
// three. A press plays the click sound and opens the button's link through the
// facade; a button whose link is empty opens nothing.
//
// Log lines go straight to the debug console as
// "<ms since start> [AppPromoLoader] <text>", errors with "[ERROR] " before
// the text.
class AppPromoLoader {
public:
    AppPromoLoader(APIHelper* apiHelper, std::string gameSKU, std::string platform);
    ~AppPromoLoader();
    AppPromoLoader(const AppPromoLoader&) = delete;
    AppPromoLoader& operator=(const AppPromoLoader&) = delete;

    // "tablet" or "phone" pick the art of buttons made afterwards; any other
    // text is "none", which uses the tablet art.
    void setPromoFailsafeMode(const std::string& mode);
    // The link built-in button n (1 to 3) opens; other numbers are ignored.
    void setDefaultPromoURL(int n, const std::string& link);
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

    APIHelper* apiHelper = nullptr;
    std::string gameSKU;
    std::string platform;
    std::string failsafeMode = "none";
    bool allIconsLoaded = false;

private:
    struct Slot {
        std::shared_ptr<runtime::display::Clip> clip;
        std::string url;
        std::string defaultURL;
    };

    static bool isSlot(int n) { return n >= 1 && n <= 3; }
    Slot& slot(int n) { return slots[static_cast<std::size_t>(n - 1)]; }
    const Slot& slot(int n) const { return slots[static_cast<std::size_t>(n - 1)]; }

    void loadNextPromoImage();
    void createDefaultPromoButton(int n);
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
};

}  // namespace customerGame::utils
