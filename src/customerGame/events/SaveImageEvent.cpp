/*
 * Builds a save outcome; clone hands alreadyDenied on explicitly, because the constructor's
 * default would otherwise turn a true value into false.
 */
#include "customerGame/events/SaveImageEvent.h"

#include <utility>

namespace customerGame::events {

SaveImageEvent::SaveImageEvent(std::string type, bool alreadyDenied, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable), alreadyDenied(alreadyDenied) {}

std::unique_ptr<runtime::events::Event> SaveImageEvent::clone() const {
    return std::make_unique<SaveImageEvent>(type(), alreadyDenied, bubbles(), cancelable());
}

}  // namespace customerGame::events
