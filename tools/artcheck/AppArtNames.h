#pragma once

#include <functional>
#include <string>
#include <vector>

// Symbol names that follow from the application's tables (clothing parts
// from the catalogue rows, customer parts from the roster, props, ...), as
// opposed to the fixed names that each area lists in its names.txt.
//
// Each table is one source. A source whose art has not been drawn yet is
// marked pending: `artcheck --app` leaves it out (so the check stays green
// while the art is on its way), `artcheck --source NAME` checks it anyway.
// The issue that brings a table's art clears its pending mark.
class AppArtNames {
public:
    struct Source {
        std::string name;
        bool pending = false;
        std::function<std::vector<std::string>()> names;
    };

    AppArtNames() = delete;

    static const std::vector<Source>& sources();
};
