#pragma once

#include <string>

namespace art {
class SymbolBuilder;
}

namespace art::symbols::strips {

// The filter icons of the filter grids: one small drawing per filter key,
// about 30 units wide centred on x 0 and 28 high from y 0.
class FilterIcons {
public:
    FilterIcons() = delete;

    static bool has(const std::string& key);
    static void draw(const std::string& key, SymbolBuilder& s);
};

}  // namespace art::symbols::strips
