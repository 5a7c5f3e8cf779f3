#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "runtime/events/Event.h"

namespace customerGame::events {

// A worn item or body value chosen, or the clothes menu switched section:
// `sku` is the value, `clothingType` the record slot it belongs to (or a
// section command).
class ChangeClothingEvent : public runtime::events::Event {
public:
    static inline const std::string CHANGE_CLOTHING = "updateClothes";
    static inline const std::string CHANGE_SECTION = "changeClothesSection";

    ChangeClothingEvent(std::string type, std::optional<std::string> sku = std::nullopt,
                        std::optional<std::string> clothingType = std::nullopt, bool bubbles = false,
                        bool cancelable = false);

    // A copy with the same type, payload and flags.
    std::unique_ptr<runtime::events::Event> clone() const override;

    std::optional<std::string> sku;
    std::optional<std::string> clothingType;
};

}  // namespace customerGame::events
