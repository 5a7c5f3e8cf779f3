#include "customerGame/utils/AppPromoLoader.h"

#include <exception>
#include <utility>

#include "customerGame/core/GameModule.h"
#include "customerGame/managers/SoundManager.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/loop/DebugConsole.h"
#include "wendmoor/api/utils/ClipUtility.h"

using runtime::events::PointerEvent;
using runtime::loop::DebugConsole;
using wendmoor::api::utils::ClipUtility;

namespace customerGame::utils {

namespace {
const std::string LOG_TAG = "[AppPromoLoader]";
const std::string PRESS_SOUND = "buttonclick.wav";
}  // namespace

AppPromoLoader::AppPromoLoader(APIHelper* apiHelper, std::string gameSKU, std::string platform)
    : apiHelper(apiHelper), gameSKU(std::move(gameSKU)), platform(std::move(platform)) {}

// The buttons may stay on a screen that outlives the loader; their press
// handlers must not.
AppPromoLoader::~AppPromoLoader() {
    for (int n = 1; n <= 3; ++n) listenForPress(n, false);
}

void AppPromoLoader::setPromoFailsafeMode(const std::string& mode) {
    failsafeMode = (mode == "tablet" || mode == "phone") ? mode : "none";
}

void AppPromoLoader::setDefaultPromoURL(int n, const std::string& link) {
    if (isSlot(n)) slot(n).defaultURL = link;
}

// Each place settles as soon as it is asked for, the way a failed fetch
// settles; a pass after the first asks for place 1 only and changes nothing.
void AppPromoLoader::loadPromoButtonImages() {
    loadingWhichPromo = 1;
    createDefaultPromoButton(loadingWhichPromo);
    loadNextPromoImage();
}

void AppPromoLoader::loadNextPromoImage() {
    log("Load Next Image");
    if (allIconsLoaded) return;
    if (loadingWhichPromo < 3) {
        ++loadingWhichPromo;
        createDefaultPromoButton(loadingWhichPromo);
        loadNextPromoImage();
        return;
    }
    log("Promos Finished Loading");
    allIconsLoaded = true;
}

void AppPromoLoader::createDefaultPromoButton(int n) {
    log("Create Default Promo:" + std::to_string(n));
    Slot& place = slot(n);
    if (place.clip) return;
    const std::string art = failsafeMode == "phone" ? "splash_failsafe_phone_promo" : "splash_failsafe_tablet_promo";
    place.clip = ClipUtility::getNewMovieClip(art + std::to_string(n));
    place.clip->setName(art + std::to_string(n));
    place.url = place.defaultURL;
    if (!place.url.empty()) {
        listenForPress(n, true);
    } else {
        logError("Can't set link " + std::to_string(n) + ": default URL " + std::to_string(n) + " = " +
                 place.defaultURL);
    }
}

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

void AppPromoLoader::clickPromoOne(runtime::events::Event&) { clickPromo(1); }
void AppPromoLoader::clickPromoTwo(runtime::events::Event&) { clickPromo(2); }
void AppPromoLoader::clickPromoThree(runtime::events::Event&) { clickPromo(3); }

void AppPromoLoader::clickPromo(int n) {
    log("Click Promo " + std::to_string(n));
    auto* game = apiHelper ? apiHelper->gameObj : nullptr;
    try {
        if (game && game->soundManager) game->soundManager->playSound(PRESS_SOUND);
    } catch (const std::exception& e) {
        logError(std::string("Error with sound: ") + e.what());
    }
    if (apiHelper) apiHelper->showAppStoreProduct(slot(n).url);
}

void AppPromoLoader::listenForPress(int n, bool on) {
    const auto& button = slot(n).clip;
    if (!button) return;
    using Handler = void (AppPromoLoader::*)(runtime::events::Event&);
    static constexpr Handler handlers[3] = {&AppPromoLoader::clickPromoOne, &AppPromoLoader::clickPromoTwo,
                                            &AppPromoLoader::clickPromoThree};
    const Handler handler = handlers[n - 1];
    if (on) {
        button->addEventListener(PointerEvent::POINTER_DOWN, this, handler);
    } else {
        button->removeEventListener(PointerEvent::POINTER_DOWN, this, handler);
    }
}

void AppPromoLoader::log(const std::string& text) {
    DebugConsole::write(std::to_string(DebugConsole::runningMilliseconds()) + " " + LOG_TAG + " " + text);
}

void AppPromoLoader::logError(const std::string& text) {
    DebugConsole::write(std::to_string(DebugConsole::runningMilliseconds()) + " " + LOG_TAG + " [ERROR] " + text);
}

}  // namespace customerGame::utils
