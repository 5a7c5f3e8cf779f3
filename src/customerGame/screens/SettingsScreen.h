#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace runtime::display {
class Clip;
}
namespace runtime::events {
class Event;
}
namespace customerGame::core {
class GameModule;
}

namespace customerGame::screens {

// The settings panel over the title screen: sound and music toggles, the
// customer-pack sorting questions, the version footer, and a hidden debug
// mode switched by seven taps on three corner hot-spots, which shows the
// delete-all, random-Tavi copy and ad-reset buttons.
class SettingsScreen : public std::enable_shared_from_this<SettingsScreen> {
public:
    explicit SettingsScreen(core::GameModule* gameObj);
    ~SettingsScreen();
    SettingsScreen(const SettingsScreen&) = delete;
    SettingsScreen& operator=(const SettingsScreen&) = delete;

    void setupScreen();
    void alignLayout();
    void onScreenResized(runtime::events::Event& event);
    void destroy();

    void clickClose(runtime::events::Event& event);
    void clickSound(runtime::events::Event& event);
    void clickMusic(runtime::events::Event& event);
    void clickSorting(runtime::events::Event& event);
    void clickAdOptions(runtime::events::Event& event);
    void clickSettingsVersion(runtime::events::Event& event);
    void clickLogo(runtime::events::Event& event);
    void clickDebugButton(runtime::events::Event& event);
    void clickDelete(runtime::events::Event& event);
    void clickCopy(runtime::events::Event& event);
    void clickResetAds(runtime::events::Event& event);
    void clickScreenHelp(runtime::events::Event& event);

    void clickSortingClothingYes();
    void clickSortingClothingNo();
    void clickSortingPropsYes();
    void clickSortingPropsNo();
    void clickAdAgree();
    void clickAdDisagree();
    void confirmDelete();
    void addNavOffset();
    void removeNavOffset();

    void updateMuteButton();
    void updateMusicButton();
    void setVersionText(const std::optional<std::string>& whichMode = std::nullopt);
    static bool arraysMatch(const std::vector<int>& first, const std::vector<int>& second);

    // The build number of the application's package, or none when the
    // package does not say. Tests replace it.
    static std::function<std::optional<std::string>()> readPackageVersion;

    core::GameModule* gameObj = nullptr;
    std::shared_ptr<runtime::display::Clip> clip;
    bool useDebug = false;
    std::optional<std::string> versionTextMode;
    std::vector<int> debugPresses;
    const std::vector<int> debugDebugCode{2, 1, 1, 3, 2, 2, 3};

    static constexpr const char* MESSAGE_CLOTHING = "Show CLOTHING from Customer Packs first?";
    static constexpr const char* MESSAGE_PROPS = "Show PROPS from Customer Packs first?";
    static constexpr const char* MESSAGE_DELETE = "Permanently delete all Tavis and Scenes?\rThis can't be undone!";
    static constexpr const char* MESSAGE_ADS_RESET = "Ad policy confirmation has been reset.  Relaunch the app to reload.";
    static constexpr const char* MESSAGE_NAV_OFFSET =
        "If you're having trouble with a black bar covering part of the screen, you can use this feature so the "
        "screen is moved upwards. \r\rDo you want to turn it on?";

private:
    using Handler = void (SettingsScreen::*)(runtime::events::Event&);
    std::shared_ptr<runtime::display::Clip> child(const char* name) const;
    void listen(const char* name, Handler handler, bool on);
    void bindAll(bool on);
    void showDebugButtons(bool shown);
    void makeRandomTavi();
    void copyFirstScene();
    // Runs a member later from a popup callback, if the panel still exists.
    std::function<void()> later(void (SettingsScreen::*method)());
    void saveSettings();
};

}  // namespace customerGame::screens
