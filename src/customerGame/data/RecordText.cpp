/*
 * Reads numbers out of record text, writes them back, and cuts record strings into tokens, without
 * keeping any state between calls. The main path is toNumber: it trims, tries hexadecimal, takes
 * off a sign, then accepts "Infinity" or a decimal literal. The helpers above it check the
 * literal's shape before the library parses it and settle results that do not fit a double.
 */
#include "customerGame/data/RecordText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "wendmoor/api/utils/ValueText.h"

namespace customerGame::data {

namespace {

// A fixed set of six ASCII characters, independent of the locale.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whether the text is a decimal literal: digits with an optional point and
// fraction (or a point and a fraction), then an optional exponent.
bool isDecimalLiteral(std::string_view text) {
    std::size_t i = 0;
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    // The digit count runs across the point, so "5." and ".5" pass while "." alone fails below.
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t exponentDigits = 0;
        while (i < text.size() && isDigit(text[i])) ++i, ++exponentDigits;
        // An exponent mark needs at least one digit after it: "1e" and "1e+" are rejected.
        if (exponentDigits == 0) return false;
    }
    return i == text.size();
}

// Builds the value digit by digit, so "1F" gives 1 * 16 + 15 = 31. One character that is not a
// hexadecimal digit makes the whole result NaN.
double hexValue(std::string_view digits) {
    if (digits.empty()) return std::nan("");
    double value = 0;
    for (char c : digits) {
        int d;
        if (isDigit(c)) d = c - '0';
        else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else return std::nan("");
        value = value * 16 + d;
    }
    return value;
}

// For a literal that is out of range: whether its magnitude is huge (it
// overflows to infinity) rather than tiny (it underflows to zero).
bool overflows(std::string_view literal) {
    std::size_t exponentAt = literal.find_first_of("eE");
    std::string_view mantissa = literal.substr(0, exponentAt);
    long long exponent = 0;
    if (exponentAt != std::string_view::npos) {
        std::string_view digits = literal.substr(exponentAt + 1);
        bool negative = !digits.empty() && digits[0] == '-';
        if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) digits.remove_prefix(1);
        for (char c : digits) {
            // The cap stops a very long exponent from overflowing the integer; it is far beyond a
            // double's range already.
            exponent = std::min<long long>(exponent * 10 + (c - '0'), 1000000000LL);
        }
        if (negative) exponent = -exponent;
    }
    std::size_t point = mantissa.find('.');
    std::string_view whole = mantissa.substr(0, point);
    std::size_t firstNonZero = whole.find_first_not_of('0');
    if (firstNonZero != std::string_view::npos) {
        // Counts the digits before the point without leading zeros and adds the exponent. "12e400"
        // gives 2 + 400, so it is huge; "1e-400" gives 1 - 400, so it is tiny.
        return static_cast<long long>(whole.size() - firstNonZero) + exponent > 0;
    }
    std::string_view fraction = point == std::string_view::npos ? std::string_view{} : mantissa.substr(point + 1);
    std::size_t leadingZeros = fraction.find_first_not_of('0');
    if (leadingZeros == std::string_view::npos) return false;
    // With no whole part, zeros after the point lower the magnitude: "0.001e400" gives 400 - 2,
    // still huge.
    return exponent - static_cast<long long>(leadingZeros) > 0;
}

}  // namespace

std::string RecordText::numberText(double value) { return wendmoor::api::utils::ValueText::of(value); }

double RecordText::toNumber(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isSpace(text[begin])) ++begin;
    while (end > begin && isSpace(text[end - 1])) --end;
    text = text.substr(begin, end - begin);
    if (text.empty()) return 0;

    // This comes before the sign is taken off, so "-0x10" ends as NaN. A bare "0x" is too short
    // for this branch and fails the decimal check.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) return hexValue(text.substr(2));

    double sign = 1;
    std::string_view body = text;
    if (body[0] == '+' || body[0] == '-') {
        sign = body[0] == '-' ? -1 : 1;
        body.remove_prefix(1);
    }
    if (body == "Infinity") return sign * std::numeric_limits<double>::infinity();
    // from_chars would also take words such as "inf" and "nan", and would stop quietly at trailing
    // characters, so the whole text is checked first. An empty body, left by a lone sign, is
    // rejected here too.
    if (!isDecimalLiteral(body)) return std::nan("");

    double value = 0;
    auto result = std::from_chars(body.data(), body.data() + body.size(), value);
    // from_chars leaves the value untouched when out of range, so infinity or zero has to be
    // chosen here.
    if (result.ec == std::errc::result_out_of_range) {
        value = overflows(body) ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (result.ec != std::errc()) {
        return std::nan("");
    }
    return sign * value;
}

std::uint32_t RecordText::toUint32(double value) {
    if (!std::isfinite(value)) return 0;
    double truncated = std::trunc(value);
    double wrapped = std::fmod(truncated, 4294967296.0);
    // fmod keeps the sign of its input, and casting a negative double to an unsigned type is
    // undefined. -1 becomes 4294967295.
    if (wrapped < 0) wrapped += 4294967296.0;
    return static_cast<std::uint32_t>(wrapped);
}

// Halves go towards positive infinity: 0.0625 gives 0.063, but -0.0625 gives -0.062.
double RecordText::roundTo3(double value) { return std::floor(value * 1000 + 0.5) / 1000; }

// Gives one token more than there are separators, keeping empty ones: "a,,b" splits into "a", ""
// and "b", and a trailing separator adds an empty token.
std::vector<std::string> RecordText::split(std::string_view text, char separator) {
    std::vector<std::string> tokens;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            tokens.emplace_back(text.substr(start));
            return tokens;
        }
        tokens.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::string RecordText::replaceFirst(std::string text, char from, char to) {
    std::size_t at = text.find(from);
    if (at != std::string::npos) text[at] = to;
    return text;
}

}  // namespace customerGame::data
