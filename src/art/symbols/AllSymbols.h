#pragma once

namespace art {
class ArtLibrary;
}

namespace art::symbols {

// Fills the application's library with every area's symbols. Each area of
// the application keeps its drawings in src/art/symbols/<area>/ with one
// class <Area>Symbols (header <Area>Symbols.h) whose static define(ArtLibrary&)
// defines them; this is the one list of those classes.
class AllSymbols {
public:
    AllSymbols() = delete;
    static void define(ArtLibrary& library);
};

}  // namespace art::symbols
