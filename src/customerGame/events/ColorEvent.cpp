/*
 * Holds up to four channel colours with the channel they concern; nothing here checks the range of
 * whichColor.
 */
#include "customerGame/events/ColorEvent.h"

#include <utility>

namespace customerGame::events {

ColorEvent::ColorEvent(std::string type, std::string sku, int whichColor, std::int64_t colorValue,
                       std::int64_t colorValue2, std::int64_t colorValue3, std::int64_t colorValue4, bool bubbles,
                       bool cancelable)
    : Event(std::move(type), bubbles, cancelable),
      sku(std::move(sku)),
      whichColor(whichColor),
      colorValue(colorValue),
      colorValue2(colorValue2),
      colorValue3(colorValue3),
      colorValue4(colorValue4) {}

std::unique_ptr<runtime::events::Event> ColorEvent::clone() const {
    // The four colours share one type, so their order must match the constructor; passing all four
    // keeps the -1 defaults out of the copy.
    return std::make_unique<ColorEvent>(type(), sku, whichColor, colorValue, colorValue2, colorValue3, colorValue4,
                                        bubbles(), cancelable());
}

}  // namespace customerGame::events
