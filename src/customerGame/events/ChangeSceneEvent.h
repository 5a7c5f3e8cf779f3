#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "runtime/events/Event.h"

namespace customerGame::events {

// A choice made in the scene editor's menus or the card-back editor; `sku` is the
// chosen value in text form, its meaning set by the type.
class ChangeSceneEvent : public runtime::events::Event {
public:
    static inline const std::string CHANGE_POSE = "changePose";
    static inline const std::string CHANGE_PROP = "changeProp";
    static inline const std::string SELECT_TAVI = "selectTavi";
    static inline const std::string SELECT_BUBBLE = "selectBubble";
    static inline const std::string CHANGE_TEXT = "changeText";
    static inline const std::string CHANGE_FONT = "changeFont";
    static inline const std::string CHANGE_BUBBLESTYLE = "changeBubbleStyle";
    static inline const std::string CHANGE_BUBBLEPOSITION = "changeBubblePosition";
    static inline const std::string CHANGE_CUSTOMERSTYLE = "changeCustomerStyle";

    ChangeSceneEvent(std::string type, std::optional<std::string> sku = std::nullopt, bool bubbles = false,
                     bool cancelable = false);

    // A copy with the same type, payload and flags.
    std::unique_ptr<runtime::events::Event> clone() const override;

    std::optional<std::string> sku;
};

}  // namespace customerGame::events
