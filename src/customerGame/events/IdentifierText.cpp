/*
 * Converts identifiers between 64-bit numbers and decimal text, independent of the locale when
 * reading.
 */
#include "customerGame/events/IdentifierText.h"

#include <charconv>
#include <system_error>

namespace customerGame::events {

std::string IdentifierText::fromNumber(std::int64_t identifier) { return std::to_string(identifier); }

std::optional<std::int64_t> IdentifierText::toNumber(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    const char* begin = text->data();
    const char* end = begin + text->size();
    std::int64_t value = 0;
    const auto [next, error] = std::from_chars(begin, end, value);
    // For "12a" from_chars reports no error but stops at the "a", so next must also reach end.
    if (error != std::errc() || next != end) return std::nullopt;
    return value;
}

}  // namespace customerGame::events
