/*
 * Passes the event data to the base and keeps the banner values; clone rebuilds the event through
 * the same constructor, without text.
 */
#include "customerGame/events/AdOffsetEvent.h"

#include <utility>

namespace customerGame::events {

AdOffsetEvent::AdOffsetEvent(std::string type, double y, bool isDefaultAd, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable), y(y), isDefaultAd(isDefaultAd) {}

std::unique_ptr<runtime::events::Event> AdOffsetEvent::clone() const {
    return std::make_unique<AdOffsetEvent>(type(), y, isDefaultAd, bubbles(), cancelable());
}

}  // namespace customerGame::events
