#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace wendmoor::api::utils {

// The text form of values as the application writes them into log lines and
// record strings: numbers in their shortest decimal form that reads back as
// the same 64-bit value ("1", "-6.7", "0.8666666666666667", "1e+21", "1e-7"),
// "NaN" and "Infinity" for the special values, and -0 as "0".
class ValueText {
public:
    static std::string of(double value);
    static std::string of(std::string_view text) { return std::string(text); }
    static std::string of(const char* text) { return text ? std::string(text) : std::string("null"); }
    static std::string of(const std::string& text) { return text; }
    static std::string of(bool value) { return value ? "true" : "false"; }

    template <typename T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
    static std::string of(T value) {
        return std::to_string(value);
    }

    // A list contributes its elements joined by "," with no spaces.
    template <typename T>
    static std::string of(const std::vector<T>& values) {
        std::string out;
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i) out += ',';
            out += of(values[i]);
        }
        return out;
    }

    // Joins the text forms of all arguments with ",".
    template <typename... Args>
    static std::string join(const Args&... args) {
        std::string out;
        std::size_t index = 0;
        ((out += (index++ ? "," : "") + of(args)), ...);
        return out;
    }
};

}  // namespace wendmoor::api::utils
