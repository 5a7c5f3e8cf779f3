#pragma once

#include <functional>
#include <memory>
#include <string>

#include "customerGame/core/GameModule.h"

namespace runtime::display {
class Clip;
}
namespace runtime::events {
class Event;
}
namespace runtime::platform {
class TextEntry;
class TextEntryKeyEvent;
}  // namespace runtime::platform

namespace customerGame::screens {

// The screen on which every text of the application is typed: names,
// scene titles, bubble texts and card texts. It lays an input clip over
// everything on the overlay layer, opens the runtime's text-entry field
// with the keyboard where the clip's `name_txt` marks, restricts what can
// be typed and how much (for typed, pasted and composed text alike), and
// hands the typed text, with curly quotes, the ellipsis and long dashes made
// plain, to the close callback when the user presses outside the field or,
// on a single line, 500 ms after the first ENTER.
//
// It never closes itself: the owner destroys it in (or after) the close
// callback. The screen stays valid while it calls the callback.
class TextInputScreen : public std::enable_shared_from_this<TextInputScreen> {
public:
    using CloseFunction = std::function<void(const std::string& text)>;

    static constexpr int BUBBLE_TEXT_MAX_LENGTH = 128;
    static constexpr int TROVECARD_TEXT_MAX_LENGTH = 768;
    static constexpr double FOCUS_DELAY_MS = 100;
    static constexpr double CLOSE_DELAY_MS = 500;
    static constexpr int ENTER = 13;

    // The characters a single-line field takes, and those a multi-line one
    // takes (the single-line set, punctuation and line breaks). Neither holds
    // the record separators "|", "{", "^", "*", "~".
    static const std::string SINGLE_LINE_CHARACTERS;
    static const std::string MULTI_LINE_CHARACTERS;

    // Shows the screen and opens the keyboard at once.
    TextInputScreen(core::GameModule* gameObj, std::string useText, CloseFunction closeFunction,
                    bool multiline = false, bool isTrovecard = false);
    ~TextInputScreen();
    TextInputScreen(const TextInputScreen&) = delete;
    TextInputScreen& operator=(const TextInputScreen&) = delete;

    void setupScreen();
    void focusTimerComplete();
    void onKeyListener(runtime::platform::TextEntryKeyEvent& event);
    void delayedClose();
    // A press on the clip (or none, after ENTER): hands the text to the
    // close callback unless the press was on the field itself.
    void clickScreen(runtime::events::Event* press = nullptr);
    static std::string replaceSmartQuotes(const std::string& text);
    // Cancels the timers, takes the field and the clip away; a second call
    // does nothing.
    void destroy();

    core::GameModule* gameObj = nullptr;
    std::shared_ptr<runtime::display::Clip> clip;
    std::string useText;
    bool multiline = false;
    bool isTrovecard = false;
    CloseFunction closeFunction;
    std::shared_ptr<runtime::platform::TextEntry> stageText;
    core::GameModule::TimerId focusTimer = 0;
    core::GameModule::TimerId closeTimer = 0;
    bool willDelayClose = false;

private:
    void onPress(runtime::events::Event& event);
    void placeField();
    void onScreenResized(runtime::events::Event& event);
    std::string chooseFontFamily() const;
    int maxChars() const;
};

}  // namespace customerGame::screens
