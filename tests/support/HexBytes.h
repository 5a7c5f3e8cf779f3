#pragma once

// Test support: a hex form of stored strings, so that processes can hand them
// over line by line and a test can compare them byte for byte.

#include <string>

namespace mw::testing {

inline std::string hexBytes(const std::string& text) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size() * 2);
    for (unsigned char c : text) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

}  // namespace mw::testing
