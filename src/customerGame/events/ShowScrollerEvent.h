#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "runtime/events/Event.h"

namespace customerGame::events {

// Opens or closes a grid list, or carries the choice made in one: `category` says
// what the list shows or what was chosen from, `sku` the chosen or current item.
class ShowScrollerEvent : public runtime::events::Event {
public:
    static inline const std::string SHOW_SCROLLER = "showScroller";
    static inline const std::string REMOVE_SCROLLER = "removeScroller";
    static inline const std::string CLICKED_SCROLLER = "clickedScroller";

    ShowScrollerEvent(std::string type, std::optional<std::string> category = std::nullopt,
                      std::optional<std::string> sku = std::nullopt, bool bubbles = false, bool cancelable = false);

    // A copy with the same type, payload and flags.
    std::unique_ptr<runtime::events::Event> clone() const override;

    std::optional<std::string> category;
    std::optional<std::string> sku;
};

}  // namespace customerGame::events
