/*
 * Keeps category and sku as separate optionals of the same type; clone must pass category first,
 * since a swapped pair would still compile and mislabel the choice.
 */
#include "customerGame/events/ShowScrollerEvent.h"

#include <utility>

namespace customerGame::events {

ShowScrollerEvent::ShowScrollerEvent(std::string type, std::optional<std::string> category,
                                     std::optional<std::string> sku, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable), category(std::move(category)), sku(std::move(sku)) {}

std::unique_ptr<runtime::events::Event> ShowScrollerEvent::clone() const {
    return std::make_unique<ShowScrollerEvent>(type(), category, sku, bubbles(), cancelable());
}

}  // namespace customerGame::events
