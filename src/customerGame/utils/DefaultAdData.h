#pragma once

#include <string>

namespace customerGame::utils {

// One house-ad row: the advertised game's edition and its store pages. The
// sku names the row's art ("ad_banner_" / "ad_interstitial_" + sku).
struct DefaultAdData {
    std::string sku;
    bool isTablet = false;
    std::string appleURL;
    std::string androidURL;
    std::string amazonURL;
};

}  // namespace customerGame::utils
