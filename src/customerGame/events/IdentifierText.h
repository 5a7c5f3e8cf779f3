#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace customerGame::events {

// Identifiers of Tavis, saved outfits and bubbles travel in events as decimal
// text. They are millisecond time values of 13 digits, too large for 32 bits,
// so they are read back into 64 bits and never through an int.
class IdentifierText {
public:
    IdentifierText() = delete;

    static std::string fromNumber(std::int64_t identifier);
    // The whole text as a decimal whole number (an optional leading "-"), or
    // none for no text, an empty text, other characters or a value out of range.
    static std::optional<std::int64_t> toNumber(const std::optional<std::string>& text);
};

}  // namespace customerGame::events
