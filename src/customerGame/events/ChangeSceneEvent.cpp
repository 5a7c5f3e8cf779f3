/*
 * Clone goes through the public constructor, so a field added to this event must be added there
 * too or copies lose it.
 */
#include "customerGame/events/ChangeSceneEvent.h"

#include <utility>

namespace customerGame::events {

ChangeSceneEvent::ChangeSceneEvent(std::string type, std::optional<std::string> sku, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable), sku(std::move(sku)) {}

std::unique_ptr<runtime::events::Event> ChangeSceneEvent::clone() const {
    return std::make_unique<ChangeSceneEvent>(type(), sku, bubbles(), cancelable());
}

}  // namespace customerGame::events
