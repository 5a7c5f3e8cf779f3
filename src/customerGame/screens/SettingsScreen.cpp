/*
 * Runs the settings panel on the game's overlay layer: sound and music switches, sorting and ad
 * choices, the version line and a set of debug tools. A press usually changes a value in
 * soundManager or userData, refreshes the button and stores the result through saveSettings().
 * Questions open a popup whose answers come back through later(), so they do nothing once the
 * screen is gone. Pressing the corner hot-spots in the right order flips the game's isDebugging
 * flag, which useDebug mirrors and which reveals the copy, delete and reset-ads buttons. bindAll()
 * both attaches and detaches the button handlers, and destroy() clears gameObj, which the handlers
 * test first.
 */
#include "customerGame/screens/SettingsScreen.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>
#include <utility>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/data/ClothingItem.h"
#include "customerGame/data/GameData.h"
#include "customerGame/data/RecordObject.h"
#include "customerGame/data/UserData.h"
#include "customerGame/data/WorkerData.h"
#include "customerGame/managers/SceneManager.h"
#include "customerGame/managers/SoundManager.h"
#include "customerGame/managers/TaviManager.h"
#include "customerGame/screens/ScreenSetUp.h"
#include "customerGame/utils/APIHelper.h"
#include "customerGame/utils/ExtensionDebugHelper.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/TextField.h"
#include "runtime/events/Event.h"
#include "runtime/events/PointerEvent.h"
#include "wendmoor/api/utils/ArrayUtility.h"
#include "wendmoor/api/utils/ClipUtility.h"
#include "wendmoor/api/utils/Tracer.h"
#include "runtime/loop/RandomSource.h"

using customerGame::data::ClothingItem;
using runtime::display::Clip;
using runtime::display::DisplayObject;
using runtime::display::TextField;
using runtime::events::Event;
using runtime::events::PointerEvent;
using wendmoor::api::utils::ArrayUtility;
using wendmoor::api::utils::ClipUtility;
using wendmoor::api::utils::Tracer;

namespace customerGame::screens {

namespace {

// Used for both adding and removing the listener on apiHelper; the two calls have to name the same
// event or the removal finds nothing.
const std::string SCREEN_RESIZED = "screenResized";
constexpr double RESET_ADS_ABOVE_DELETE = 63;

// One first name per initial letter; the male list has none for N.
const std::vector<std::string> FEMALE_NAMES{"Abby", "Bella", "Cora",  "Daisy", "Ella",  "Fiona", "Grace",
                                            "Hazel", "Ivy",  "Jade",  "Kira",  "Luna",  "Mia",   "Nora",
                                            "Olive", "Piper", "Quinn", "Rosa", "Sadie", "Tess",  "Uma",
                                            "Vera",  "Willa", "Xena", "Yara",  "Zoe"};
const std::vector<std::string> MALE_NAMES{"Alex", "Ben",    "Cal", "Dev", "Eli", "Finn", "Gus",  "Hugo", "Ian",
                                          "Jack", "Kai",    "Leo", "Max", "Otto", "Pete", "Quincy", "Rex", "Sam",
                                          "Theo", "Ugo",    "Vic", "Wes", "Xavi", "Yuri", "Zack"};

double random01() { return runtime::loop::RandomSource::uniform(); }

}  // namespace

// Held in a replaceable function so the source of the number can be swapped. setVersionText()
// accepts an unset function, no value, an empty text or an exception, and shows "--" for each of
// them.
std::function<std::optional<std::string>()> SettingsScreen::readPackageVersion = [] {
    return std::optional<std::string>("2.0.2");
};

SettingsScreen::SettingsScreen(core::GameModule* gameObj) : gameObj(gameObj) {
    setUpOrRelease(*this, [this] { setupScreen(); });
}

// The game module destroys its screens through destroy(); a screen dropped
// without it (the module itself going away) only takes its art down, since
// the module's services may already be gone.
SettingsScreen::~SettingsScreen() {
    if (clip && clip->parent()) clip->parent()->removeChild(clip.get());
}

// Null when the clip is gone, the name is not found or the object is not a Clip. Callers test the
// result, so art without one of the buttons still works.
std::shared_ptr<Clip> SettingsScreen::child(const char* name) const {
    return clip ? std::dynamic_pointer_cast<Clip>(clip->getChildByName(name)) : nullptr;
}

void SettingsScreen::listen(const char* name, Handler handler, bool on) {
    auto target = child(name);
    if (!target) return;
    target->setEventListener(on, PointerEvent::POINTER_DOWN, this, handler);
}

// One list serves set-up and destroy(), so a button added here is also released. The three
// hot-spots share a handler that tells them apart by name.
void SettingsScreen::bindAll(bool on) {
    listen("copyright", &SettingsScreen::clickSettingsVersion, on);
    listen("close_btn", &SettingsScreen::clickClose, on);
    listen("sound_btn", &SettingsScreen::clickSound, on);
    listen("music_btn", &SettingsScreen::clickMusic, on);
    listen("sorting_btn", &SettingsScreen::clickSorting, on);
    listen("adoptions_btn", &SettingsScreen::clickAdOptions, on);
    listen("debug1", &SettingsScreen::clickDebugButton, on);
    listen("debug2", &SettingsScreen::clickDebugButton, on);
    listen("debug3", &SettingsScreen::clickDebugButton, on);
    listen("logo", &SettingsScreen::clickLogo, on);
    listen("delete_btn", &SettingsScreen::clickDelete, on);
    listen("copy_btn", &SettingsScreen::clickCopy, on);
    listen("resetads_btn", &SettingsScreen::clickResetAds, on);
}

void SettingsScreen::setupScreen() {
    clip = ClipUtility::getNewMovieClip("settingsMC");
    if (gameObj->gameOverlay) gameObj->gameOverlay->addChild(clip);
    alignLayout();
    setVersionText();

    bindAll(true);
    // Stays hidden when there is no apiHelper or it does not support ad consent, though its
    // handler is bound either way.
    if (auto ads = child("adoptions_btn")) ads->setVisible(gameObj->apiHelper && gameObj->apiHelper->supportsAdConsent());

    // The hot-spots go to three corners once; later resizes leave them.
    const std::pair<const char*, std::pair<double, double>> corners[] = {
        {"debug1", {gameObj->OFFSCREEN_LEFT, gameObj->OFFSCREEN_TOP}},
        {"debug2", {gameObj->OFFSCREEN_RIGHT, gameObj->OFFSCREEN_BOTTOM}},
        {"debug3", {gameObj->OFFSCREEN_LEFT, gameObj->OFFSCREEN_BOTTOM}},
    };
    for (const auto& [name, at] : corners) {
        if (auto spot = child(name)) {
            spot->setX(at.first);
            spot->setY(at.second);
        }
    }

    // The flag lives in the game module, so a panel opened later starts with the debug buttons as
    // they were left.
    useDebug = gameObj->isDebugging;
    showDebugButtons(useDebug);
    updateMuteButton();
    updateMusicButton();
    if (gameObj->apiHelper) gameObj->apiHelper->addEventListener(SCREEN_RESIZED, this, &SettingsScreen::onScreenResized);
}

// Called from set-up and again on each resize, so positions are computed from the screen edges and
// not from where things were. With the visible height from 0 to 640 and paddings of 20 at the top
// and 10 at the bottom, bg is 610 high at y 20, while flatbg covers the full 640 behind the
// paddings too.
void SettingsScreen::alignLayout() {
    if (!clip || !gameObj) return;
    const auto& g = *gameObj;
    const double width = g.OFFSCREEN_RIGHT - g.OFFSCREEN_LEFT;
    if (auto bg = clip->getChildByName("bg")) {
        bg->setWidth(width);
        bg->setHeight(g.OFFSCREEN_BOTTOM - g.OFFSCREEN_TOP - g.screenPaddingTop - g.screenPaddingBottom);
        bg->setX(g.OFFSCREEN_LEFT);
        bg->setY(g.OFFSCREEN_TOP + g.screenPaddingTop);
    }
    if (auto flat = clip->getChildByName("flatbg")) {
        flat->setWidth(width);
        flat->setHeight(g.OFFSCREEN_BOTTOM - g.OFFSCREEN_TOP);
        flat->setX(g.OFFSCREEN_LEFT);
        flat->setY(g.OFFSCREEN_TOP);
    }
    if (auto close = child("close_btn")) {
        close->setX(g.OFFSCREEN_RIGHT - 55);
        close->setY(g.OFFSCREEN_TOP + g.screenPaddingTop + 12);
    }
    const double footerY = g.OFFSCREEN_BOTTOM - g.screenPaddingBottom;
    for (const char* name : {"copyright", "delete_btn", "copy_btn"}) {
        if (auto item = child(name)) item->setY(footerY);
    }
    // Measured from the same footer line as the delete button, so the two keep their distance: a
    // footer at 630 puts this one at 567.
    if (auto reset = child("resetads_btn")) reset->setY(footerY - RESET_ADS_ABOVE_DELETE);
}

void SettingsScreen::onScreenResized(Event&) { alignLayout(); }

void SettingsScreen::showDebugButtons(bool shown) {
    for (const char* name : {"copy_btn", "delete_btn", "resetads_btn"}) {
        if (auto button = child(name)) button->setVisible(shown);
    }
}

// Popups may outlive this screen, so the callback holds a weak pointer and locks it only for the
// call. The methods passed in still test gameObj, because destroy() can have cleared it while
// another owner keeps the object alive. It works only after the constructor, once a shared_ptr
// owns the screen.
std::function<void()> SettingsScreen::later(void (SettingsScreen::*method)()) {
    auto self = weak_from_this();
    return [self, method] {
        if (auto screen = self.lock()) ((*screen).*method)();
    };
}

void SettingsScreen::saveSettings() {
    if (gameObj && gameObj->userData) gameObj->userData->saveMuteData();
}

void SettingsScreen::clickClose(Event&) {
    if (!gameObj) return;
    if (gameObj->soundManager) gameObj->soundManager->playButtonClick();
    // Kept as the last step: removing the screen leads to destroy(), after which clip and gameObj
    // are null.
    gameObj->removeSettingsScreen();
}

void SettingsScreen::clickSound(Event&) {
    if (!gameObj || !gameObj->soundManager) return;
    auto& sound = *gameObj->soundManager;
    sound.isMute = !sound.isMute;
    sound.playButtonClick();  // heard only when effects were just switched on
    updateMuteButton();
    saveSettings();
}

// Music is switched through muteMusic() and unmuteMusic() and not by setting the flag here, unlike
// the effects switch. The button and the saved settings follow afterwards, so they take the new
// state.
void SettingsScreen::clickMusic(Event&) {
    if (!gameObj || !gameObj->soundManager) return;
    auto& sound = *gameObj->soundManager;
    if (sound.isMusicMute) {
        sound.unmuteMusic();
    } else {
        sound.muteMusic();
    }
    sound.playButtonClick();
    updateMusicButton();
    saveSettings();
}

void SettingsScreen::updateMuteButton() {
    if (auto button = child("sound_btn"); button && gameObj && gameObj->soundManager) {
        // Frame 1 of the button shows effects on and frame 2 shows them muted; the music button
        // uses the same two frames.
        button->gotoAndStop(gameObj->soundManager->isMute ? 2 : 1);
    }
}

void SettingsScreen::updateMusicButton() {
    if (auto button = child("music_btn"); button && gameObj && gameObj->soundManager) {
        button->gotoAndStop(gameObj->soundManager->isMusicMute ? 2 : 1);
    }
}

// Asks two questions in a row, clothing and then props. The clothing answers only set their flag
// and open the second popup; saveSettings() runs on the props answer, when both flags are in
// place.
void SettingsScreen::clickSorting(Event&) {
    if (!gameObj) return;
    if (gameObj->soundManager) gameObj->soundManager->playButtonClick();
    gameObj->showPopupScreen(MESSAGE_CLOTHING, later(&SettingsScreen::clickSortingClothingYes),
                             later(&SettingsScreen::clickSortingClothingNo), true);
}

void SettingsScreen::clickSortingClothingYes() {
    if (!gameObj) return;
    if (gameObj->userData) gameObj->userData->sortClothingByPacks = true;
    gameObj->showPopupScreen(MESSAGE_PROPS, later(&SettingsScreen::clickSortingPropsYes),
                             later(&SettingsScreen::clickSortingPropsNo), true);
}

void SettingsScreen::clickSortingClothingNo() {
    if (!gameObj) return;
    if (gameObj->userData) gameObj->userData->sortClothingByPacks = false;
    gameObj->showPopupScreen(MESSAGE_PROPS, later(&SettingsScreen::clickSortingPropsYes),
                             later(&SettingsScreen::clickSortingPropsNo), true);
}

void SettingsScreen::clickSortingPropsYes() {
    if (!gameObj || !gameObj->userData) return;
    gameObj->userData->sortPropsByPacks = true;
    saveSettings();
}

void SettingsScreen::clickSortingPropsNo() {
    if (!gameObj || !gameObj->userData) return;
    gameObj->userData->sortPropsByPacks = false;
    saveSettings();
}

void SettingsScreen::clickAdOptions(Event&) {
    if (!gameObj) return;
    // Without gameData the popup is still requested, with an empty message.
    const std::string message = gameObj->gameData ? gameObj->gameData->adConsentMessage : std::string();
    gameObj->showPopupScreen(message, later(&SettingsScreen::clickAdAgree), later(&SettingsScreen::clickAdDisagree),
                             false, true);
}

// Both answers mark the policy as shown; hasConfirmedAdsPolicy alone carries the choice. It is
// stored before the ad side is told, so the saved state is already up to date when setAdConsent()
// runs.
void SettingsScreen::clickAdAgree() {
    if (!gameObj || !gameObj->userData) return;
    gameObj->userData->hasShownAdsPolicy = true;
    gameObj->userData->hasConfirmedAdsPolicy = true;
    saveSettings();
    if (gameObj->apiHelper) gameObj->apiHelper->setAdConsent(true);
}

void SettingsScreen::clickAdDisagree() {
    if (!gameObj || !gameObj->userData) return;
    gameObj->userData->hasShownAdsPolicy = true;
    gameObj->userData->hasConfirmedAdsPolicy = false;
    saveSettings();
    if (gameObj->apiHelper) gameObj->apiHelper->setAdConsent(false);
}

void SettingsScreen::clickSettingsVersion(Event&) {
    // An empty mode means the plain version, so each press swaps between "Version ..." and "Build
    // ...".
    versionTextMode = versionTextMode ? std::nullopt : std::optional<std::string>("build");
    setVersionText(versionTextMode);
}

void SettingsScreen::setVersionText(const std::optional<std::string>& whichMode) {
    auto footer = child("copyright");
    auto field = footer ? std::dynamic_pointer_cast<TextField>(footer->getChildByName("version_txt")) : nullptr;
    if (!field || !gameObj) return;
    // Comparing an empty optional with text is simply false, so no mode falls through to the game
    // version. In build mode a number of "2.0.2" gives "Build 2.0.2".
    if (whichMode == "build") {
        std::string text = "--";
        try {
            auto number = readPackageVersion ? readPackageVersion() : std::nullopt;
            if (number && !number->empty()) text = "Build " + *number;
        } catch (const std::exception&) {
            text = "--";
        }
        field->setText(text);
    } else {
        field->setText("Version " + gameObj->gameVersion);
    }
}

void SettingsScreen::clickLogo(Event&) {
    if (!useDebug || !gameObj || !gameObj->apiHelper) return;
    auto& bus = *gameObj->apiHelper;
    gameObj->showMessageBar(std::string("Can Show Ads: ") + (bus.canShowAds() ? "true" : "false") +
                            ", Avail: " + (bus.isAdAvailable() ? "true" : "false"));
    // The simulated banner and full-screen ad, to check the ad layout without an ad service.
    if (bus.debugHelper) {
        bus.debugHelper->showDebugBannerAd();
        bus.debugHelper->showDebugAd("interstitial");
    }
}

// Equal only when length, order and values all agree, so {1, 2} matches neither {2, 1} nor {1, 2,
// 3}.
bool SettingsScreen::arraysMatch(const std::vector<int>& first, const std::vector<int>& second) {
    return first == second;
}

void SettingsScreen::clickDebugButton(Event& event) {
    if (!gameObj) return;
    const auto* spot = dynamic_cast<const DisplayObject*>(event.currentTarget());
    if (!spot) return;
    const std::string& name = spot->name();
    // The digit at the end of the name is the code's symbol: "debug2" gives '2' - '0' = 2. An
    // unnamed spot counts as 0.
    const int number = name.empty() ? 0 : name.back() - '0';
    debugPresses.push_back(number);
    // The whole list of presses is compared, not just its latest part, so an extra press before
    // the code prevents a match. On a match the game's flag is flipped first and useDebug copied
    // from it, which keeps the two equal.
    if (arraysMatch(debugPresses, debugDebugCode)) {
        gameObj->isDebugging = !gameObj->isDebugging;
        useDebug = gameObj->isDebugging;
        if (gameObj->soundManager) gameObj->soundManager->playCachedSound("boing.wav");
        showDebugButtons(useDebug);
    }
}

void SettingsScreen::clickDelete(Event&) {
    if (!gameObj) return;
    if (gameObj->soundManager) gameObj->soundManager->playCachedSound("talkbubble.wav");
    // Nothing is deleted by the press itself; deleteAllData() runs only from confirmDelete(), the
    // popup's callback.
    gameObj->showPopupScreen(MESSAGE_DELETE, later(&SettingsScreen::confirmDelete));
}

void SettingsScreen::confirmDelete() {
    if (gameObj && gameObj->userData) gameObj->userData->deleteAllData();
}

// Clears both flags, which differs from a refusal: clickAdDisagree() leaves hasShownAdsPolicy
// true. The popup appears even when there is no userData to change.
void SettingsScreen::clickResetAds(Event&) {
    if (!gameObj) return;
    if (gameObj->userData) {
        gameObj->userData->hasShownAdsPolicy = false;
        gameObj->userData->hasConfirmedAdsPolicy = false;
        saveSettings();
    }
    gameObj->showPopupScreen(MESSAGE_ADS_RESET);
}

void SettingsScreen::clickScreenHelp(Event&) {
    if (!gameObj) return;
    gameObj->showPopupScreen(MESSAGE_NAV_OFFSET, later(&SettingsScreen::addNavOffset),
                             later(&SettingsScreen::removeNavOffset), true);
}

// The flag is set and stored before handleResize(), so the layout that follows is worked out with
// the new value. removeNavOffset() keeps the same order.
void SettingsScreen::addNavOffset() {
    if (!gameObj || !gameObj->userData) return;
    gameObj->userData->shouldOffsetForNav = true;
    saveSettings();
    gameObj->handleResize();
}

void SettingsScreen::removeNavOffset() {
    if (!gameObj || !gameObj->userData) return;
    gameObj->userData->shouldOffsetForNav = false;
    saveSettings();
    gameObj->handleResize();
}

// A debug tool that adds test data. The two steps are independent: with no taviManager the first
// does nothing and the scene is still copied. Neither helper tests gameObj, so the check here has
// to stay in front of them.
void SettingsScreen::clickCopy(Event&) {
    if (!gameObj) return;
    if (gameObj->soundManager) gameObj->soundManager->playButtonClick();
    makeRandomTavi();
    copyFirstScene();
}

// Builds one random character and hands it to taviManager. The gender is drawn once and used for
// name, hair and every garment, so all the tags come from matching lists. The record is saved with
// -1 as its workerID.
void SettingsScreen::makeRandomTavi() {
    if (!gameObj->taviManager) return;
    data::WorkerData tavi;
    tavi.workerID = -1;

    std::vector<std::uint32_t> palette;
    // The cast drops the fraction, so a draw of 0.5 picks palette 6 and draws below 1 stay within
    // 0 to 11.
    if (gameObj->clothingData) palette = gameObj->clothingData->getHolidayPalette(static_cast<int>(random01() * 12));
    if (palette.size() == 2) palette = {palette[0], palette[1], palette[0], palette[1]};
    if (palette.size() == 3) palette.push_back(palette[1]);
    // From here on at least four colours exist, which the next line relies on. Two colours A B
    // became A B A B and three became A B C B above; one colour is filled up with zeros, and so is
    // an empty palette. Of a longer palette only the first four are used.
    palette.resize(std::max<std::size_t>(palette.size(), 4), 0);
    const std::uint32_t c[4] = {palette[0], palette[1], palette[2], palette[3]};

    // Returns empty text when there is no clothing data or nothing could be drawn, and callers
    // then leave the slot at its default.
    auto pick = [&](const std::string& type, const std::string& gender) {
        if (!gameObj->clothingData) return std::string();
        return ArrayUtility::getRandom(gameObj->clothingData->getAvailableClothingTags(type, gender)).value_or(std::string());
    };

    const std::string taviGender = random01() < 0.5 ? "female" : "male";
    if (taviGender == "female") {
        tavi.setGender("female");
        tavi.workerName = ArrayUtility::getRandom(FEMALE_NAMES).value_or("");
        if (auto tag = pick(ClothingItem::TYPE_HAIR, "female"); !tag.empty()) tavi.hair = tag;
        if (auto tag = pick(ClothingItem::TYPE_BANGS, "female"); !tag.empty()) tavi.bangs = tag;
    } else {
        tavi.setGender("male");
        tavi.workerName = ArrayUtility::getRandom(MALE_NAMES).value_or("");
        if (auto tag = pick(ClothingItem::TYPE_HAIR, "male"); !tag.empty()) tavi.hair = tag;
        if (auto tag = pick(ClothingItem::TYPE_FACIALHAIR, "male"); !tag.empty()) tavi.facialhair = tag;
    }
    tavi.randomizeFace();

    // The four numbers are positions in the colour list, turned by one or more places from garment
    // to garment so that they share a palette without all looking alike. With colours A B C D the
    // pants, given 1, 2, 3, 0, are tinted B C D A. The slot stores the tag followed by the tint
    // code, or the bare tag when the item is not found.
    auto dress = [&](std::string& slot, const std::string& type, int a, int b, int cc, int d) {
        const std::string tag = pick(type, taviGender);
        if (tag.empty() || !gameObj->clothingData) return;
        std::string code;
        if (auto item = gameObj->clothingData->getItemFromSKU(tag)) {
            code = gameObj->clothingData->generateTintCode(*item, c[a], c[b], c[cc], c[d]);
        }
        slot = tag + code;
    };
    dress(tavi.shirt, ClothingItem::TYPE_SHIRT, 0, 1, 2, 3);
    dress(tavi.pants, ClothingItem::TYPE_PANTS, 1, 2, 3, 0);
    dress(tavi.jacket, ClothingItem::TYPE_JACKET, 2, 3, 0, 1);
    dress(tavi.shoes, ClothingItem::TYPE_SHOES, 3, 0, 1, 2);
    dress(tavi.hat, ClothingItem::TYPE_HAT, 0, 1, 0, 1);
    // Dresses either a body or a face accessory, not both.
    if (random01() < 0.5) {
        dress(tavi.acca, ClothingItem::TYPE_ACC_BODY, 1, 2, 3, 0);
    } else {
        dress(tavi.accd, ClothingItem::TYPE_ACC_FACE, 2, 3, 0, 1);
    }

    auto record = tavi.getDataToSave();
    gameObj->taviManager->saveTavi(record);
}

// The first scene in the store is saved again under sceneID -1, so the record passed to
// saveScene() does not carry the ID of the scene it came from. An empty store or missing data ends
// the method without saving.
void SettingsScreen::copyFirstScene() {
    if (!gameObj->sceneManager || gameObj->sceneManager->getTotalScenes() < 1) return;
    auto scene = gameObj->sceneManager->getDataForIndex(0);
    if (!scene) return;
    scene->set("sceneID", -1.0);
    gameObj->sceneManager->saveScene(*scene, std::nullopt);
}

// Handlers are unbound while the clip still exists, because bindAll() finds the buttons through
// it. The simulated ads that clickLogo() may have opened do not belong to this clip and are taken
// down separately. gameObj is cleared last, as the steps before it need it, and a second call
// finds nothing left to do.
void SettingsScreen::destroy() {
    if (clip) bindAll(false);
    if (gameObj && gameObj->apiHelper && gameObj->apiHelper->debugHelper) {
        gameObj->apiHelper->debugHelper->removeDebugAd();
        gameObj->apiHelper->debugHelper->removeDebugBannerAd();
    }
    if (gameObj && gameObj->apiHelper) {
        gameObj->apiHelper->removeEventListener(SCREEN_RESIZED, this, &SettingsScreen::onScreenResized);
    }
    if (clip && clip->parent()) clip->parent()->removeChild(clip.get());
    clip.reset();
    gameObj = nullptr;
}

}  // namespace customerGame::screens
