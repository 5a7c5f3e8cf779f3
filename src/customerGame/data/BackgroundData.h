#pragma once

#include <string>

namespace customerGame::data {

// One scene background: its key (which also names its packaged art file) and
// its chooser category, a built-in category or a pack key.
class BackgroundData {
public:
    inline static const std::string TYPE_INSIDE{"inside"};
    inline static const std::string TYPE_OUTSIDE{"outside"};
    inline static const std::string TYPE_PATTERN{"patterns"};

    BackgroundData(std::string sku, std::string category);

    std::string sku;
    std::string category;
};

}  // namespace customerGame::data
