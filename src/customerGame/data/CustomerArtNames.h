#pragma once

#include <string>
#include <vector>

#include "art/symbols/customers/CustomerSymbols.h"
#include "customerGame/data/CustomerData.h"

namespace customerGame::data {

// The customer art the roster implies: one drawing row per roster entry,
// and the symbol names those rows call for. The art generator and the art
// checker both read them from here, so they cannot disagree.
class CustomerArtNames {
public:
    CustomerArtNames() = delete;

    // One row per entry, in roster order; a row's style count is the
    // highest style the entry offers.
    static std::vector<art::symbols::customers::CustomerSymbols::Row> rows(const std::vector<CustomerData>& roster);
    // Every customer symbol of the shipped roster.
    static std::vector<std::string> requiredSymbols();
};

}  // namespace customerGame::data
