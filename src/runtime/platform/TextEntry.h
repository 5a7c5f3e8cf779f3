#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/events/EventDispatcher.h"
#include "runtime/geom/Rectangle.h"
#include "runtime/platform/TextEntryModel.h"

namespace runtime::display {
class Container;
class DisplayObject;
class Shape;
class Stage;
class TextField;
}  // namespace runtime::display

namespace runtime::platform {

// The editable text field the application types into, drawn by the runtime
// itself over everything on the stage at a viewport given in stage pixels.
// It plays the part a phone's native text field plays: single-line or
// multi-line from creation, a font family and a size in device pixels, a
// maximum length and a set of allowed characters applied to every insertion
// (typed, pasted or composed by an input method), the caret at the end of
// the text, backspace, and notices to its owner:
//   - TextEntryKeyEvent KEY_DOWN / KEY_UP for every key while focused
//     (ENTER is 13; on a single-line field ENTER types nothing);
//   - Event::CHANGE after the user changed the text;
//   - FOCUS_IN / FOCUS_OUT and SOFT_KEYBOARD_ACTIVATE / _DEACTIVATE when the
//     field gains or loses the keyboard.
//
// Input reaches the focused field from the window backend (see focused()).
// Automatic capitals and correction are a touch keyboard's services; they
// are kept as settings and have no effect with a desktop keyboard.
class TextEntry : public events::EventDispatcher {
public:
    static inline const std::string FOCUS_IN = "focusIn";
    static inline const std::string FOCUS_OUT = "focusOut";
    static inline const std::string SOFT_KEYBOARD_ACTIVATE = "softKeyboardActivate";
    static inline const std::string SOFT_KEYBOARD_DEACTIVATE = "softKeyboardDeactivate";

    enum class Align { LEFT, CENTER, RIGHT };
    enum class AutoCapitalize { NONE, WORD, SENTENCE, ALL };

    // How the backend's input method is turned on (with the field's viewport
    // in stage pixels, for the candidate window) and off.
    struct InputMethod {
        std::function<void(const geom::Rectangle& viewPort)> start;
        std::function<void()> stop;
    };
    static void setInputMethod(InputMethod inputMethod);

    // The field that has the keyboard, or null.
    static TextEntry* focused();

    explicit TextEntry(bool multiline = false);
    ~TextEntry() override;

    bool multiline() const { return model_.multiline(); }

    const std::string& fontFamily() const { return fontFamily_; }
    void setFontFamily(const std::string& family);
    double fontSize() const { return fontSize_; }
    void setFontSize(double pixels);
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb);
    Align textAlign() const { return align_; }
    void setTextAlign(Align align);

    // 0: no limit.
    int maxChars() const { return static_cast<int>(model_.maxChars()); }
    void setMaxChars(int count);
    // The characters that may be typed, listed one by one (UTF-8).
    void setRestrict(const std::string& allowedCharacters);
    void clearRestrict();

    AutoCapitalize autoCapitalize() const { return autoCapitalize_; }
    void setAutoCapitalize(AutoCapitalize value) { autoCapitalize_ = value; }
    bool autoCorrect() const { return autoCorrect_; }
    void setAutoCorrect(bool value) { autoCorrect_ = value; }

    // The text as it stands (shown unchanged when set: the limits apply to
    // what is typed).
    const std::string& text() const { return model_.text(); }
    void setText(const std::string& text);

    const geom::Rectangle& viewPort() const { return viewPort_; }
    void setViewPort(const geom::Rectangle& stagePixels);

    // Caret placement. The caret always sits at the end of the text and
    // nothing is ever selected; any range puts it there.
    void selectRange(int anchorIndex, int activeIndex);

    // Shows the field on `stage` above everything else, or takes it off (and
    // takes the keyboard away) with null.
    void setStage(const std::shared_ptr<display::Stage>& stage);
    display::Stage* stage() const;

    // Gives the field the keyboard (only while it is on a stage).
    void assignFocus();
    bool hasFocus() const { return focused() == this; }

    // The node that draws the field: presses on it land on it, not on what
    // lies beneath.
    std::shared_ptr<display::DisplayObject> node() const;
    // Whether a press target is the field (or a part of it).
    bool isFieldTarget(const void* target) const;

    // Input from the backend, for the focused field.
    void typeText(const std::string& text);     // typed, or committed by the input method
    void compose(const std::string& text);      // composition in progress (empty: none)
    void paste(const std::string& text);
    void keyDown(int keyCode);
    void keyUp(int keyCode);

private:
    void blur();
    void changed();
    void redraw();
    void restartCaretBlink();
    void stopCaretBlink();

    TextEntryModel model_;
    std::string fontFamily_ = "Mirthwick UI";
    double fontSize_ = 18;
    std::uint32_t color_ = 0x222222;
    Align align_ = Align::LEFT;
    AutoCapitalize autoCapitalize_ = AutoCapitalize::NONE;
    bool autoCorrect_ = false;
    geom::Rectangle viewPort_{0, 0, 200, 40};

    std::shared_ptr<display::Container> node_;
    std::shared_ptr<display::Shape> backdrop_;
    std::shared_ptr<display::TextField> field_;
    std::shared_ptr<display::Shape> caret_;
    std::weak_ptr<display::Stage> stage_;
    std::uint64_t blinkTimer_ = 0;
    bool keyboardShown_ = false;
};

}  // namespace runtime::platform
