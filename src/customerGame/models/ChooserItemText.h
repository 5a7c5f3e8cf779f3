#pragma once

#include <string>

#include "customerGame/data/RecordValue.h"

namespace customerGame::models {

// How the concrete choosers turn an item into the text their events carry.
// Whole numbers (Tavi, bubble and outfit identifiers are 13-digit
// millisecond times) are written as 64-bit decimal digits, never through a
// 32-bit value or an exponent form; other values as records write them.
class ChooserItemText {
public:
    ChooserItemText() = delete;

    static std::string of(const data::RecordValue& item);
};

}  // namespace customerGame::models
