#pragma once

#include <memory>
#include <string>

#include "runtime/events/Event.h"

namespace runtime::platform {

// A key going down or up while a text-entry field has the focus. Key codes
// are the runtime's: letters 65-90 (upper case), digits 48-57, ENTER 13,
// BACKSPACE 8, TAB 9, ESCAPE 27, SPACE 32, arrows 37-40, DELETE 46 (see
// SdlWindow::keyCodeOf). Key events do not bubble.
class TextEntryKeyEvent : public events::Event {
public:
    static inline const std::string KEY_DOWN = "keyDown";
    static inline const std::string KEY_UP = "keyUp";

    static constexpr int ENTER = 13;
    static constexpr int BACKSPACE = 8;

    TextEntryKeyEvent(std::string type, int keyCode) : Event(std::move(type), false, true), keyCode_(keyCode) {}

    std::unique_ptr<events::Event> clone() const override {
        return std::make_unique<TextEntryKeyEvent>(type(), keyCode_);
    }

    int keyCode() const { return keyCode_; }

private:
    int keyCode_;
};

}  // namespace runtime::platform
