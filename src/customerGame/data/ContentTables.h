#pragma once

#include <string>
#include <vector>

#include "customerGame/data/BackgroundData.h"
#include "customerGame/data/CustomerData.h"
#include "customerGame/data/PropData.h"

namespace customerGame::data {

// The catalogue's rows. ContentTables.cpp is written by tools/contentgen;
// regenerate it rather than editing it.
class ContentTables {
public:
    ContentTables() = delete;

    static std::vector<BackgroundData> backgrounds();
    static std::vector<double> poses();
    static std::vector<PropData> props();
    static std::vector<CustomerData> customers();
    // Customers whose mouth part is stacked below their eye part.
    static std::vector<std::string> mouthBehindEyes();
};

}  // namespace customerGame::data
