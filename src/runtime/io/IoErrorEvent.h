/*
 * An event that carries a failure message beside the usual type and flags, fixed at construction
 * and read through text().
 */
#pragma once

#include <memory>
#include <string>

#include "runtime/events/Event.h"

namespace runtime::io {

// A file or web read failed; `text` says why.
class IoErrorEvent : public events::Event {
public:
    static inline const std::string IO_ERROR = "ioError";

    explicit IoErrorEvent(std::string type, std::string text = {}, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), text_(std::move(text)) {}

    const std::string& text() const { return text_; }

    // Rebuilds the derived class with its message; a copy made as the base Event would lose the
    // text.
    std::unique_ptr<events::Event> clone() const override { return std::make_unique<IoErrorEvent>(type(), text_, bubbles(), cancelable()); }

private:
    std::string text_;
};

}  // namespace runtime::io
