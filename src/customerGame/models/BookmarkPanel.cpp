/*
 * Wires the buttons of one clip to press handlers and turns the answers into events sent through
 * the game's apiHelper. Construction builds the clip and attaches the listeners; a press then runs
 * a click method, which plays a sound and calls send, except that the trash first waits for the
 * popup's yes. Nulling gameObj in destroy marks the panel as finished: from then on the click
 * methods and send return early.
 */
#include "customerGame/models/BookmarkPanel.h"

#include <utility>

#include "customerGame/core/GameModule.h"
#include "customerGame/events/BookmarkEvent.h"
#include "customerGame/managers/SoundManager.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/events/PointerEvent.h"
#include "wendmoor/api/utils/ClipUtility.h"

using runtime::events::PointerEvent;

namespace customerGame::models {

namespace {

// Without the trash the two buttons share the panel's width.
constexpr double kBackAloneX = 75;
constexpr double kConfirmAloneX = 186;

}  // namespace

BookmarkPanel::BookmarkPanel(core::GameModule* gameObj, std::shared_ptr<runtime::display::Container> container,
                             double x, double y, std::string bookmarkID, bool allowDelete)
    : gameObj(gameObj), container(std::move(container)), bookmarkID(std::move(bookmarkID)), allowDelete(allowDelete) {
    // No shared pointer owns the object yet during construction, so weak_from_this would give
    // nothing here; setupPanel only hands this to the listeners.
    setupPanel(x, y);
}

BookmarkPanel::~BookmarkPanel() { destroy(); }

std::shared_ptr<runtime::display::Clip> BookmarkPanel::button(const char* name) const {
    // Null once the clip is gone, or when the child is missing or not a Clip, so every caller
    // tests the result.
    return clip ? std::dynamic_pointer_cast<runtime::display::Clip>(clip->getChildByName(name)) : nullptr;
}

void BookmarkPanel::setupPanel(double x, double y) {
    clip = wendmoor::api::utils::ClipUtility::getNewMovieClip("bookmark_panel");
    clip->setX(x);
    clip->setY(y);
    if (container) container->addChild(clip);
    if (auto b = button("confirm_btn")) b->addEventListener(PointerEvent::POINTER_DOWN, this, &BookmarkPanel::onConfirmPress);
    if (auto b = button("back_btn")) b->addEventListener(PointerEvent::POINTER_DOWN, this, &BookmarkPanel::onBackPress);
    if (auto b = button("trash_btn")) {
        if (allowDelete) {
            b->addEventListener(PointerEvent::POINTER_DOWN, this, &BookmarkPanel::onTrashPress);
        } else {
            b->setVisible(false);
            b->setMouseEnabled(false);
            b->setMouseChildren(false);
            if (auto back = button("back_btn")) back->setX(kBackAloneX);
            if (auto confirm = button("confirm_btn")) confirm->setX(kConfirmAloneX);
        }
    }
}

void BookmarkPanel::hidePanel() {
    if (clip) clip->setVisible(false);
}

void BookmarkPanel::showPanel(const std::string&) {
    if (clip) clip->setVisible(true);
}

void BookmarkPanel::send(const std::string& type) {
    if (!gameObj || !gameObj->apiHelper) return;
    events::BookmarkEvent event(type, bookmarkID, true);
    gameObj->apiHelper->dispatchEvent(event);
}

void BookmarkPanel::clickConfirm(runtime::events::Event*) {
    if (!gameObj) return;
    // A listener may drop the owner's last reference while the event is being sent; this local one
    // puts off destruction until the method returns. It is null if no shared pointer owns the
    // panel.
    const auto keepAlive = weak_from_this().lock();
    if (gameObj->soundManager) gameObj->soundManager->playButtonClick();
    send(events::BookmarkEvent::CONFIRM_BOOKMARK);
}

void BookmarkPanel::clickBack(runtime::events::Event*) {
    if (!gameObj) return;
    const auto keepAlive = weak_from_this().lock();
    if (gameObj->soundManager) gameObj->soundManager->playButtonClick();
    send(events::BookmarkEvent::CANCEL_BOOKMARK);
}

void BookmarkPanel::clickTrash(runtime::events::Event*) {
    // allowDelete is tested here too because the method is public and can be called without a
    // press on the hidden button.
    if (!gameObj || !allowDelete) return;
    if (gameObj->soundManager) gameObj->soundManager->playCachedSound("talkbubble.wav");
    // The popup may outlive the panel: its yes only reaches a panel that still exists.
    std::weak_ptr<BookmarkPanel> weak = weak_from_this();
    gameObj->showPopupScreen("Delete this saved outfit?", [weak] {
        if (auto panel = weak.lock()) panel->confirmTrash();
    });
}

void BookmarkPanel::confirmTrash() {
    if (!allowDelete) return;
    const auto keepAlive = weak_from_this().lock();
    send(events::BookmarkEvent::DELETE_BOOKMARK);
}

// Can run twice, once by the owner and again from the destructor: after clip is reset, button
// finds nothing and the rest has no effect. The listeners must go before the reset, since the
// buttons are looked up through clip.
void BookmarkPanel::destroy() {
    if (auto b = button("confirm_btn")) b->removeEventListener(PointerEvent::POINTER_DOWN, this, &BookmarkPanel::onConfirmPress);
    if (auto b = button("back_btn")) b->removeEventListener(PointerEvent::POINTER_DOWN, this, &BookmarkPanel::onBackPress);
    if (auto b = button("trash_btn")) b->removeEventListener(PointerEvent::POINTER_DOWN, this, &BookmarkPanel::onTrashPress);
    if (clip) {
        if (clip->parent()) clip->parent()->removeChild(clip.get());
        clip.reset();
    }
    container.reset();
    gameObj = nullptr;
}

}  // namespace customerGame::models
