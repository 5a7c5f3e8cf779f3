/*
 * Builds a background record by moving both by-value strings into its fields.
 */
#include "customerGame/data/BackgroundData.h"

#include <utility>

namespace customerGame::data {

BackgroundData::BackgroundData(std::string sku, std::string category)
    : sku(std::move(sku)), category(std::move(category)) {}

}  // namespace customerGame::data
