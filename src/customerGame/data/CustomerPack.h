#pragma once

#include <string>

namespace customerGame::data {

// The keys of the customer packs. A pack is known everywhere by its key: the
// category of its backgrounds, the pack of its props, customers and clothing,
// and the name under which its art is found. The order in which packs are
// listed to the user is that of GameData::customerPacks, not this one.
class CustomerPack {
public:
    CustomerPack() = delete;

    inline static const std::string PACK_HADDRUM{"haddrum"};  // the mascot's pack
    inline static const std::string PACK_WOMBREL{"wombrel"};
    inline static const std::string PACK_TOLVANE{"tolvane"};
    inline static const std::string PACK_QUISTOR{"quistor"};
    inline static const std::string PACK_MARLOFT{"marloft"};
    inline static const std::string PACK_OSTREVEL{"ostrevel"};
    inline static const std::string PACK_DRUBBIN{"drubbin"};
    inline static const std::string PACK_SKELLAN{"skellan"};
    inline static const std::string PACK_YARROWIN{"yarrowin"};
    inline static const std::string PACK_BELMORR{"belmorr"};
    inline static const std::string PACK_GRENDLE{"grendle"};
    inline static const std::string PACK_LUMPKIT{"lumpkit"};
    inline static const std::string PACK_NESTOVAR{"nestovar"};
    inline static const std::string PACK_KAVREL{"kavrel"};
    inline static const std::string PACK_THIMBROOK{"thimbrook"};
    inline static const std::string PACK_FENWOLD{"fenwold"};
    inline static const std::string PACK_ROVALIND{"rovalind"};
};

}  // namespace customerGame::data
