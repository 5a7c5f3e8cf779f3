/*
 * Turns a double into its shortest round-trip text by taking the digits and exponent from to_chars
 * and laying them out again as a plain or exponent form.
 */
#include "wendmoor/api/utils/ValueText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace wendmoor::api::utils {

std::string ValueText::of(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero also compares equal to 0, so it loses its sign here.
    if (value == 0) return "0";

    // Shortest round-trip digits in scientific form: "d.ddde+XX".
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string sci(buffer, result.ptr);

    std::string sign;
    if (sci[0] == '-') {
        sign = "-";
        sci.erase(0, 1);
    }
    const auto ePos = sci.find('e');
    std::string digits = sci.substr(0, ePos);
    const int exponent = std::atoi(sci.c_str() + ePos + 1);
    if (digits.size() > 1) digits.erase(1, 1);  // drop the decimal point

    // value = 0.d1d2...dk * 10^n
    const int k = static_cast<int>(digits.size());
    // n is the number of digits before the decimal point. 1500 arrives as "1.5e+03", so the digits
    // are "15", k = 2 and n = 4, and two zeros are appended. For 6.7, n = 1 puts the point after
    // the 6.
    const int n = exponent + 1;
    std::string out;
    if (k <= n && n <= 21) {
        out = digits + std::string(static_cast<std::size_t>(n - k), '0');
    } else if (0 < n && n <= 21) {
        // Zero or negative n means leading zeros after the point: 0.000001 has n = -5 and gets
        // five. 1e-7 has n = -6 and falls through to the exponent form, as 1e21 does with n = 22.
        out = digits.substr(0, static_cast<std::size_t>(n)) + "." + digits.substr(static_cast<std::size_t>(n));
    } else if (-6 < n && n <= 0) {
        out = "0." + std::string(static_cast<std::size_t>(-n), '0') + digits;
    } else {
        const int e = n - 1;
        out = digits.substr(0, 1);
        if (k > 1) out += "." + digits.substr(1);
        out += "e";
        out += (e < 0 ? "-" : "+");
        out += std::to_string(std::abs(e));
    }
    return sign + out;
}

}  // namespace wendmoor::api::utils
