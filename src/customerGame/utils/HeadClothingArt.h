#pragma once

namespace art {
class ArtLibrary;
}

namespace customerGame::utils {

// Defines the head-group clothing art from the catalogue's rows (a definer
// that TableArt installs).
class HeadClothingArt {
public:
    HeadClothingArt() = delete;
    static void define(art::ArtLibrary& library);
};

}  // namespace customerGame::utils
