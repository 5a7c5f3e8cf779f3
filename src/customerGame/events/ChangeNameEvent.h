#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "runtime/events/Event.h"

namespace customerGame::events {

// A name or title typed in the finish panel, as the text entry closed it.
class ChangeNameEvent : public runtime::events::Event {
public:
    static inline const std::string CHANGE_NAME = "changeName";

    ChangeNameEvent(std::string type, std::string newName, bool bubbles = false, bool cancelable = false);

    // A copy with the same type, payload and flags.
    std::unique_ptr<runtime::events::Event> clone() const override;

    std::string newName;
};

}  // namespace customerGame::events
