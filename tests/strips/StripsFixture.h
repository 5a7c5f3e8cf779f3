#pragma once

#include <array>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../widgets/WidgetFixture.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/data/ClothingItem.h"
#include "customerGame/data/GameData.h"
#include "customerGame/events/BookmarkEvent.h"
#include "customerGame/events/ChangeClothingEvent.h"
#include "customerGame/events/ChangeSceneEvent.h"
#include "customerGame/events/ShowScrollerEvent.h"
#include "customerGame/models/ScrollingSet.h"
#include "customerGame/models/ScrollingThumb.h"
#include "customerGame/models/ScrollingTile.h"
#include "customerGame/models/ScrollingTileSet.h"
#include "customerGame/utils/TableArt.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/display/PixelBuffer.h"

namespace strips_test {

using Items = customerGame::models::ScrollingSet::Items;

// What one event on the bus carried.
struct Sent {
    std::string type;
    std::optional<std::string> category;
    std::optional<std::string> sku;
    std::optional<std::string> clothingType;
};

// The widget fixture with the content catalogue, the table-driven art and
// every chooser event recorded.
class StripsFixture : public widgets_test::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        customerGame::utils::TableArt::install();
        game->upscaleAmount = 2;
        game->gameData = std::make_shared<customerGame::data::GameData>(game.get());
        // Figure thumbs are dressed scene figures.
        game->clothingData = std::make_shared<customerGame::data::ClothingData>(game.get());
        using namespace customerGame::events;
        for (const auto& type : {ChangeSceneEvent::SELECT_BUBBLE, ChangeSceneEvent::CHANGE_BUBBLESTYLE,
                                 ChangeSceneEvent::CHANGE_BUBBLEPOSITION, ChangeSceneEvent::CHANGE_FONT,
                                 ChangeSceneEvent::CHANGE_PROP, ChangeSceneEvent::SELECT_TAVI,
                                 ChangeSceneEvent::CHANGE_POSE}) {
            game->apiHelper->addEventListener(type, [this](runtime::events::Event& e) {
                auto& c = dynamic_cast<ChangeSceneEvent&>(e);
                sent.push_back({c.type(), std::nullopt, c.sku, std::nullopt});
            });
        }
        for (const auto& type : {ShowScrollerEvent::SHOW_SCROLLER, ShowScrollerEvent::CLICKED_SCROLLER}) {
            game->apiHelper->addEventListener(type, [this](runtime::events::Event& e) {
                auto& c = dynamic_cast<ShowScrollerEvent&>(e);
                sent.push_back({c.type(), c.category, c.sku, std::nullopt});
            });
        }
    }

    static std::shared_ptr<Items> list(std::initializer_list<customerGame::data::RecordValue> values) {
        return std::make_shared<Items>(values);
    }

    // A tap on the strip's thumb that shows `item` (the strip band starts at y 35 of its container).
    void tapStripItem(customerGame::models::ScrollingSet& strip, int item) {
        for (std::size_t k = 0; k < strip.panelIndexes.size(); ++k) {
            if (strip.panelIndexes[k] != item) continue;
            // At its centre, or at the part of it inside the strip's width
            // (a thumb half past the end slides under the menu's button there).
            auto centre = strip.thumbs[k]->clip->localToGlobal({28, 28});
            const auto end = strip.clip->localToGlobal({strip.screenWidth - 2, 0});
            centre.x = std::min(centre.x, end.x);
            down(centre.x / 2, centre.y / 2);
            up(centre.x / 2, centre.y / 2);
            return;
        }
        ADD_FAILURE() << "no thumb shows item " << item;
    }
    void tapTileItem(customerGame::models::ScrollingTileSet& grid, int item) {
        for (std::size_t k = 0; k < grid.panelIndexes.size(); ++k) {
            if (grid.panelIndexes[k] != item) continue;
            const auto centre = grid.thumbs[k]->clip->localToGlobal({grid.thumbSize / 2, grid.thumbSize / 2});
            down(centre.x / 2, centre.y / 2);
            up(centre.x / 2, centre.y / 2);
            return;
        }
        ADD_FAILURE() << "no tile shows item " << item;
    }

    // The drawn (not fully transparent) pixel extent of a picture, in pixels.
    struct Extent {
        int left = -1, top = -1, right = -1, bottom = -1;
        int width() const { return left < 0 ? 0 : right - left + 1; }
        int height() const { return top < 0 ? 0 : bottom - top + 1; }
    };
    static Extent drawnExtent(const runtime::display::PixelBuffer& picture) {
        Extent e;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if ((picture.getPixel32(x, y) >> 24) < 40) continue;
                if (e.left < 0 || x < e.left) e.left = x;
                if (x > e.right) e.right = x;
                if (e.top < 0) e.top = y;
                e.bottom = y;
            }
        }
        return e;
    }

    customerGame::data::ClothingData& clothing() { return *game->clothingData; }

    // A plain shirt row of our own, copied from the catalogue's first row and
    // put at its front: `tints` says which of the four slots it tints, and
    // its tint art is named `tintPrefix` + `tag`.
    std::shared_ptr<customerGame::data::ClothingItem> addShirtRow(const std::string& tag, std::array<bool, 4> tints,
                                                                  const std::string& tintPrefix) {
        using customerGame::data::ClothingItem;
        auto row = std::make_shared<ClothingItem>(*clothing().clothing.front());
        row->tag = tag;
        row->type = ClothingItem::TYPE_SHIRT;
        row->tintSKU = tintPrefix + tag;
        row->tintColor1 = tints[0];
        row->tintColor2 = tints[1];
        row->tintColor3 = tints[2];
        row->tintDecal = std::nullopt;
        row->tintDecalColor = tints[3];
        row->limitColor1 = row->limitColor2 = row->limitColor3 = row->limitDecalColor = nullptr;
        row->decalSwap = {};
        row->decalMatchColor = 0;
        row->colorForceMatch = {};
        row->tintHolidayBonus = 0;
        row->previewColors = std::nullopt;
        row->customerPack = std::nullopt;
        clothing().clothing.insert(clothing().clothing.begin(), row);
        clothing().indexRows();
        return row;
    }

    std::vector<Sent> sent;
};

}  // namespace strips_test
