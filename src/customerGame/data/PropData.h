#pragma once

#include <optional>
#include <string>
#include <vector>

namespace customerGame::data {

// One prop a scene figure can hold, wear or use. The key names its art
// ("prop_" + key); the grip type tells the scene figure how to fit it; the
// filter keys list it under the prop-type menu's themes.
class PropData {
public:
    using FilterList = std::vector<std::string>;

    // Grip types.
    inline static const std::string TYPE_CUP{"cup"};
    inline static const std::string TYPE_MUG{"mug"};
    inline static const std::string TYPE_BACKGRIP{"backgrip"};
    inline static const std::string TYPE_REGULAR{"regular"};
    inline static const std::string TYPE_REGULARLOOSE{"regularloose"};
    inline static const std::string TYPE_BASKET{"basket"};
    inline static const std::string TYPE_JUMBOBASKET{"jumbobasket"};
    inline static const std::string TYPE_PLATTER{"platter"};
    inline static const std::string TYPE_LARGEITEM{"largeitem"};
    inline static const std::string TYPE_BOWLINGBALL{"bowlingball"};
    inline static const std::string TYPE_LARGEITEMCASSETTE{"largeitemcassette"};
    inline static const std::string TYPE_LARGEUPRIGHT{"largeupright"};
    inline static const std::string TYPE_MEDIUMUPRIGHT{"mediumupright"};
    inline static const std::string TYPE_SMALLUPRIGHT{"smallupright"};
    inline static const std::string TYPE_GLOVE{"glove"};
    inline static const std::string TYPE_GLOVEHIDEHAND{"glovehidehand"};
    inline static const std::string TYPE_PENCIL{"pencil"};
    inline static const std::string TYPE_BODY{"body"};
    inline static const std::string TYPE_BICYCLE{"bicycle"};
    inline static const std::string TYPE_WHEELCHAIR{"wheelchair"};
    inline static const std::string TYPE_DUAL_HAND{"dualhand"};
    inline static const std::string TYPE_DUAL_HAND_UNIQUE{"dualhandunique"};
    inline static const std::string TYPE_DUAL_HAND_GLOW{"dualhandglow"};
    inline static const std::string TYPE_DUAL_HAND_BODY{"dualhandbody"};
    inline static const std::string TYPE_FEET{"feet"};
    inline static const std::string TYPE_FRONTFOOT{"frontfoot"};
    inline static const std::string TYPE_BEHINDFEET{"behindfeet"};
    inline static const std::string TYPE_SKIS{"skis"};
    inline static const std::string TYPE_STILTS{"stilts"};
    inline static const std::string TYPE_BOWANDARROW{"bowandarrow"};
    inline static const std::string TYPE_PALETTE{"palette"};
    inline static const std::string TYPE_PADANDPENCIL{"padandpencil"};
    inline static const std::string TYPE_PLATTERANDCHIP{"platterandchip"};
    inline static const std::string TYPE_SHIELD{"shield"};
    inline static const std::string TYPE_BARBELL{"barbell"};
    inline static const std::string TYPE_GUITAR{"guitar"};
    inline static const std::string TYPE_MANDOLIN{"mandolin"};
    inline static const std::string TYPE_CRUTCH{"crutch"};
    inline static const std::string TYPE_BACKGRIPTIGHT{"backgriptight"};
    inline static const std::string TYPE_PENCILUPRIGHT{"pencilupright"};
    inline static const std::string TYPE_BACKGRIPUPRIGHT{"backgripupright"};

    // Filter keys. "packs" and "all" belong to the chooser; no row carries them.
    inline static const std::string FILTER_DRINKS{"drinks"};
    inline static const std::string FILTER_FOOD{"food"};
    inline static const std::string FILTER_PHONES{"phones"};
    inline static const std::string FILTER_PAPERS{"papers"};
    inline static const std::string FILTER_SPORTS{"sports"};
    inline static const std::string FILTER_MUSIC{"music"};
    inline static const std::string FILTER_GAMES{"games"};
    inline static const std::string FILTER_ART{"art"};
    inline static const std::string FILTER_TOOLS{"tools"};
    inline static const std::string FILTER_FEET{"feet"};
    inline static const std::string FILTER_BAGS{"bags"};
    inline static const std::string FILTER_TOYS{"toys"};
    inline static const std::string FILTER_BOXES{"boxes"};
    inline static const std::string FILTER_HOLIDAY{"holiday"};
    inline static const std::string FILTER_MOBILITY{"mobility"};
    inline static const std::string FILTER_PACKS{"packs"};
    inline static const std::string FILTER_ALL{"all"};

    // A row without filters.
    explicit PropData(std::string sku, std::string category = TYPE_REGULAR,
                      std::nullopt_t filters = std::nullopt,
                      std::optional<std::string> customerPack = std::nullopt);
    // A row listed under one filter key.
    PropData(std::string sku, std::string category, std::string filter,
             std::optional<std::string> customerPack = std::nullopt);
    PropData(std::string sku, std::string category, const char* filter,
             std::optional<std::string> customerPack = std::nullopt);
    // A row listed under each of the keys, copied in order.
    PropData(std::string sku, std::string category, const FilterList& filters,
             std::optional<std::string> customerPack = std::nullopt);
    // A filter given as a number is no filter form: it is reported on the debug
    // console and the row gets no filters.
    PropData(std::string sku, std::string category, double filter,
             std::optional<std::string> customerPack = std::nullopt);

    // Whether the row is listed under the filter: always for none, the empty
    // text and "all"; otherwise when its own list holds exactly that key.
    bool hasFilterType(const std::optional<std::string>& filter) const;

    // The 17 filter keys in menu order, "all" and "packs" first.
    static FilterList getFilters();
    // The menu title of a filter key; "???" for anything else.
    static std::string getFilterTitle(const std::optional<std::string>& filter);
    // Whether a prop of this grip type must be set again after the figure's
    // clothing changes.
    static bool propResetsWithClothingChange(const std::optional<std::string>& type);

    std::string sku;
    std::string category;
    std::optional<std::string> customerPack;
    FilterList typeFilters;
};

}  // namespace customerGame::data
