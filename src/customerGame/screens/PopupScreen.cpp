#include "customerGame/screens/PopupScreen.h"

#include <utility>

#include "customerGame/core/GameModule.h"
#include "customerGame/managers/SoundManager.h"
#include "customerGame/screens/ScreenSetUp.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/TextField.h"
#include "runtime/events/PointerEvent.h"
#include "wendmoor/api/utils/ClipUtility.h"

using runtime::display::Clip;
using runtime::display::TextField;
using runtime::events::Event;
using runtime::events::PointerEvent;
using wendmoor::api::utils::ClipUtility;

namespace customerGame::screens {

PopupScreen::PopupScreen(core::GameModule* gameObj, std::string message, Callback confirmFunction,
                         Callback cancelFunction, bool useTall, bool showAdsPolicy)
    : gameObj(gameObj),
      message(std::move(message)),
      useTall(useTall),
      showAdsPolicy(showAdsPolicy),
      confirmFunction(std::move(confirmFunction)),
      cancelFunction(std::move(cancelFunction)) {
    setUpOrRelease(*this, [this] { setupScreen(); });
}

// The game module destroys its screens through destroy(); a screen dropped
// without it (the module itself going away) only takes its art down, since
// the module's services may already be gone.
PopupScreen::~PopupScreen() {
    if (clip && clip->parent()) clip->parent()->removeChild(clip.get());
}

std::shared_ptr<Clip> PopupScreen::button(const char* name) const {
    if (!clip) return nullptr;
    auto inside = std::dynamic_pointer_cast<Clip>(clip->getChildByName("inside"));
    return inside ? std::dynamic_pointer_cast<Clip>(inside->getChildByName(name)) : nullptr;
}

void PopupScreen::setupScreen() {
    const char* symbol = showAdsPolicy ? "popupScreenAdsMC" : useTall ? "popupScreenTallMC" : "popupScreenMC";
    clip = ClipUtility::getNewMovieClip(symbol);
    if (gameObj && gameObj->gameOverlay) gameObj->gameOverlay->addChild(clip);

    if (!showAdsPolicy) {
        auto inside = std::dynamic_pointer_cast<Clip>(clip->getChildByName("inside"));
        auto field = inside ? std::dynamic_pointer_cast<TextField>(inside->getChildByName("message_txt")) : nullptr;
        if (field) {
            field->setText(message);
            // A short text sits in the middle of its field; a long one keeps
            // the field where it is.
            const double textHeight = field->textHeight();
            if (textHeight < field->fieldHeight()) field->setY(field->y() + (field->fieldHeight() - textHeight) / 2);
        }
    }

    if (auto yes = button("yes_btn")) yes->addEventListener(PointerEvent::POINTER_DOWN, this, &PopupScreen::clickConfirm);
    if (auto no = button("no_btn")) no->addEventListener(PointerEvent::POINTER_DOWN, this, &PopupScreen::clickCancel);
}

void PopupScreen::clickConfirm(Event&) { answer(confirmFunction); }
void PopupScreen::clickCancel(Event&) { answer(cancelFunction); }

void PopupScreen::answer(Callback& which) {
    if (!gameObj) return;
    auto keepAlive = weak_from_this().lock();
    if (gameObj->soundManager) gameObj->soundManager->playButtonClick();
    if (which) {
        // Taken out before it runs, so that it runs at most once.
        Callback run = std::move(which);
        which = nullptr;
        run();
    }
    // A callback that opened another popup has destroyed this one already.
    if (gameObj) gameObj->removePopupScreen();
}

void PopupScreen::destroy() {
    if (auto yes = button("yes_btn")) yes->removeEventListener(PointerEvent::POINTER_DOWN, this, &PopupScreen::clickConfirm);
    if (auto no = button("no_btn")) no->removeEventListener(PointerEvent::POINTER_DOWN, this, &PopupScreen::clickCancel);
    if (clip && clip->parent()) clip->parent()->removeChild(clip.get());
    clip.reset();
    confirmFunction = nullptr;
    cancelFunction = nullptr;
    gameObj = nullptr;
}

}  // namespace customerGame::screens
