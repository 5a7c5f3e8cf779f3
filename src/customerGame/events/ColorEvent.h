#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "runtime/events/Event.h"

namespace customerGame::events {

// A tint colour change of one clothing item: channel `whichColor` (1 to 4, or -1
// for all four) takes `colorValue`; `colorValue2`..`colorValue4` are the other
// channels' colours, -1 meaning no colour.
class ColorEvent : public runtime::events::Event {
public:
    static inline const std::string SET_TINT_GROUP = "setTintGroup";
    static inline const std::string SET_MULTI_TINT_GROUP = "setMultiTintGroup";

    ColorEvent(std::string type, std::string sku, int whichColor, std::int64_t colorValue,
               std::int64_t colorValue2 = -1, std::int64_t colorValue3 = -1, std::int64_t colorValue4 = -1,
               bool bubbles = false, bool cancelable = false);

    // A copy with the same type, payload and flags.
    std::unique_ptr<runtime::events::Event> clone() const override;

    std::string sku;
    int whichColor = 0;
    std::int64_t colorValue = 0;
    std::int64_t colorValue2 = -1;
    std::int64_t colorValue3 = -1;
    std::int64_t colorValue4 = -1;
};

}  // namespace customerGame::events
