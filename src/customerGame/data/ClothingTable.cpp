// Placeholder until the generated table lands.
#include "customerGame/data/ClothingTable.h"

namespace customerGame::data {

std::vector<std::shared_ptr<const ClothingItem>> ClothingTable::build(const SharedLists&) {
    return {};
}

}  // namespace customerGame::data
