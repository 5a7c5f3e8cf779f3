#pragma once

#include <string>
#include <vector>

// Symbol names that follow from the application's tables (clothing parts
// from the catalogue rows, customer parts from the roster, props, ...), as
// opposed to the fixed names that each area lists in its names.txt.
class AppArtNames {
public:
    AppArtNames() = delete;

    // Every table-driven name, each once, in table order.
    static std::vector<std::string> fromTables();
};
