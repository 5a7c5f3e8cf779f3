/*
 * Sets up an event and resets it for each delivery, so flags left by an earlier one do not carry
 * over.
 */
#include "runtime/events/Event.h"

#include <utility>

namespace runtime::events {

Event::Event(std::string type, bool bubbles, bool cancelable)
    : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}

// Copies type and flags, not target or phase.
std::unique_ptr<Event> Event::clone() const {
    auto copy = std::make_unique<Event>(type_, bubbles_, cancelable_);
    return copy;
}

void Event::beginDelivery(EventDispatcher* target) {
    target_ = target;
    currentTarget_ = nullptr;
    phase_ = Phase::None;
    stopPropagation_ = stopImmediate_ = defaultPrevented_ = false;
}

}  // namespace runtime::events
