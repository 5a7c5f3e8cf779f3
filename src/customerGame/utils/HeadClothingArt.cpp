// The head-group clothing art (hair, bangs, facial hair, hats, face
// accessories): the catalogue's head rows handed to the head generator.

#include "customerGame/utils/HeadClothingArt.h"

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "art/ArtLibrary.h"
#include "art/symbols/clothing_head/ClothingHeadSymbols.h"
#include "customerGame/data/ClothingArtNames.h"
#include "customerGame/data/ClothingData.h"

namespace customerGame::utils {

namespace {

using customerGame::data::ClothingArtNames;
using customerGame::data::ClothingData;
using customerGame::data::ClothingItem;
using art::symbols::clothing_head::HeadwearRow;

std::optional<HeadwearRow::Kind> headKindOf(const std::string& type) {
    using K = HeadwearRow::Kind;
    if (type == ClothingItem::TYPE_HAIR) return K::Hair;
    if (type == ClothingItem::TYPE_BANGS) return K::Bangs;
    if (type == ClothingItem::TYPE_FACIALHAIR) return K::FacialHair;
    if (type == ClothingItem::TYPE_HAT) return K::Hat;
    if (type == ClothingItem::TYPE_ACC_FACE) return K::FaceAccessory;
    return std::nullopt;
}

// The piece suffix of one of the item's part symbols: what follows
// "worker_" + the longest of its art base names that the symbol starts with.
std::pair<std::string, std::string> baseAndPiece(const ClothingItem& item, const std::string& symbol) {
    const std::string base = item.isTinting() ? *item.tintSKU : item.tag;
    std::string best;
    for (const std::string& b : {base, base + "_M", base + "_F"}) {
        const std::string prefix = "worker_" + b;
        if (symbol.rfind(prefix, 0) == 0 && b.size() > best.size()) best = b;
    }
    return {best, symbol.substr(7 + best.size())};
}

HeadwearRow rowOf(const ClothingItem& item, HeadwearRow::Kind kind) {
    using C = ClothingItem;
    const auto has = [&item](std::uint32_t f) { return item.hasOption(f); };
    HeadwearRow r;
    r.kind = kind;
    r.tag = item.tag;
    r.title = item.title;
    if (kind == HeadwearRow::Kind::Hair || kind == HeadwearRow::Kind::Bangs) {
        r.backHair = has(C::OPTIONS_HAS_BACK_HAIR);
        r.hairFade = has(C::OPTIONS_HAIR_HAS_FADE);
        r.irregularHair = has(C::OPTIONS_IS_IRREGULARHAIR);
    }
    if (kind == HeadwearRow::Kind::Hat) {
        r.fullMask = has(C::OPTIONS_HAT_FULLMASK);
        r.fullMaskAllowGlasses = has(C::OPTIONS_HAT_FULLMASK_ALLOWGLASSES);
        r.cowl = has(C::OPTIONS_HAT_COWL);
        r.partialMask = has(C::OPTIONS_HAT_PARTIALMASK);
        r.includesHair = has(C::OPTIONS_HAT_INCLUDESHAIR);
        r.includesBack = has(C::OPTIONS_HAT_INCLUDESBACK);
    }
    if (kind == HeadwearRow::Kind::FaceAccessory) {
        r.eyeMask = has(C::OPTIONS_GLASSES_MASK);
        // Face paint's eye pieces come with the paint itself.
        r.makeup = has(C::OPTIONS_GLASSES_IS_MAKEUP);
        r.hasMouth = has(C::OPTIONS_GLASSES_HAS_MOUTH);
        r.brimRaisedFrame = has(C::OPTIONS_GLASSES_HAS_BRIMRAISEDFRAME);
    }
    r.tinting = item.isTinting();
    r.tintSlots = {item.tintColor1, item.tintColor2, item.tintColor3, item.tintDecalColor};
    // An item's own colours: one list per slot, or one list that names the
    // colours of all three.
    const ClothingItem::ColorList lists[3] = {item.limitColor1, item.limitColor2, item.limitColor3};
    for (int i = 0; i < 3; ++i)
        if (lists[i] && !lists[i]->empty()) r.fixedColors[static_cast<size_t>(i)] = lists[i]->front();
    if (lists[0] && !lists[1] && !lists[2])
        for (size_t i = 1; i < 3 && i < lists[0]->size(); ++i) r.fixedColors[i] = (*lists[0])[i];
    return r;
}

// Rows sharing one art name share one drawing: the words all their titles
// end in name it, and every row's needs (its tint layers, the raised frame,
// the mouth and eye pieces) are kept, so the art serves all of them.
void merge(HeadwearRow& into, const HeadwearRow& more) {
    if (into.kind != HeadwearRow::Kind::HatDecal) into.title = ClothingArtNames::sharedTitle(into.title, more.title);
    into.tinting = into.tinting || more.tinting;
    for (size_t i = 0; i < 4; ++i) into.tintSlots[i] = into.tintSlots[i] || more.tintSlots[i];
    into.brimRaisedFrame = into.brimRaisedFrame || more.brimRaisedFrame;
    into.hasMouth = into.hasMouth || more.hasMouth;
    into.includesHair = into.includesHair || more.includesHair;
}

// Head-group art: every part and hat-decal symbol the catalogue's head rows
// imply, drawn by the head generator.
}  // namespace

void HeadClothingArt::define(art::ArtLibrary& library) {
    const ClothingData catalogue;
    std::vector<std::string> order;
    std::map<std::string, HeadwearRow> rows;
    const auto add = [&](HeadwearRow row) {
        auto it = rows.find(row.name);
        if (it == rows.end()) {
            order.push_back(row.name);
            rows.emplace(row.name, std::move(row));
        } else {
            merge(it->second, row);
        }
    };
    for (const auto& item : catalogue.clothing) {
        const auto kind = headKindOf(item->type);
        if (!kind) continue;
        const HeadwearRow common = rowOf(*item, *kind);
        for (const std::string& symbol : ClothingArtNames::partSymbols(*item)) {
            HeadwearRow row = common;
            row.name = symbol;
            std::tie(row.base, row.piece) = baseAndPiece(*item, symbol);
            add(std::move(row));
        }
        for (const std::string& decal : ClothingArtNames::decalSymbols(*item)) {
            HeadwearRow row;
            row.kind = HeadwearRow::Kind::HatDecal;
            row.name = decal;
            row.base = decal;
            row.tag = item->tag;
            row.title = item->title;
            row.hostBase = item->isTinting() ? *item->tintSKU : item->tag;
            row.hostTitle = item->title;
            row.tintSlots[3] = item->tintDecalColor;
            add(std::move(row));
        }
    }
    std::vector<HeadwearRow> list;
    list.reserve(order.size());
    for (const std::string& name : order) list.push_back(rows.at(name));
    art::symbols::clothing_head::ClothingHeadSymbols::define(library, list);
}


}  // namespace customerGame::utils
