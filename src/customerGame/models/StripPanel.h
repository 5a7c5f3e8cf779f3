#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace runtime::display {
class DisplayObject;
}

namespace customerGame::models {

class ScrollingSet;

// The slot update that every concrete strip shares: a slot outside the pool
// is logged and left as it is, a slot past either end of the list is
// cleared, and any other gets the picture of its item, highlighted when it
// is the selected one, with the item's pack badge if it has one.
class StripPanel {
public:
    struct Content {
        Content(std::shared_ptr<runtime::display::DisplayObject> picture = nullptr,
                std::optional<std::string> packKey = std::nullopt, bool mayHighlight = true)
            : picture(std::move(picture)), packKey(std::move(packKey)), mayHighlight(mayHighlight) {}
        std::shared_ptr<runtime::display::DisplayObject> picture;
        std::optional<std::string> packKey;
        // False for a picture that must never show highlighted.
        bool mayHighlight;
    };
    using Builder = std::function<Content(int itemIndex)>;

    StripPanel() = delete;

    // `drawable` (none: always) may refuse an item, which then clears the slot.
    static void update(ScrollingSet& strip, int slot, const Builder& build,
                       const std::function<bool()>& drawable = nullptr);
};

}  // namespace customerGame::models
