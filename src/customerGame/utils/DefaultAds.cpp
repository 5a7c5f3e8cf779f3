/*
 * Shows house ads on the game module: picks a random row for the device class, builds its art,
 * places it in device pixels and sends presses to the store link. Placing the banner sends its
 * height on the bus, and this class listens to the same event to move an open interstitial down by
 * the ad area. An interstitial takes the banner down first, hides its close button until a timer
 * fires, and on a press announces its end, removes itself and asks the facade for a new banner.
 * Resizing runs the same layout code again, so layouts start from unscaled sizes and stored
 * positions.
 */
#include "customerGame/utils/DefaultAds.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "customerGame/core/GameModule.h"
#include "customerGame/events/AdDimensionEvent.h"
#include "customerGame/managers/SoundManager.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/Graphics.h"
#include "runtime/events/PointerEvent.h"
#include "wendmoor/api/utils/ClipUtility.h"
#include "wendmoor/api/utils/Tracer.h"
#include "runtime/loop/RandomSource.h"

using runtime::display::Clip;
using runtime::display::Container;
using runtime::display::DisplayObject;
using runtime::events::PointerEvent;
using wendmoor::api::utils::ClipUtility;
using wendmoor::api::utils::Tracer;

namespace customerGame::utils {

namespace {

const std::string SCREEN_RESIZED = "screenResized";

// The store pages of the maker's games, one set of three per game.
DefaultAdData row(const std::string& game, const std::string& edition, bool tablet) {
    // The edition goes only into the sku, so the QX and HD rows of a game have different art but
    // share the same three store pages.
    const std::string page = "https://apps.mirthwick.example/";
    return {game + edition, tablet, page + "ios/" + game, page + "android/" + game, page + "amazon/" + game};
}

// Each game adds one phone row and one tablet row, 22 in total, so either device class chooses
// among 11. The second group lists the same sku under both classes, and chooseRow still sees it
// once because it filters by isTablet.
std::vector<DefaultAdData> bannerTable() {
    std::vector<DefaultAdData> rows;
    for (const char* game : {"yarrowin", "marloft", "wombrel", "thimbrook"}) {
        rows.push_back(row(game, "QX", false));
        rows.push_back(row(game, "HD", true));
    }
    for (const char* game : {"grendle", "lumpkit", "kavrel", "belmorr", "nestovar", "fenwold", "rovalind"}) {
        rows.push_back(row(game, "QX", true));  // the phone edition serves tablets too
        rows.push_back(row(game, "QX", false));
    }
    return rows;
}

// Built like the banner table but from nine games, which leaves nine rows for each device class.
std::vector<DefaultAdData> interstitialTable() {
    std::vector<DefaultAdData> rows;
    for (const char* game : {"quistor", "skellan"}) {
        rows.push_back(row(game, "QX", false));
        rows.push_back(row(game, "HD", true));
    }
    for (const char* game : {"grendle", "lumpkit", "kavrel", "belmorr", "nestovar", "fenwold", "rovalind"}) {
        rows.push_back(row(game, "QX", true));
        rows.push_back(row(game, "QX", false));
    }
    return rows;
}

double defaultRandom() { return runtime::loop::RandomSource::uniform(); }

}  // namespace

// self holds a pointer to this object and dies with it, so the close-button timer can test a weak
// reference to it instead of using a dangling this. The bus subscriptions are made only here, so
// an apiHelper set later would not be heard.
DefaultAds::DefaultAds(core::GameModule* gameObj)
    : gameObj(gameObj),
      bannerAds(bannerTable()),
      interstitialAds(interstitialTable()),
      random(defaultRandom),
      self(std::make_shared<DefaultAds*>(this)) {
    if (gameObj && gameObj->apiHelper) {
        gameObj->apiHelper->addEventListener(events::AdDimensionEvent::DIMENSIONS, this,
                                             &DefaultAds::onAdDimensions);
        gameObj->apiHelper->addEventListener(SCREEN_RESIZED, this, &DefaultAds::onScreenResized);
    }
}

// Without a game module (the facade is going away with it) the ads go with
// the module's display; only their press handlers must not outlive this.
DefaultAds::~DefaultAds() {
    if (banner) banner->removeEventListener(PointerEvent::POINTER_DOWN, this, &DefaultAds::clickBannerAd);
    // This must run while interstitialGraphic is still set, because the parts to unsubscribe are
    // looked up by name inside it.
    if (interstitialGraphic) listenToInterstitial(false);
    if (!gameObj) return;
    stopInterstitialTimer();
    if (banner && banner->parent()) banner->parent()->removeChild(banner.get());
    if (interstitial && interstitial->parent()) interstitial->parent()->removeChild(interstitial.get());
    if (gameObj->apiHelper) gameObj->apiHelper->removeListenersOf(this);
}

// Needs a game module, which both callers check first. The result refers into the table, so
// callers copy the row.
const DefaultAdData& DefaultAds::chooseRow(const std::vector<DefaultAdData>& table) {
    const bool tablet = gameObj->isTablet();
    std::vector<std::size_t> positions;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].isTablet == tablet) positions.push_back(i);
    }
    if (positions.empty()) throw std::runtime_error("no house ad for this device class");
    // The clamp keeps the draw below 1, so a replaced random source that returns 1 cannot point
    // past the list. With no source set the draw is 0 and the first matching row wins. For a phone
    // banner a draw of 0.5 gives 0.5 * 11 = 5.5, floored to 5, the sixth phone row, lumpkitQX.
    const double r = std::clamp(random ? random() : 0.0, 0.0, std::nextafter(1.0, 0.0));
    const auto pick = static_cast<std::size_t>(std::floor(r * static_cast<double>(positions.size())));
    return table[positions[std::min(pick, positions.size() - 1)]];
}

// ---------------------------------------------------------------------------
// banner

void DefaultAds::showBannerAd() {
    // The old banner goes before anything can fail, so an error below leaves no banner rather than
    // a stale one.
    removeBannerAd();
    if (!gameObj) return;
    DefaultAdData chosen;
    std::shared_ptr<Clip> art;
    try {
        chosen = chooseRow(bannerAds);
        art = ClipUtility::getNewMovieClip("ad_banner_" + chosen.sku);
    } catch (const std::exception& e) {
        Tracer::error("Error showing house banner: " + std::string(e.what()));
        return;
    }
    auto box = std::make_shared<Container>();
    box->setName("house_banner");
    box->graphics().beginFill(BANNER_COLOR);
    box->graphics().drawRect(0, 0, BANNER_WIDTH, BANNER_HEIGHT);
    box->graphics().endFill();
    box->addChild(art);
    // A press anywhere on the strip is a press on the strip.
    box->setMouseChildren(false);

    gameObj->addChild(box);
    box->addEventListener(PointerEvent::POINTER_DOWN, this, &DefaultAds::clickBannerAd);

    banner = box;
    bannerGraphic = art;
    bannerURL = chosen.androidURL;
    bannerSku = chosen.sku;
    // Has to come after banner is assigned, since layoutBanner returns at once without it.
    layoutBanner();
}

// Scales and places the banner for the screen as it is now and reports its
// height, so the screens lay their tops out under it.
void DefaultAds::layoutBanner() {
    if (!banner || !gameObj) return;
    auto& box = *banner;
    // The scale goes back to 1 so that width and height are the unscaled ones. On a resize the old
    // scale would otherwise be measured as part of the size.
    box.setScaleX(1);
    box.setScaleY(1);
    const double u = gameObj->upscaleAmount;
    const double boxWidth = box.width();
    const double boxHeight = box.height();
    // As wide as the screen, but never wider than what the screens lay out
    // on: a landscape window keeps the banner over the frame.
    const double width = gameObj->layoutWidthInPixels();
    double s = width / boxWidth;
    // Caps the height by shrinking both axes. With u = 2, a 720 by 90 box and a layout width of
    // 1440, s starts at 2 and the height is 90 units; the cap of 50 makes s = 50 * 2 / 90 = 1.11,
    // so the banner is 800 by 100 pixels. On a 1440 pixel screen it is then centred at x = 320.
    if (boxHeight * s / u > BANNER_MAX_UNITS) s = BANNER_MAX_UNITS * u / boxHeight;
    box.setScaleX(s);
    box.setScaleY(s);
    const double scaledWidth = box.width();
    box.setX(scaledWidth < gameObj->screenWidth ? (gameObj->screenWidth - scaledWidth) / 2 : 0);
    // Below the top padding, from the top edge the screens use, so that on
    // a screen taller than that the banner lies on its placeholder.
    box.setY(gameObj->layoutTopInPixels() + gameObj->screenPaddingTop * u);

    if (gameObj->apiHelper) {
        // Sends the scaled height in device pixels. The event also reaches onAdDimensions, so an
        // open interstitial is realigned before this call returns.
        events::AdDimensionEvent dimensions(events::AdDimensionEvent::DIMENSIONS, box.height(), true, true);
        gameObj->apiHelper->dispatchEvent(dimensions);
    }
}

void DefaultAds::onScreenResized(runtime::events::Event&) {
    layoutBanner();
    if (interstitialGraphic) alignInterstitialAd(false);
}

void DefaultAds::removeBannerAd() {
    if (!banner) return;
    // The member is emptied before the box leaves the display, so isShowingBannerAd is already
    // false during the removal. The local keeps the box alive until its handler is off.
    auto box = std::move(banner);
    banner.reset();
    bannerGraphic.reset();
    box->removeEventListener(PointerEvent::POINTER_DOWN, this, &DefaultAds::clickBannerAd);
    if (box->parent()) box->parent()->removeChild(box.get());
}

void DefaultAds::clickBannerAd(runtime::events::Event&) { openLink(bannerURL); }

// An empty link or a missing facade makes a press do nothing.
void DefaultAds::openLink(const std::string& url) {
    if (url.empty() || !gameObj || !gameObj->apiHelper) return;
    try {
        gameObj->apiHelper->showAppStoreProduct(url);
    } catch (const std::exception&) {
        // A link that cannot be opened leaves the ad as it is.
    }
}

// ---------------------------------------------------------------------------
// interstitial

std::shared_ptr<DisplayObject> DefaultAds::part(const std::string& name) const {
    // Gives null without an interstitial or when the art has no child of that name. Callers that
    // skip the null test rely on the check in showInterstitialAd.
    return interstitialGraphic ? interstitialGraphic->getChildByName(name) : nullptr;
}

void DefaultAds::showInterstitialAd() {
    if (interstitial || !gameObj) return;
    // The banner comes down before the art is tried, so the failure path has to bring one back,
    // which its removeInterstitialAd(true) does.
    if (gameObj->apiHelper) gameObj->apiHelper->removeBannerAd();
    DefaultAdData chosen;
    try {
        chosen = chooseRow(interstitialAds);
        auto art = ClipUtility::getNewMovieClip("ad_interstitial_" + chosen.sku);
        // The five parts are checked before anything is put on display, because the layout below
        // uses them without null tests.
        for (const char* name : {"bg", "ad", "getit", "clock", "close_btn"}) {
            if (!art->getChildByName(name)) throw std::runtime_error(std::string("the art has no ") + name);
        }
        interstitial = std::make_shared<Container>();
        interstitial->setName("house_interstitial");
        interstitialGraphic = art;
        interstitial->addChild(art);
        gameObj->addChild(interstitial);
        // Must be read before the first alignInterstitialAd, which moves the parts and takes their
        // starting y from here. The order of the values follows the fields of Rest.
        rest = {part("ad")->y(), part("getit")->y(), part("clock")->y(), part("close_btn")->y()};
        alignInterstitialAd(false);
        listenToInterstitial(true);
        interstitialURL = chosen.androidURL;
        interstitialSku = chosen.sku;
        Tracer::log("Show house interstitial " + chosen.sku);
        part("close_btn")->setVisible(false);
        part("close_btn")->setMouseEnabled(false);
        part("clock")->setVisible(true);
    } catch (const std::exception& e) {
        // Whoever waits for this interstitial must not wait for ever.
        Tracer::error("Error showing house interstitial " + chosen.sku + ": " + e.what());
        if (gameObj->apiHelper) gameObj->apiHelper->broadcastEvent(INTERSTITIAL_FINISH);
        removeInterstitialAd(true);
        return;
    }
    stopInterstitialTimer();
    // The timer holds only a weak reference: if this object is destroyed first, lock fails and the
    // callback does nothing.
    std::weak_ptr<DefaultAds*> weak = self;
    interstitialTimer = gameObj->startTimer(CLOSE_DELAY_MS, [weak] {
        if (auto alive = weak.lock()) (*alive)->showInterstitialCloseButton();
    });
}

void DefaultAds::alignInterstitialAd(bool withBanner) {
    if (!interstitial || !interstitialGraphic || !gameObj) return;
    const double u = gameObj->upscaleAmount;
    auto& art = *interstitialGraphic;
    art.setScaleX(u);
    art.setScaleY(u);
    // The art's design x OFFSCREEN_LEFT at the screen's left edge, or, in a
    // window wider than the screens lay out on, the art over the frame.
    art.setX(std::max(-gameObj->OFFSCREEN_LEFT * u, gameObj->appLeftOffset));
    art.setY(0);

    auto bg = part("bg");
    auto ad = part("ad");
    auto getit = part("getit");
    auto clock = part("clock");
    auto close = part("close_btn");
    // The background lives in the scaled art's coordinates, so the art's offset is undone and
    // divided by u. With u = 2 and the art at x = -60, bg gets x = 30 and lands at -60 + 30 * 2 =
    // 0, the screen's left edge.
    bg->setX(-art.x() / u);
    bg->setWidth(gameObj->screenWidth / u);
    bg->setHeight(gameObj->screenHeight / u);

    // Goes back to the stored positions because the shift below is added on every call; without
    // this, two layouts with a shift of 20 would leave the clock 40 too low.
    ad->setY(rest.ad);
    clock->setY(rest.clock);
    close->setY(rest.close);
    // Puts getit halfway down the space left under the ad, or directly under it when nothing is
    // left. With bg 640, ad 400 at y = 0 and getit 101 high, 139 is free and getit goes to 400 +
    // 69 = 469.
    const double free = std::max(0.0, bg->height() - ad->height() - getit->height());
    getit->setY(ad->y() + ad->height() + std::floor(free / 2));

    double shift = gameObj->screenPaddingTop;
    if (withBanner) shift += gameObj->adAreaHeight;
    for (const auto& moved : {ad, getit, clock, close}) moved->setY(moved->y() + shift);

    // The shift can push getit off the bottom, so it is held above the bottom padding. Continuing
    // the example with bg at y = 0, a shift of 70 gives 539, but the limit is 640 - 101 - 10 = 529
    // for a padding of 10.
    const double lowest = bg->y() + bg->height() - getit->height() - gameObj->screenPaddingBottom;
    if (getit->y() > lowest) getit->setY(lowest);
}

// Adds or removes the same handlers depending on the flag, so both directions stay in step.
// Missing parts are skipped.
void DefaultAds::listenToInterstitial(bool on) {
    auto ad = part("ad");
    auto getit = part("getit");
    auto close = part("close_btn");
    for (const auto& target : {ad, getit}) {
        if (!target) continue;
        target->setEventListener(on, PointerEvent::POINTER_DOWN, this, &DefaultAds::clickInterstitialAd);
    }
    if (!close) return;
    close->setEventListener(on, PointerEvent::POINTER_DOWN, this, &DefaultAds::clickCloseInterstitial);
}

void DefaultAds::showInterstitialCloseButton() {
    // The timer has fired, so its id is forgotten first and a later stop does not use a spent id.
    interstitialTimer = 0;
    if (!interstitialGraphic) return;
    if (auto close = part("close_btn")) {
        close->setVisible(true);
        close->setMouseEnabled(true);
    }
    if (auto clock = part("clock")) clock->setVisible(false);
}

// A press on the ad or on getit also ends the interstitial, whether or not the link could be
// opened, since openLink swallows the error. The finish event goes out before the new banner is
// requested.
void DefaultAds::clickInterstitialAd(runtime::events::Event&) {
    if (!gameObj) return;
    if (gameObj->soundManager) gameObj->soundManager->playBigButtonClick();
    openLink(interstitialURL);
    if (gameObj->apiHelper) gameObj->apiHelper->broadcastEvent(INTERSTITIAL_FINISH);
    removeInterstitialAd(true);
}

void DefaultAds::clickCloseInterstitial(runtime::events::Event&) {
    if (!gameObj) return;
    // The close button answers only once it is shown.
    auto close = part("close_btn");
    if (!close || !close->visible()) return;
    if (gameObj->soundManager) gameObj->soundManager->playBigButtonClick();
    if (gameObj->apiHelper) gameObj->apiHelper->broadcastEvent(INTERSTITIAL_FINISH);
    removeInterstitialAd(true);
}

void DefaultAds::stopInterstitialTimer() {
    if (interstitialTimer && gameObj) gameObj->stopTimer(interstitialTimer);
    // Clearing the id makes a second stop do nothing.
    interstitialTimer = 0;
}

// Copes with an interstitial that is half built or already gone, as the failure path may call it
// before the container exists. The handlers come off before the graphic is released because they
// are found through it.
void DefaultAds::removeInterstitialAd(bool withBanner) {
    stopInterstitialTimer();
    if (interstitialGraphic) listenToInterstitial(false);
    if (interstitialGraphic && interstitialGraphic->parent()) {
        interstitialGraphic->parent()->removeChild(interstitialGraphic.get());
    }
    if (interstitial && interstitial->parent()) interstitial->parent()->removeChild(interstitial.get());
    interstitialGraphic.reset();
    interstitial.reset();
    if (withBanner && gameObj && gameObj->apiHelper) {
        try {
            // Goes through the facade rather than this class's own banner methods, and removes
            // first so that the new banner replaces one shown in the meantime.
            gameObj->apiHelper->removeBannerAd();
            gameObj->apiHelper->showBannerAd();
        } catch (const std::exception&) {
            // The interstitial is gone either way.
        }
    }
}

// Runs for dimension events on the bus whoever sent them, and matters only while an interstitial
// is open. The true adds the ad area's height to the shift.
void DefaultAds::onAdDimensions(events::AdDimensionEvent&) {
    if (!interstitialGraphic) return;
    try {
        alignInterstitialAd(true);
    } catch (const std::exception&) {
        Tracer::error("Error realigning interstitial for dealing with a banner...");
    }
}

}  // namespace customerGame::utils
