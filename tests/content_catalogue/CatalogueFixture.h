#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/GameData.h"
#include "customerGame/data/UserData.h"

// A bare game module with a save-data store (no database) and the catalogue.
class CatalogueFixture : public ::testing::Test {
protected:
    CatalogueFixture() {
        module.userData = std::make_shared<customerGame::data::UserData>(&module);
        module.gameData = std::make_shared<customerGame::data::GameData>(&module);
    }

    const customerGame::data::GameData& catalogue() const { return *module.gameData; }
    void setSortPropsByPacks(bool on) { module.userData->sortPropsByPacks = on; }

    customerGame::core::GameModule module;
};
