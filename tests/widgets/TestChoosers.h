/*
 * Supplies the scrolling strip and grid that the widget tests use, filled with numbered items
 * drawn as coloured swatches. In both subclasses the update hook turns a slot into an item through
 * panelIndexes and refills the thumb in that slot. The selection hook appends the chosen item to
 * chosen before it calls onChoose, so a callback can already read the new entry. Tests set the
 * public fields directly and read the records back from them.
 */
#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "customerGame/models/ScrollingSet.h"
#include "customerGame/models/ScrollingThumb.h"
#include "customerGame/models/ScrollingTile.h"
#include "customerGame/models/ScrollingTileSet.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"

namespace widgets_test {

using Items = customerGame::models::ScrollingSet::Items;

// Item i holds the value i, so an index and its item can be compared directly. A count of zero or
// less gives an empty list, not a null pointer.
inline std::shared_ptr<Items> numbers(int n) {
    auto items = std::make_shared<Items>();
    for (int i = 0; i < n; ++i) items->emplace_back(i);
    return items;
}

// A swatch standing for an item's picture: a hue per item.
inline std::shared_ptr<runtime::display::Shape> swatch(int item, double size) {
    // Colours repeat every seven items: item 9 takes hues[2]. The item must not be negative, which
    // both callers check before they draw.
    static const std::uint32_t hues[] = {0xFF7B6B, 0xFFC83D, 0x7BCB5B, 0x3FC7B3, 0x6EC3F0, 0x9D7FE2, 0xFF9CC6};
    auto shape = std::make_shared<runtime::display::Shape>();
    shape->setName("item_" + std::to_string(item));
    auto& g = shape->graphics();
    g.beginFill(hues[item % 7]);
    // The margins are equal, since 0.12 + 0.76 + 0.12 = 1: at size 50 the square runs from 6 to
    // 44.
    g.drawRoundRect(size * 0.12, size * 0.12, size * 0.76, size * 0.76, size * 0.3);
    g.endFill();
    g.beginFill(0xFFFFFF, 0.6);
    g.drawCircle(size * 0.38, size * 0.36, size * 0.08);
    g.endFill();
    return shape;
}

// A strip that draws each item as a swatch, badges every fifth item and
// reports choices through a callback.
class TestStrip : public customerGame::models::ScrollingSet {
public:
    using ScrollingSet::ScrollingSet;
    void updatePanel(int slot) override {
        ++panelUpdates;
        if (slot < 0 || slot >= static_cast<int>(thumbs.size())) return;
        const int item = panelIndexes[static_cast<std::size_t>(slot)];
        auto& thumb = *thumbs[static_cast<std::size_t>(slot)];
        if (item >= 0 && item < itemCount()) {
            std::optional<std::string> pack;
            // Badges items 0, 5, 10 and so on; otherwise pack stays empty.
            if (badges && item % 5 == 0) pack = "wombrel";
            thumb.updateContent(swatch(item, thumbSize), item, item == selectedPanelIndex, pack);
        } else {
            // A slot scrolled past either end of the list still has a thumb, so its picture is
            // cleared.
            thumb.updateContent(nullptr, item, false);
        }
    }
    void selectedThumb(int slot) override {
        chosen.push_back(panelIndexes[static_cast<std::size_t>(slot)]);
        if (onChoose) onChoose();
    }
    // The slot that shows `item`, or -1.
    int slotOf(int item) const {
        for (std::size_t k = 0; k < panelIndexes.size(); ++k) {
            if (panelIndexes[k] == item) return static_cast<int>(k);
        }
        return -1;
    }
    bool badges = false;
    int panelUpdates = 0;
    std::vector<int> chosen;
    std::function<void()> onChoose;
};

// A grid that draws each item as a swatch and counts the hooks.
class TestGrid : public customerGame::models::ScrollingTileSet {
public:
    using ScrollingTileSet::ScrollingTileSet;
    void updatePanel(int i) override {
        if (i < 0 || i >= static_cast<int>(thumbs.size())) return;
        const int item = panelIndexes[static_cast<std::size_t>(i)];
        auto& tile = *thumbs[static_cast<std::size_t>(i)];
        if (item >= 0 && item < itemCount()) {
            auto content = swatch(item, thumbSize);
            tile.updateContent(content, item == selectedPanelIndex);
        } else {
            tile.updateContent(nullptr);
        }
    }
    void selectedThumb(int i) override {
        chosen.push_back(panelIndexes[static_cast<std::size_t>(i)]);
        if (onChoose) onChoose();
    }
    void stoppedScrolling() override { ++stops; }
    int stops = 0;
    std::vector<int> chosen;
    std::function<void()> onChoose;
};

}  // namespace widgets_test
