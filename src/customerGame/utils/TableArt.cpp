#include "customerGame/utils/TableArt.h"

#include <unordered_map>
#include <vector>

#include "art/ArtLibrary.h"
#include "art/symbols/clothing_body/ClothingBodySymbols.h"
#include "art/symbols/customers/CustomerSymbols.h"
#include "art/symbols/props/PropsSymbols.h"
#include "art/symbols/strips/StripsSymbols.h"
#include "customerGame/data/ClothingArtNames.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/data/ContentTables.h"
#include "customerGame/data/CustomerArtNames.h"
#include "customerGame/data/PropArtNames.h"
#include "customerGame/utils/HeadClothingArt.h"
#include "customerGame/utils/StripArtNames.h"

namespace customerGame::utils {

namespace {

// The part art of every roster customer.
void defineCustomers(art::ArtLibrary& library) {
    art::symbols::customers::CustomerSymbols::define(
        library, data::CustomerArtNames::rows(data::ContentTables::customers()));
}

void defineProps(art::ArtLibrary& lib) {
    std::vector<art::symbols::props::PropArtRow> rows;
    for (const auto& prop : data::ContentTables::props()) {
        for (const auto& piece : data::PropArtNames::pieces(prop)) {
            rows.push_back({piece.symbol, piece.suffix, prop.sku, prop.category, prop.typeFilters,
                            prop.customerPack.value_or("")});
        }
    }
    art::symbols::props::PropsSymbols::define(lib, rows);
}

void defineStripArt(art::ArtLibrary& lib) {
    art::symbols::strips::StripsSymbols::defineTables(lib, StripArtNames::tables());
}

using data::ClothingArtNames;
using data::ClothingItem;
using BodyRow = art::symbols::clothing_body::ClothingBodyRow;

std::uint32_t bodyTraits(const ClothingItem& item) {
    using C = ClothingItem;
    const std::string& t = item.type;
    const auto has = [&](std::uint32_t f) { return item.hasOption(f); };
    std::uint32_t r = 0;
    const auto set = [&r](bool on, std::uint32_t trait) {
        if (on) r |= trait;
    };
    // Option bits mean different things per slot type, so each is read
    // only for the types it belongs to.
    const bool top = t == C::TYPE_SHIRT || t == C::TYPE_JACKET;
    if (top || t == C::TYPE_ACC_ARMS) {
        set(has(C::OPTIONS_HAS_BICEP), BodyRow::BICEP);
        set(has(C::OPTIONS_HAS_FOREARM), BodyRow::FOREARM);
        set(has(C::OPTIONS_HAS_CUFF), BodyRow::CUFF);
    }
    if (top) {
        set(has(C::OPTIONS_HAS_NECK), BodyRow::NECK);
        set(has(C::OPTIONS_HAS_HOCKEYSLEEVES), BodyRow::HOCKEY_SLEEVES);
        set(has(C::OPTIONS_HAS_FLAREDSLEEVES), BodyRow::FLARED_SLEEVES);
        set(has(C::OPTIONS_HAS_ROLLEDSLEEVES), BodyRow::ROLLED_SLEEVES);
        set(has(C::OPTIONS_HIDE_PANTS), BodyRow::HIDE_PANTS);
    }
    if (t == C::TYPE_SHIRT) set(has(C::OPTIONS_IS_DRESS), BodyRow::DRESS);
    if (t == C::TYPE_JACKET) {
        set(has(C::OPTIONS_IS_CLOSED_JACKET), BodyRow::CLOSED_JACKET);
        set(has(C::OPTIONS_IS_CROPPED_JACKET), BodyRow::CROPPED_JACKET);
        set(has(C::OPTIONS_HIDE_SHIRTBODY), BodyRow::HIDE_SHIRT_BODY);
    }
    if (t == C::TYPE_PANTS) {
        set(has(C::OPTIONS_IS_HIGHSKIRT), BodyRow::HIGH_SKIRT);
        set(has(C::OPTIONS_IS_MIDWAIST), BodyRow::MID_WAIST);
    }
    if (t == C::TYPE_SHOES) set(has(C::OPTIONS_IS_SANDALS), BodyRow::SANDALS);
    if (t == C::TYPE_ACC_ARMS) {
        set(has(C::OPTIONS_IS_RING), BodyRow::RING);
        set(has(C::OPTIONS_IS_ELBOWPAD), BodyRow::ELBOW_PAD);
        set(has(C::OPTIONS_IS_TATTOO), BodyRow::TATTOO);
        set(has(C::OPTIONS_HAS_HAND), BodyRow::HAND);
        set(has(C::OPTIONS_ONLYONEARM), BodyRow::ONE_ARM);
    }
    set(item.tintDecal.has_value() && !item.tintDecal->empty(), BodyRow::DECAL);
    if (t == C::TYPE_ACC_BODY) {
        set(has(C::OPTIONS_IS_OVERALLS), BodyRow::OVERALLS);
        set(has(C::OPTIONS_IS_NECKLACE), BodyRow::NECKLACE);
        set(has(C::OPTIONS_ACC_AROUND_WAIST), BodyRow::AROUND_WAIST);
        set(has(C::OPTIONS_HAS_NECK), BodyRow::NECK);
        set(has(C::OPTIONS_HAS_FRONTBODY), BodyRow::FRONT_BODY);
        set(has(C::OPTIONS_HAS_BACKBODY), BodyRow::BACK_BODY);
    }
    return r;
}

unsigned tintSlotsOf(const ClothingItem& item) {
    if (!item.isTinting()) return 0;
    return (item.tintColor1 ? 1u : 0u) | (item.tintColor2 ? 2u : 0u) | (item.tintColor3 ? 4u : 0u) |
           (item.tintDecalColor ? 8u : 0u);
}

// The body-group clothing art: one row per part and decal symbol that the
// catalogue implies, taken from the same list the art checker reads. Rows of
// items sharing an art base merge, so the shared symbol carries every colour
// child and frame that any of them needs.
void defineBodyClothing(art::ArtLibrary& library) {
    const data::ClothingData catalogue;
    std::vector<BodyRow> rows;
    std::unordered_map<std::string, std::size_t> index;
    auto add = [&](BodyRow row) {
        const auto [it, fresh] = index.emplace(row.symbol, rows.size());
        if (fresh) {
            rows.push_back(std::move(row));
            return;
        }
        BodyRow& first = rows[it->second];
        first.tintSlots |= row.tintSlots;
        // Shared art draws what all its rows' titles say of it.
        if (row.kind == BodyRow::Kind::Part) first.title = ClothingArtNames::sharedTitle(first.title, row.title);
        // A ring's palm frame is needed by any ring wearing the art; art that
        // overalls share is drawn as overalls (with its bib); a decal on any
        // of the rows needs room on the art.
        first.traits |= row.traits & (BodyRow::RING | BodyRow::OVERALLS | BodyRow::DECAL);
    };
    for (const auto& item : catalogue.clothing) {
        if (ClothingArtNames::isHeadGroupType(item->type)) continue;
        const std::uint32_t traits = bodyTraits(*item);
        const std::string pack = item->customerPack.value_or("");
        for (const auto& piece : ClothingArtNames::partPieces(*item)) {
            BodyRow row;
            row.symbol = piece.symbol;
            row.kind = BodyRow::Kind::Part;
            row.slot = item->type;
            row.suffix = piece.suffix;
            row.base = item->isTinting() ? *item->tintSKU : item->tag;
            row.tag = item->tag;
            row.title = item->title;
            row.pack = pack;
            row.gender = piece.gender;
            row.traits = traits;
            row.tintSlots = tintSlotsOf(*item);
            add(std::move(row));
        }
        for (const auto& piece : ClothingArtNames::decalPieces(*item)) {
            BodyRow row;
            row.symbol = piece.symbol;
            row.kind = BodyRow::Kind::Decal;
            row.slot = item->type;
            row.suffix = piece.part;
            row.decal = piece.decal;
            row.base = item->isTinting() ? *item->tintSKU : item->tag;
            row.tag = item->tag;
            row.title = item->title;
            row.pack = pack;
            row.gender = piece.gender;
            row.traits = traits;
            row.tintSlots = item->tintDecalColor ? 8u : 0u;
            add(std::move(row));
        }
    }
    art::symbols::clothing_body::ClothingBodySymbols::define(library, rows);
}

}  // namespace

// Each table-driven art area adds its definer here: a plain function that
// reads the application's rows and hands them to the area's generator.
void TableArt::install() {
    art::ArtLibrary::addDefiner(&defineProps);
    art::ArtLibrary::addDefiner(&defineStripArt);
    art::ArtLibrary::addDefiner(&defineBodyClothing);
    art::ArtLibrary::addDefiner(&HeadClothingArt::define);
    art::ArtLibrary::addDefiner(&defineCustomers);
}

}  // namespace customerGame::utils
