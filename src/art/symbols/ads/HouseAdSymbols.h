#pragma once

#include <string>
#include <vector>

namespace art {
class ArtLibrary;
}

namespace art::symbols::ads {

// The house ads for the maker's other games: a 720 by 90 banner picture per
// sku ("ad_banner_" + sku, top-left corner at the origin) and a full-screen
// interstitial per sku ("ad_interstitial_" + sku, in design units of the 320
// by 480 frame) with the children bg, ad, getit, clock and close_btn.
class HouseAdSymbols {
public:
    static const std::vector<std::string>& bannerSkus();
    static const std::vector<std::string>& interstitialSkus();

    static void define(ArtLibrary& lib);
};

}  // namespace art::symbols::ads
