// Placeholder until the generated tables land.
#include "customerGame/data/ContentTables.h"

namespace customerGame::data {

// GameData::backgroundOrDefault falls back to the key basics_01 without looking it up, so the row
// carrying it has to stay in this table.
std::vector<BackgroundData> ContentTables::backgrounds() { return {BackgroundData("basics_01", BackgroundData::TYPE_PATTERN)}; }
std::vector<double> ContentTables::poses() { return {539}; }
std::vector<PropData> ContentTables::props() { return {}; }
std::vector<CustomerData> ContentTables::customers() { return {}; }

}  // namespace customerGame::data
