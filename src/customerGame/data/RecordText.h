#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace customerGame::data {

// The value-text rules shared by every record string.
class RecordText {
public:
    RecordText() = delete;

    // Shortest decimal text that reads back as the same double ("1", "-6.7",
    // "0.8666666666666667", "1e+21", "1e-7"); "NaN" for a number never set;
    // negative zero is "0".
    static std::string numberText(double value);

    // Text to number: white space around the token is ignored, an empty token
    // is 0, anything that is not a number literal ("null", "abc", "end") is
    // NaN. Decimal literals with an optional sign and exponent, "Infinity"
    // and hexadecimal "0x…" literals are numbers.
    static double toNumber(std::string_view text);

    // A number as an unsigned 32-bit colour: NaN and infinities are 0, other
    // values are truncated and taken modulo 2^32.
    static std::uint32_t toUint32(double value);

    // round(x × 1000) / 1000, halves rounded upward.
    static double roundTo3(double value);

    // Splits at every separator; an empty text gives one empty token.
    static std::vector<std::string> split(std::string_view text, char separator);

    // Replaces only the first occurrence of `from` by `to`.
    static std::string replaceFirst(std::string text, char from, char to);
};

}  // namespace customerGame::data
