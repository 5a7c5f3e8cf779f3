/*
 * Hands the type and flags to the base Event and keeps the rest itself; clone runs the same
 * constructor on those values to make a separately owned copy.
 */
#include "customerGame/events/AdDimensionEvent.h"

#include <utility>

namespace customerGame::events {

AdDimensionEvent::AdDimensionEvent(std::string type, double height, bool isDefaultAd, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable), height(height), isDefaultAd(isDefaultAd) {}

std::unique_ptr<runtime::events::Event> AdDimensionEvent::clone() const {
    return std::make_unique<AdDimensionEvent>(type(), height, isDefaultAd, bubbles(), cancelable());
}

}  // namespace customerGame::events
