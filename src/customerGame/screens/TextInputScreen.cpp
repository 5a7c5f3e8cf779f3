/*
 * Lets the user edit one piece of text in a platform text field laid over an art clip, then hands
 * the result to a callback. Setup picks the art, character set and length limit from the two
 * flags, and places the field where the clip's marker lies. Editing ends with a press outside the
 * field or, for single-line text, with Enter after a short delay; both paths meet in
 * clickScreen(), which plains the punctuation before calling back. destroy() stops the timers and
 * detaches everything, and the destructor runs it as well.
 */
#include "customerGame/screens/TextInputScreen.h"

#include <cmath>
#include <exception>
#include <utility>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/GameData.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/platform/Fonts.h"
#include "runtime/platform/TextEntry.h"
#include "runtime/platform/TextEntryKeyEvent.h"
#include "runtime/platform/TextEntryModel.h"
#include "wendmoor/api/utils/ClipUtility.h"
#include "wendmoor/api/utils/Tracer.h"

using runtime::display::Clip;
using runtime::display::Stage;
using runtime::display::TextField;
using runtime::events::Event;
using runtime::events::PointerEvent;
using runtime::platform::Fonts;
using runtime::platform::TextEntry;
using runtime::platform::TextEntryKeyEvent;
using runtime::platform::TextEntryModel;
using wendmoor::api::utils::ClipUtility;
using wendmoor::api::utils::Tracer;

namespace customerGame::screens {

namespace {

const std::string SCREEN_RESIZED = "screenResized";

// Both ends are included: 0xC0 to 0xC5 gives six characters.
std::string range(char32_t first, char32_t last) {
    std::u32string chars;
    for (char32_t c = first; c <= last; ++c) chars += c;
    return TextEntryModel::encode(chars);
}

// The accented letters come in several ranges to leave out code points between them, such as the
// multiplication sign 0xD7 and the division sign 0xF7.
std::string singleLineSet() {
    return range(U'0', U'9') + range(U'A', U'Z') + range(U'a', U'z') + " " +
           TextEntryModel::encode(U"\u2018\u2019") + "'-" +
           range(0xC0, 0xC5) + range(0xC7, 0xCF) + range(0xD1, 0xD6) + range(0xD8, 0xDC) +
           range(0xE0, 0xE5) + range(0xE7, 0xEF) + range(0xF1, 0xF6) + range(0xF8, 0xFC) + ".:&/!?#";
}

// Everything a single line accepts, plus more punctuation and the codes 0x0A to 0x0D, which
// include line feed and carriage return.
std::string multiLineSet() {
    return singleLineSet() + "," + TextEntryModel::encode(U"\u00A1\u00BF") + "%$()@" +
           TextEntryModel::encode(U"\u00A2\u00B0") + "\"" + TextEntryModel::encode(U"\u201C\u201D") +
           range(0x0A, 0x0D);
}

// The search resumes after the inserted text, so a replacement that contains the searched string
// is not replaced again. The searched string must not be empty, or the loop would not end.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

const std::string TextInputScreen::SINGLE_LINE_CHARACTERS = singleLineSet();
const std::string TextInputScreen::MULTI_LINE_CHARACTERS = multiLineSet();

TextInputScreen::TextInputScreen(core::GameModule* gameObj, std::string useText, CloseFunction closeFunction,
                                 bool multiline, bool isTrovecard)
    : gameObj(gameObj),
      useText(std::move(useText)),
      multiline(multiline),
      isTrovecard(isTrovecard),
      closeFunction(std::move(closeFunction)) {
    setupScreen();
}

TextInputScreen::~TextInputScreen() { destroy(); }

// Tries the family's possible names in order; if none is installed, the first is returned anyway.
std::string TextInputScreen::chooseFontFamily() const {
    for (const char* family : {"Bramblyn Regular", "Bramblyn", "Bramblyn-Regular"}) {
        if (Fonts::hasFamily(family)) return family;
    }
    return "Bramblyn Regular";
}

// Multi-line limits are constants, while single-line limits come from the game data, with 36 or 24
// as the fallback when there is none.
int TextInputScreen::maxChars() const {
    if (multiline) return isTrovecard ? TROVECARD_TEXT_MAX_LENGTH : BUBBLE_TEXT_MAX_LENGTH;
    const data::GameData* catalogue = gameObj ? gameObj->gameData.get() : nullptr;
    if (isTrovecard) return static_cast<int>(catalogue ? catalogue->trovecardSubtitleMaxLength : 36);
    return static_cast<int>(catalogue ? catalogue->sceneTitleMaxLength : 24);
}

void TextInputScreen::setupScreen() {
    // The multiline flag wins: a multi-line trovecard text uses the bubble art, though maxChars()
    // still gives it the trovecard limit.
    const char* symbol = multiline ? "bubbleInputScreenMC" : isTrovecard ? "trovecardInputScreenMC" : "textInputScreenMC";
    clip = ClipUtility::getNewMovieClip(symbol);
    clip->addEventListener(PointerEvent::POINTER_DOWN, this, &TextInputScreen::onPress);
    if (gameObj && gameObj->gameOverlay) gameObj->gameOverlay->addChild(clip);

    // The marker only supplies position and size for placeField(), so it is hidden and takes no
    // presses.
    if (auto marker = clip->getChildByName("name_txt")) {
        marker->setVisible(false);
        marker->setMouseEnabled(false);
    }

    stageText = std::make_shared<TextEntry>(multiline);
    stageText->setFontFamily(chooseFontFamily());
    std::shared_ptr<Stage> stage;
    if (gameObj && gameObj->stage()) stage = std::dynamic_pointer_cast<Stage>(gameObj->stage()->sharedFromThis());
    stageText->setStage(stage);
    stageText->setMaxChars(maxChars());
    if (multiline) {
        stageText->setRestrict(MULTI_LINE_CHARACTERS);
        stageText->setTextAlign(TextEntry::Align::CENTER);
        stageText->setAutoCapitalize(TextEntry::AutoCapitalize::SENTENCE);
        stageText->setAutoCorrect(true);
    } else {
        stageText->setRestrict(SINGLE_LINE_CHARACTERS);
        stageText->setTextAlign(TextEntry::Align::LEFT);
        stageText->setAutoCapitalize(TextEntry::AutoCapitalize::WORD);
        stageText->setAutoCorrect(false);
    }
    stageText->addEventListener(TextEntryKeyEvent::KEY_UP, this, &TextInputScreen::onKeyListener);
    stageText->setText(useText);
    placeField();
    if (gameObj && gameObj->apiHelper) {
        gameObj->apiHelper->addEventListener(SCREEN_RESIZED, this, &TextInputScreen::onScreenResized);
    }
    // Counted in decoded characters, not bytes: "José" gives 4, though it takes 5 bytes in UTF-8.
    // Equal start and end put the caret after the text with nothing selected.
    const int end = static_cast<int>(TextEntryModel::decode(useText).size());
    stageText->selectRange(end, end);
    stageText->assignFocus();

    // Asked once more a moment later: a field that has just been shown may
    // not take the keyboard on its first request.
    if (gameObj) focusTimer = gameObj->startTimer(FOCUS_DELAY_MS, [this] { focusTimerComplete(); });
}

// The field goes where the clip's name_txt lies on the stage, in pixels, at
// the screen's pixels per design unit; again after every resize.
void TextInputScreen::placeField() {
    if (!stageText || !clip) return;
    auto marker = std::dynamic_pointer_cast<TextField>(clip->getChildByName("name_txt"));
    runtime::geom::Rectangle viewPort;
    if (marker) {
        // Both corners are converted, so the clip's scale reaches the size too. With the clip at
        // the origin and scale 2, a marker at (10, 20) sized 100 by 30 gives corners (20, 40) and
        // (220, 100), so a 200 by 60 field.
        const auto topLeft = clip->localToGlobal({marker->x(), marker->y()});
        const auto bottomRight =
            clip->localToGlobal({marker->x() + marker->fieldWidth(), marker->y() + marker->fieldHeight()});
        viewPort = {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    }
    // The font is 18 design units high, rounded to whole pixels: a scale of 1.5 gives 27, and 1.3
    // gives 23.
    stageText->setFontSize(std::round(18 * (gameObj ? gameObj->upscaleAmount : 1)));
    stageText->setViewPort(viewPort);
}

void TextInputScreen::onScreenResized(Event&) { placeField(); }

void TextInputScreen::focusTimerComplete() {
    Tracer::log("FOCUS");
    try {
        if (stageText) stageText->assignFocus();
    } catch (const std::exception&) {
        // A field that will not take the focus keeps the first request's state.
    }
    // Zero means no timer is pending, so destroy() will not try to stop one that has already
    // fired.
    focusTimer = 0;
}

void TextInputScreen::onKeyListener(TextEntryKeyEvent& event) {
    // In multi-line text Enter belongs to the text, so only a press outside the field closes it.
    if (multiline || event.keyCode() != ENTER) return;
    // Further Enter presses during the delay must not start a second timer.
    if (willDelayClose) return;
    willDelayClose = true;
    if (gameObj) closeTimer = gameObj->startTimer(CLOSE_DELAY_MS, [this] { delayedClose(); });
}

void TextInputScreen::delayedClose() {
    // Cleared before the callback runs, since that may call destroy(). For the same reason no
    // member may be touched after clickScreen() returns: the object can be gone by then.
    closeTimer = 0;
    try {
        clickScreen(nullptr);
    } catch (const std::exception& e) {
        Tracer::log("Error closing screen...", e.what());
    }
}

void TextInputScreen::onPress(Event& event) { clickScreen(&event); }

// Takes null when the Enter timer closes the screen; otherwise the press that landed on the clip.
void TextInputScreen::clickScreen(Event* press) {
    if (press) {
        // The press is stopped before the field test, so even one that lands on the field goes no
        // further.
        press->stopPropagation();
        press->preventDefault();
        if (stageText && stageText->isFieldTarget(press->target())) return;
    }
    if (!closeFunction || !stageText) return;
    // The callback may destroy this screen and drop the owner's reference.
    const auto keepAlive = weak_from_this().lock();
    // Called through a copy, because destroy() sets closeFunction to null and would otherwise
    // discard the function while it is running.
    const CloseFunction call = closeFunction;
    call(replaceSmartQuotes(stageText->text()));
}

// Turns curly quotes, the ellipsis and both dashes into plain characters, so “Don’t…” becomes
// "Don't..." in straight quotes. An ellipsis grows from one character to three, so the result can
// be longer than the text in the field.
std::string TextInputScreen::replaceSmartQuotes(const std::string& text) {
    std::string plain = text;
    replaceAll(plain, "\u2019", "'");
    replaceAll(plain, "\u2018", "'");
    replaceAll(plain, "\u201D", "\"");
    replaceAll(plain, "\u201C", "\"");
    replaceAll(plain, "\u2026", "...");
    replaceAll(plain, "\u2013", "-");
    replaceAll(plain, "\u2014", "-");
    return plain;
}

void TextInputScreen::destroy() {
    if (gameObj && gameObj->apiHelper) {
        gameObj->apiHelper->removeEventListener(SCREEN_RESIZED, this, &TextInputScreen::onScreenResized);
    }
    if (gameObj) {
        // Both timer callbacks capture this, so neither may stay pending once the screen is gone.
        if (focusTimer) gameObj->stopTimer(focusTimer);
        if (closeTimer) gameObj->stopTimer(closeTimer);
    }
    focusTimer = closeTimer = 0;
    if (stageText) {
        stageText->removeEventListener(TextEntryKeyEvent::KEY_UP, this, &TextInputScreen::onKeyListener);
        stageText->setStage(nullptr);
        stageText.reset();
    }
    closeFunction = nullptr;
    if (clip) {
        clip->removeEventListener(PointerEvent::POINTER_DOWN, this, &TextInputScreen::onPress);
        if (clip->parent()) clip->parent()->removeChild(clip.get());
        clip.reset();
    }
    // Cleared last because the steps above reach the helper and the timers through it. With it,
    // the clip and the field null, a repeated call, such as the destructor's, has nothing left to
    // undo.
    gameObj = nullptr;
}

}  // namespace customerGame::screens
