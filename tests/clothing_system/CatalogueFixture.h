#pragma once

#include <memory>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/data/GameData.h"
#include "customerGame/data/UserData.h"

namespace clothing_system_test {

// The full catalogue on a bare game module with a save-data store (no
// database) and the content catalogue, so the pack setting and the pack
// order are read the way the application reads them.
struct CatalogueFixture {
    CatalogueFixture() {
        game.userData = std::make_shared<customerGame::data::UserData>(&game);
        game.clothingData = std::make_shared<customerGame::data::ClothingData>(&game);
        game.gameData = std::make_shared<customerGame::data::GameData>(&game);
    }

    customerGame::data::ClothingData& clothing() { return *game.clothingData; }
    void sortByPacks(bool on) { game.userData->sortClothingByPacks = on; }

    customerGame::core::GameModule game;
};

}  // namespace clothing_system_test
