#pragma once

#include <string>
#include <vector>

namespace art::symbols::props {

// One prop symbol to draw, as the application's prop table and its name
// source give it: the symbol's name, which piece of the prop it is, and the
// row's key, grip type, filters and pack, which choose the drawing.
struct PropArtRow {
    std::string symbol;
    std::string suffix;  // "" for the main clip, else "2", "3", "_body", "_foot", "_top", "_front", "_back"
    std::string sku;
    std::string gripType;
    std::vector<std::string> filters;
    std::string pack;  // empty for a base prop
};

}  // namespace art::symbols::props
