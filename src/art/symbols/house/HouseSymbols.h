#pragma once

namespace art {
class ArtLibrary;
}

namespace art::symbols::house {

// The house pieces every screen shares: the question-mark tile shown for a
// picture that failed to load, the empty-choice thumbnail, and the reference
// button, toggle and text bar that show the house style (family "house").
class HouseSymbols {
public:
    static constexpr const char* FAMILY = "house";

    HouseSymbols() = delete;
    static void define(ArtLibrary& library);
};

}  // namespace art::symbols::house
