/*
 * Turns a record value into text, giving whole numbers plain digits and leaving the rest to
 * toText.
 */
#include "customerGame/models/ChooserItemText.h"

#include <cmath>
#include <cstdint>

#include "customerGame/events/IdentifierText.h"

namespace customerGame::models {

std::string ChooserItemText::of(const data::RecordValue& item) {
    if (item.isNumber()) {
        const double n = item.toNumber();
        // Within ±2^63 and whole: exact decimal digits.
        if (std::isfinite(n) && n == std::floor(n) && std::abs(n) < 9.2e18) {
            // The bound keeps the cast inside int64, which ends near 9.22e18.
            return events::IdentifierText::fromNumber(static_cast<std::int64_t>(n));
        }
    }
    return item.toText();
}

}  // namespace customerGame::models
