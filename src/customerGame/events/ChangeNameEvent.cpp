/*
 * Takes the name exactly as given, an empty one included, with no trimming or length check, and
 * clone hands on the same text.
 */
#include "customerGame/events/ChangeNameEvent.h"

#include <utility>

namespace customerGame::events {

ChangeNameEvent::ChangeNameEvent(std::string type, std::string newName, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable), newName(std::move(newName)) {}

std::unique_ptr<runtime::events::Event> ChangeNameEvent::clone() const {
    return std::make_unique<ChangeNameEvent>(type(), newName, bubbles(), cancelable());
}

}  // namespace customerGame::events
