#pragma once

#include <string>
#include <vector>

namespace art {
class ArtLibrary;
}

namespace art::symbols::strips {

// The contents of the concrete strips and grids: category buttons, pack
// pictures, font samples, the outfit save item, the filter icons and the
// title strips of filter and customer tiles, the new-scene tile.
class StripsSymbols {
public:
    // What the table-driven pictures need: the customer packs (key and
    // title, in pack order) and every filter key a filter grid can show.
    struct Pack {
        std::string key;
        std::string title;
    };
    struct Tables {
        std::vector<Pack> packs;
        std::vector<std::string> filterKeys;
    };

    // The fixed symbols (called from AllSymbols).
    static void define(ArtLibrary& lib);
    // "thumb_<pack>" per pack and "icon_filter_<key>" per filter key that has
    // a drawing (the art checker lists the keys without one).
    static void defineTables(ArtLibrary& lib, const Tables& tables);
};

}  // namespace art::symbols::strips
