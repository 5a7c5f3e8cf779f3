#pragma once

#include <memory>
#include <vector>

#include "customerGame/data/ClothingItem.h"

namespace customerGame::data {

// The catalogue's item table, in display order. ClothingTable.cpp is written
// by tools/clothinggen; change the generator, not the table.
class ClothingTable {
public:
    // The catalogue's shared lists that rows hold as their own.
    struct SharedLists {
        ClothingItem::ColorList metalPalette;
        ClothingItem::ColorList denimPalette;
        ClothingItem::ColorForceList denimStitchSwitchColors;
    };

    ClothingTable() = delete;

    static std::vector<std::shared_ptr<const ClothingItem>> build(const SharedLists& lists);
};

}  // namespace customerGame::data
