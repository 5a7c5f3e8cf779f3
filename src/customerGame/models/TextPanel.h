#pragma once

#include <memory>
#include <string>

#include "customerGame/core/GameModule.h"

namespace runtime::display {
class Clip;
class Container;
class TextField;
}  // namespace runtime::display
namespace runtime::events {
class Event;
}
namespace customerGame::screens {
class TextInputScreen;
}

namespace customerGame::models {

// A menu panel showing one editable text (a bubble's text or a card text);
// a tap on it opens the text entry screen, and the typed text comes back on
// the bus as "changeText". `isEditingText` stays set while the entry is open
// and for 100 ms after it closed, so that the tap that closed it does not
// also reach the scene below.
//
// Held in a shared_ptr: a listener of its notices may destroy it, and the
// panel stays valid until its handler has returned.
class TextPanel : public std::enable_shared_from_this<TextPanel> {
public:
    static constexpr double CLOSE_DELAY_MS = 100;
    // The bus notice of a new text; the text itself is `useText`.
    static inline const std::string CHANGE_TEXT = "changeText";
    static inline const std::string OPENED_TEXT_INPUT = "openedTextInput";

    TextPanel(core::GameModule* gameObj, const std::shared_ptr<runtime::display::Container>& container, double x,
              double y, bool isShortText = false, bool isTrovecard = false);
    ~TextPanel();
    TextPanel(const TextPanel&) = delete;
    TextPanel& operator=(const TextPanel&) = delete;

    void showPanel(const std::string& text, bool openNow = false);
    void destroy();

    core::GameModule* gameObj = nullptr;
    std::weak_ptr<runtime::display::Container> container;
    std::shared_ptr<runtime::display::Clip> clip;
    std::string useText;
    std::shared_ptr<screens::TextInputScreen> inputScreen;
    bool isEditingText = false;
    core::GameModule::TimerId closeTimer = 0;
    bool isShortText = false;
    bool isTrovecard = false;

private:
    void onTextboxPress(runtime::events::Event& event);
    void openTextInput();
    void onTextInputClosed(const std::string& text);
    std::shared_ptr<runtime::display::Clip> textbox() const;
    std::shared_ptr<runtime::display::TextField> textField() const;
    void showText();

    // The art's text box and size, where every fitting starts.
    double textSize = 16;
    double textTop = 0;
    double textHeight = 0;
};

}  // namespace customerGame::models
