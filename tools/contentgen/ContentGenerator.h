#pragma once

#include <optional>
#include <string>
#include <vector>

namespace contentgen {

// The catalogue's rows as data, and the C++ source that builds them.
// Everything here is deterministic: the same program always writes the same
// file, so a test can regenerate it and compare.
class ContentGenerator {
public:
    struct BackgroundRow {
        std::string key;
        std::string category;  // "patterns", "inside", "outside" or a pack key
        std::string place;     // the kind of picture, e.g. "stripes", "kitchen", "coral_reef"
        int variant = 1;       // 1-based variant of that place
    };

    struct PropRow {
        std::string key;
        std::string grip;
        std::vector<std::string> filters;
        bool listForm = false;  // filters given as a list (even a list of one)
        std::optional<std::string> pack;
    };

    struct CustomerRow {
        std::string id;
        std::string pack;
        int letters = 0;  // how many of B, H, W, X, Y, Z the customer has (a prefix)
        int extras = 0;
        std::optional<std::string> displayName;
    };

    // The pack keys in block order (the order of the pack blocks in the
    // background and customer tables).
    static const std::vector<std::string>& packBlockOrder();

    static std::vector<BackgroundRow> backgrounds();
    static std::vector<PropRow> props();
    static std::vector<CustomerRow> customers();
    static std::vector<int> poses();
    static std::vector<std::string> mouthBehindEyes();

    // The text of src/customerGame/data/ContentTables.cpp.
    static std::string tablesSource();
};

}  // namespace contentgen
