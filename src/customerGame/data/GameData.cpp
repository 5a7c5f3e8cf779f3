/*
 * Answers lookups on the game's catalogue of backgrounds, poses, props, bubbles, fonts, packs and
 * customers. The constructor fills the lists from ContentTables and from literals, and the lookups
 * scan them from the front, so the first row with a matching key wins. Pack keys tie the lists
 * together, and the order of customerPacks shapes both the category lists and the sorted prop
 * list. An unknown key yields false, an empty list, nullopt or a fallback value. Thumbnail scaling
 * stands apart: it reads no table and throws on an unusable picture.
 */
#include "customerGame/data/GameData.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/ContentTables.h"
#include "customerGame/data/UserData.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/geom/ColorTransform.h"
#include "runtime/geom/Matrix.h"

namespace customerGame::data {

namespace {

const std::string DEFAULT_BACKGROUND{"basics_01"};
const std::string CATEGORY_MINE{"mine"};

}  // namespace

GameData::GameData(core::GameModule* gameObj)
    : gameObj(gameObj),
      backgrounds(ContentTables::backgrounds()),
      poses(ContentTables::poses()),
      props(ContentTables::props()),
      bubbleTypes{1, 2, 3, 4, 5, 6, 7, 8, 9},
      captionBubbles{5, 6},
      fonts{"Bramblyn Regular", "Hey Gorgeous", "Source Sans Pro Bold"},
      customerPacks{
          {CustomerPack::PACK_HADDRUM, "Haddrum", 4},   {CustomerPack::PACK_ROVALIND, "Rovalind", 4},
          {CustomerPack::PACK_FENWOLD, "Fenwold", 4},   {CustomerPack::PACK_BELMORR, "Belmorr", 4},
          {CustomerPack::PACK_KAVREL, "Kavrel", 4},     {CustomerPack::PACK_NESTOVAR, "Nestovar", 4},
          {CustomerPack::PACK_QUISTOR, "Quistor", 4},   {CustomerPack::PACK_LUMPKIT, "Lumpkit", 4},
          {CustomerPack::PACK_WOMBREL, "Wombrel", 4},   {CustomerPack::PACK_GRENDLE, "Grendle", 4},
          {CustomerPack::PACK_TOLVANE, "Tolvane", 4},   {CustomerPack::PACK_DRUBBIN, "Drubbin", 4},
          {CustomerPack::PACK_OSTREVEL, "Ostrevel", 4}, {CustomerPack::PACK_THIMBROOK, "Thimbrook", 4},
          {CustomerPack::PACK_SKELLAN, "Skellan", 4},   {CustomerPack::PACK_MARLOFT, "Marloft", 4},
          {CustomerPack::PACK_YARROWIN, "Yarrowin", 4},
      },
      customers(ContentTables::customers()) {
    // Both ends are included, giving sixteen frames. Whole numbers of this size are exact in a
    // double, so the equality search in hasPose finds them.
    for (double frame = 539; frame <= 554; ++frame) gearmundPoses.push_back(frame);
}

std::vector<std::string> GameData::getBackgroundsAvailable(const std::string& category) const {
    std::vector<std::string> keys;
    for (const auto& row : backgrounds) {
        if (row.category == category) keys.push_back(row.sku);
    }
    return keys;
}

// The three general categories come first, then one per pack in customerPacks order. A category is
// listed even when no background belongs to it.
std::vector<std::string> GameData::getBackgroundCategories() const {
    std::vector<std::string> categories{BackgroundData::TYPE_OUTSIDE, BackgroundData::TYPE_INSIDE,
                                        BackgroundData::TYPE_PATTERN};
    for (const auto& pack : customerPacks) categories.push_back(pack.key);
    return categories;
}

std::optional<std::string> GameData::getBackgroundCategory(const std::string& sku) const {
    for (const auto& row : backgrounds) {
        if (row.sku == sku) return row.category;
    }
    return std::nullopt;
}

bool GameData::hasBackground(const std::string& sku) const {
    return std::any_of(backgrounds.begin(), backgrounds.end(), [&](const auto& row) { return row.sku == sku; });
}

// The reference points into the table or at the file's constant, not at the argument, so passing a
// temporary sku is fine. A reference to a row lasts only while the backgrounds list is left
// unchanged.
const std::string& GameData::backgroundOrDefault(const std::string& sku) const {
    for (const auto& row : backgrounds) {
        if (row.sku == sku) return row.sku;
    }
    return DEFAULT_BACKGROUND;
}

// The id is compared with clipName; the display name in customerName is not a key.
bool GameData::hasCustomer(const std::string& rosterId) const {
    return std::any_of(customers.begin(), customers.end(), [&](const auto& row) { return row.clipName == rosterId; });
}

bool GameData::hasProp(const std::string& sku) const {
    return std::any_of(props.begin(), props.end(), [&](const auto& row) { return row.sku == sku; });
}

// Frames must match exactly, so 539.5 is refused in either list. The robot flag picks the list:
// 545 is found among gearmundPoses whatever the poses table holds.
bool GameData::hasPose(double frame, bool robot) const {
    const auto& list = robot ? gearmundPoses : poses;
    return std::find(list.begin(), list.end(), frame) != list.end();
}

bool GameData::hasBubbleType(double bubbleType) const {
    return std::find(bubbleTypes.begin(), bubbleTypes.end(), bubbleType) != bubbleTypes.end();
}

bool GameData::hasFont(const std::string& font) const {
    return std::find(fonts.begin(), fonts.end(), font) != fonts.end();
}

std::vector<std::string> GameData::getCharacterCategories() const {
    std::vector<std::string> categories{CATEGORY_MINE};
    for (const auto& pack : customerPacks) categories.push_back(pack.key);
    return categories;
}

std::vector<std::string> GameData::getCustomers(const std::string& packKey) const {
    std::vector<std::string> ids;
    for (const auto& row : customers) {
        if (row.customerPack == packKey) ids.push_back(row.clipName);
    }
    return ids;
}

// An id that is not in the roster comes back unchanged, so the caller still has a text to show.
std::string GameData::getCustomerName(const std::string& rosterId) const {
    for (const auto& row : customers) {
        if (row.clipName == rosterId) return row.customerName;
    }
    return rosterId;
}

bool GameData::customerHasStyle(const std::string& rosterId, const std::string& style) const {
    const CustomerData* row = nullptr;
    for (const auto& candidate : customers) {
        if (candidate.clipName == rosterId) {
            row = &candidate;
            break;
        }
    }
    // This test comes before the one for style A, so an unknown customer has no style at all,
    // while a known one has A without any flag.
    if (row == nullptr) return false;
    if (style == "A") return true;
    if (style == "B") return row->hasStyleB;
    if (style == "H") return row->hasStyleH;
    if (style == "W") return row->hasStyleW;
    if (style == "X") return row->hasStyleX;
    if (style == "Y") return row->hasStyleY;
    if (style == "Z") return row->hasStyleZ;
    // The name is compared whole, so extra3 reads flag 3, while extra0, extra03 and extra17 match
    // nothing and end in false.
    for (int k = 1; k <= CustomerData::MAX_EXTRA_STYLES; ++k) {
        if (style == "extra" + std::to_string(k)) return row->hasStyleExtra(k);
    }
    return false;
}

bool GameData::bubbleIsCaption(double bubbleType) const {
    for (double kind : captionBubbles) {
        if (kind == bubbleType) return true;
    }
    return false;
}

std::vector<std::string> GameData::getPropSKUs(const std::optional<std::string>& filter) const {
    // Read at every call, so a change in the settings shows the next time the chooser opens.
    const bool sortByPacks = gameObj != nullptr && gameObj->userData != nullptr && gameObj->userData->sortPropsByPacks;
    return propSKUs(filter, sortByPacks);
}

// Both orders apply the same filter, and props sharing a pack keep their table order. Sorting
// changes only how the groups are arranged.
std::vector<std::string> GameData::propSKUs(const std::optional<std::string>& filter, bool sortByPacks) const {
    // The packs filter also accepts any prop that has a pack, whatever hasFilterType answers for
    // that row.
    auto passes = [&](const PropData& row) {
        return row.hasFilterType(filter) ||
               (filter && *filter == PropData::FILTER_PACKS && row.customerPack.has_value());
    };
    std::vector<std::string> keys;
    if (!sortByPacks) {
        for (const auto& row : props) {
            if (passes(row)) keys.push_back(row.sku);
        }
        return keys;
    }
    // Pack groups in pack order with the mascot's pack (first in the table)
    // moved behind the others, then the base props.
    std::vector<const std::string*> packOrder;
    // Starting at 1 leaves out the first pack, which the next line appends: Haddrum, Rovalind,
    // Fenwold becomes Rovalind, Fenwold, Haddrum. An empty table adds nothing here, and the check
    // below keeps front() from being called on it.
    for (std::size_t i = 1; i < customerPacks.size(); ++i) packOrder.push_back(&customerPacks[i].key);
    if (!customerPacks.empty()) packOrder.push_back(&customerPacks.front().key);
    std::map<std::string, std::vector<std::string>> groups;
    std::vector<std::string> base;
    for (const auto& row : props) {
        if (!passes(row)) continue;
        if (row.customerPack) {
            groups[*row.customerPack].push_back(row.sku);
        } else {
            base.push_back(row.sku);
        }
    }
    // The output follows packOrder, not the map's alphabetical order. Only packs listed in
    // customerPacks are visited, so a prop with a new pack key needs that pack listed there too.
    for (const std::string* pack : packOrder) {
        auto found = groups.find(*pack);
        if (found != groups.end()) keys.insert(keys.end(), found->second.begin(), found->second.end());
    }
    keys.insert(keys.end(), base.begin(), base.end());
    return keys;
}

std::optional<std::string> GameData::getPropType(const std::optional<std::string>& sku) const {
    if (!sku) return std::nullopt;
    for (const auto& row : props) {
        if (row.sku == *sku) return row.category;
    }
    return std::nullopt;
}

// A prop without a pack gives nullopt just as a missing or unknown sku does; hasProp tells these
// cases apart.
std::optional<std::string> GameData::getPropPack(const std::optional<std::string>& sku) const {
    if (!sku) return std::nullopt;
    for (const auto& row : props) {
        if (row.sku == *sku) return row.customerPack;
    }
    return std::nullopt;
}

std::shared_ptr<runtime::display::PixelBuffer> GameData::createSceneThumb(
    const std::shared_ptr<runtime::display::PixelBuffer>& source) const {
    // A missing or empty picture has no scale to fit it by; the caller hears of it.
    if (source == nullptr) throw std::invalid_argument("createSceneThumb: no source picture");
    // The null check has to come first, since this line uses the pointer. Refusing a width of 0
    // also protects the block test below, where 0 % side is 0 and the height would then be divided
    // by zero.
    if (source->disposed() || source->width() <= 0) {
        throw std::invalid_argument("createSceneThumb: the source picture has no width");
    }
    const int side = static_cast<int>(sceneThumbSize);
    auto thumb = std::make_shared<runtime::display::PixelBuffer>(side, side, false, 0xFFFFFFFF);
    // A picture a whole number of times the thumbnail's width (the editor's
    // 1024) is averaged block by block: the same smoothing as drawing it
    // scaled, several times faster, which a save feels.
    const int width = source->width(), height = source->height();
    // With a side of 256, a 1024 by 768 picture gives blocks of 4, and 768 % 4 is 0, so it is
    // reduced here. A picture narrower than the side fails the first test, which stops the second
    // from dividing by width / side when that is 0.
    if (width % side == 0 && height % (width / side) == 0) {
        thumb->drawReduced(*source, width / side);
        return thumb;
    }
    // One factor taken from the width serves both axes, so proportions hold but the height is not
    // fitted. With a side of 256, a 1000 by 1500 picture scales by 0.256 to 256 by 384, and the
    // rows beyond 256 fall outside the thumbnail. A picture narrower than the side is enlarged.
    const double factor = sceneThumbSize / width;
    const runtime::display::Bitmap picture(source, true);
    thumb->draw(picture, runtime::geom::Matrix::scaling(factor, factor), runtime::geom::ColorTransform(), true);
    return thumb;
}

}  // namespace customerGame::data
