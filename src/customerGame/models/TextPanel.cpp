#include "customerGame/models/TextPanel.h"

#include <algorithm>
#include <exception>

#include "customerGame/managers/SoundManager.h"
#include "customerGame/screens/TextInputScreen.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/TextField.h"
#include "customerGame/events/ChangeSceneEvent.h"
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

TextPanel::TextPanel(core::GameModule* gameObj, const std::shared_ptr<Container>& container, double x, double y,
                     bool isShortText, bool isTrovecard)
    : gameObj(gameObj), container(container), isShortText(isShortText), isTrovecard(isTrovecard) {
    clip = ClipUtility::getNewMovieClip(isShortText ? "short_text_panel" : "text_panel");
    clip->setX(x);
    clip->setY(y);
    if (container) container->addChild(clip);
    if (auto box = textbox()) box->addEventListener(PointerEvent::POINTER_DOWN, this, &TextPanel::onTextboxPress);
    if (auto field = textField()) {
        textSize = field->defaultTextFormat().size;
        textTop = field->y();
        textHeight = field->fieldHeight();
    }
}

// The panel's box shows the text whole: a one-line text shrinks to the box's
// width; a longer one shrinks to the box's lines down to a size that stays
// readable, and past that shows its start followed by "..." (the whole text
// is still `useText`, which the entry opens with). Either way it stands in
// the middle of the box.
void TextPanel::showText() {
    auto field = textField();
    if (!field) return;
    constexpr double READABLE_SIZE = 11;
    field->setHeight(textHeight);
    if (isShortText) {
        StringUtility::resetTextSize(*field, textSize, textTop);
        StringUtility::resizeTextToFit(*field, useText, 5, "center");
        return;
    }
    field->setY(textTop);
    StringUtility::fitTextToBox(*field, useText, textSize, READABLE_SIZE);
    const double shown = std::min(textHeight, field->textHeight() + 2 * TextField::GUTTER);
    field->setHeight(shown);
    field->setY(textTop + (textHeight - shown) / 2);
}

TextPanel::~TextPanel() { destroy(); }

std::shared_ptr<Clip> TextPanel::textbox() const {
    return clip ? std::dynamic_pointer_cast<Clip>(clip->getChildByName("textbox")) : nullptr;
}

std::shared_ptr<TextField> TextPanel::textField() const {
    auto box = textbox();
    return box ? std::dynamic_pointer_cast<TextField>(box->getChildByName("bubble_txt")) : nullptr;
}

void TextPanel::showPanel(const std::string& text, bool openNow) {
    if (!clip) return;
    clip->setVisible(true);
    useText = text;
    showText();
    if (openNow) openTextInput();
}

void TextPanel::onTextboxPress(Event&) { openTextInput(); }

void TextPanel::openTextInput() {
    if (!gameObj || inputScreen) return;
    const auto keepAlive = weak_from_this().lock();
    if (gameObj->soundManager) gameObj->soundManager->playButtonClick();
    if (gameObj->apiHelper) gameObj->apiHelper->broadcastEvent(OPENED_TEXT_INPUT);
    if (!gameObj) return;  // a listener tore the menu down
    isEditingText = true;
    inputScreen = std::make_shared<screens::TextInputScreen>(
        gameObj, useText, [this](const std::string& text) { onTextInputClosed(text); }, !isShortText, isTrovecard);
}

void TextPanel::onTextInputClosed(const std::string& text) {
    const auto keepAlive = weak_from_this().lock();
    Tracer::log("Close Text Input");
    useText = text;
    showText();
    if (gameObj && gameObj->apiHelper) {
        events::ChangeSceneEvent changed(events::ChangeSceneEvent::CHANGE_TEXT, useText, true);
        gameObj->apiHelper->dispatchEvent(changed);
    }
    try {
        if (inputScreen) inputScreen->destroy();
    } catch (const std::exception&) {
        // The text has been taken; a screen that fails to go away is dropped all the same.
    }
    inputScreen.reset();
    if (!gameObj) return;  // a listener destroyed the panel
    if (closeTimer) gameObj->stopTimer(closeTimer);
    closeTimer = gameObj->startTimer(CLOSE_DELAY_MS, [this] {
        isEditingText = false;
        closeTimer = 0;
    });
    if (!closeTimer) isEditingText = false;  // no loop to wait on
}

void TextPanel::destroy() {
    if (gameObj && closeTimer) gameObj->stopTimer(closeTimer);
    closeTimer = 0;
    if (inputScreen) {
        inputScreen->destroy();
        inputScreen.reset();
    }
    if (auto box = textbox()) box->removeEventListener(PointerEvent::POINTER_DOWN, this, &TextPanel::onTextboxPress);
    if (clip) {
        if (clip->parent()) clip->parent()->removeChild(clip.get());
        clip.reset();
    }
    container.reset();
    gameObj = nullptr;
}

}  // namespace customerGame::models
