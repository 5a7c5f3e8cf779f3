/*
 * Carries two independent optional texts; both have the same type, so swapping sku and
 * clothingType in a call, clone included, would compile and quietly change the meaning.
 */
#include "customerGame/events/ChangeClothingEvent.h"

#include <utility>

namespace customerGame::events {

ChangeClothingEvent::ChangeClothingEvent(std::string type, std::optional<std::string> sku,
                                         std::optional<std::string> clothingType, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable), sku(std::move(sku)), clothingType(std::move(clothingType)) {}

std::unique_ptr<runtime::events::Event> ChangeClothingEvent::clone() const {
    return std::make_unique<ChangeClothingEvent>(type(), sku, clothingType, bubbles(), cancelable());
}

}  // namespace customerGame::events
