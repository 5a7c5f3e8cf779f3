#pragma once

#include <string>
#include <vector>

// Record strings with everything that breaks naive storage: quotes, line
// breaks, the record separators, SQL text, NUL bytes and non-ASCII text.
inline std::vector<std::string> trickyRecords() {
    return {
        "it's Tavi's record",
        "line one\nline two\r\nline three",
        "a|b{c^d*e~f",
        "1700000000000{My \"Scene\"{1{bg_park{0{0{1{{{end",
        "'); DROP TABLE lists; --",
        std::string("nul\0inside", 10),
        "caf\xc3\xa9 \xe2\x98\x85",
        "",
        std::string(5000, 'x'),
    };
}
