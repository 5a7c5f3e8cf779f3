/*
 * Shows a name, lets a text entry change it and turns a tap on save into a delayed notice. Control
 * comes in through taps and the saveFailed notice and leaves as notices on the apiHelper bus,
 * whose listeners may destroy the panel in the middle of a call. For that reason gameObj doubles
 * as the sign of life: destroy() clears it, and openTextInput tests it again after its notice.
 */
#include "customerGame/models/FinishPanel.h"

#include <algorithm>

#include "customerGame/managers/SoundManager.h"
#include "customerGame/screens/TextInputScreen.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/TextField.h"
#include "customerGame/events/ChangeNameEvent.h"
#include "runtime/events/PointerEvent.h"
#include "wendmoor/api/utils/ClipUtility.h"
#include "wendmoor/api/utils/StringUtility.h"
#include "wendmoor/api/utils/Tracer.h"

using runtime::display::Clip;
using runtime::display::Container;
using runtime::display::TextField;
using runtime::events::Event;
using runtime::events::PointerEvent;
using wendmoor::api::utils::ClipUtility;
using wendmoor::api::utils::StringUtility;
using wendmoor::api::utils::Tracer;

namespace customerGame::models {

FinishPanel::FinishPanel(core::GameModule* gameObj, const std::shared_ptr<Container>& container, double x, double y,
                         bool isTrovecard)
    : gameObj(gameObj), container(container), isTrovecard(isTrovecard) {
    clip = ClipUtility::getNewMovieClip("finish_panel");
    clip->setX(x);
    clip->setY(y);
    if (container) container->addChild(clip);
    if (auto save = child("save_btn")) save->addEventListener(PointerEvent::POINTER_DOWN, this, &FinishPanel::onSavePress);
    if (auto box = child("textbox")) box->addEventListener(PointerEvent::POINTER_DOWN, this, &FinishPanel::onTextboxPress);
    if (gameObj && gameObj->apiHelper) gameObj->apiHelper->addEventListener(SAVE_FAILED, this, &FinishPanel::onSaveFailed);
}

FinishPanel::~FinishPanel() { destroy(); }

std::shared_ptr<Clip> FinishPanel::child(const char* name) const {
    return clip ? std::dynamic_pointer_cast<Clip>(clip->getChildByName(name)) : nullptr;
}

std::shared_ptr<TextField> FinishPanel::nameField() const {
    auto box = child("textbox");
    return box ? std::dynamic_pointer_cast<TextField>(box->getChildByName("name_txt")) : nullptr;
}

void FinishPanel::showPanel(const std::string& name, bool openNow) {
    if (!clip) return;
    // The lock keeps the panel in memory if a listener of the notice drops the last owner;
    // openTextInput then sees the cleared gameObj and returns.
    const auto keepAlive = weak_from_this().lock();
    clip->setVisible(true);
    useName = name.empty() ? NO_NAME : name;
    showName();
    if (gameObj && gameObj->apiHelper) gameObj->apiHelper->broadcastEvent(SHOW_FINISH_PANEL);
    if (openNow) openTextInput();
}

void FinishPanel::hidePanel() {
    if (clip) clip->setVisible(false);
}

void FinishPanel::showName() {
    auto field = nameField();
    if (!field) return;
    // The size is put back first, so that a short name after a long one isn't fitted from the size
    // the long one left.
    StringUtility::resetTextSize(*field, 18, 5);
    StringUtility::resizeTextToFit(*field, useName);
}

void FinishPanel::onTextboxPress(Event&) { openTextInput(); }

void FinishPanel::openTextInput() {
    // An entry already open blocks a second one; onTextInputClosed resets inputScreen and so
    // allows the next.
    if (!gameObj || inputScreen) return;
    const auto keepAlive = weak_from_this().lock();
    if (gameObj->soundManager) gameObj->soundManager->playButtonClick();
    if (gameObj->apiHelper) gameObj->apiHelper->broadcastEvent(OPENED_TEXT_INPUT);
    if (!gameObj) return;  // a listener tore the menu down
    inputScreen = std::make_shared<screens::TextInputScreen>(
        gameObj, useName, [this](const std::string& text) { onTextInputClosed(text); }, false, isTrovecard);
}

void FinishPanel::onTextInputClosed(const std::string& text) {
    const auto keepAlive = weak_from_this().lock();
    Tracer::log("Close Text Input");
    // all_of is true for an empty string too, so both "" and three spaces keep the old useName,
    // while " Bo " is taken with its spaces.
    const bool blank = std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
    useName = blank ? useName : text;
    showName();
    if (gameObj && gameObj->apiHelper) {
        events::ChangeNameEvent changed(events::ChangeNameEvent::CHANGE_NAME, useName, true);
        gameObj->apiHelper->dispatchEvent(changed);
    }
    // If a listener destroyed the panel, destroy() has already closed and cleared the entry, and
    // this test skips it.
    if (inputScreen) inputScreen->destroy();
    inputScreen.reset();
}

void FinishPanel::onSavePress(Event&) {
    // A nonzero delayTimer means a save is on its way, so a second tap within the delay sends no
    // second notice.
    if (!gameObj || delayTimer) return;
    Tracer::log("CLICK FINISH");
    if (gameObj->soundManager) gameObj->soundManager->playButtonClick();
    if (auto save = child("save_btn")) save->setVisible(false);
    if (auto box = child("textbox")) box->setVisible(false);
    delayTimer = gameObj->startTimer(DELAY_MS, [this] {
        // Cleared before the notice, so that destroy() called by a listener doesn't stop the timer
        // whose callback is running, and a new tap after a failed save is accepted.
        delayTimer = 0;
        if (gameObj && gameObj->apiHelper) gameObj->apiHelper->broadcastEvent(CLICKED_FINISH);
    });
}

void FinishPanel::onSaveFailed(Event&) {
    if (auto save = child("save_btn")) save->setVisible(true);
    if (auto box = child("textbox")) box->setVisible(true);
}

// Uses gameObj and clip before letting them go: the bus and the timer need the first, and child()
// finds nothing once the second is reset. A repeated call, as from the destructor, finds both null
// and has nothing left to do.
void FinishPanel::destroy() {
    if (gameObj && gameObj->apiHelper) gameObj->apiHelper->removeEventListener(SAVE_FAILED, this, &FinishPanel::onSaveFailed);
    if (gameObj && delayTimer) gameObj->stopTimer(delayTimer);
    delayTimer = 0;
    if (inputScreen) {
        inputScreen->destroy();
        inputScreen.reset();
    }
    if (auto box = child("textbox")) box->removeEventListener(PointerEvent::POINTER_DOWN, this, &FinishPanel::onTextboxPress);
    if (auto save = child("save_btn")) save->removeEventListener(PointerEvent::POINTER_DOWN, this, &FinishPanel::onSavePress);
    if (clip) {
        if (clip->parent()) clip->parent()->removeChild(clip.get());
        clip.reset();
    }
    container.reset();
    gameObj = nullptr;
}

}  // namespace customerGame::models
