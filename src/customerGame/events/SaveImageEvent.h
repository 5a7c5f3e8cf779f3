#pragma once

#include <memory>
#include <string>

#include "runtime/events/Event.h"

namespace customerGame::events {

// The outcome of a photo-library save, sent on the bus.
class SaveImageEvent : public runtime::events::Event {
public:
    static inline const std::string SUCCESS = "saveImageSuccess";
    static inline const std::string ERROR = "saveImageError";
    static inline const std::string DENIED = "saveImageDenied";
    // Status names; nothing sends them on the bus.
    static inline const std::string STATUS_IS_ALLOWED = "saveImageIsAllowed";
    static inline const std::string STATUS_IS_DENIED = "saveImageIsDenied";
    static inline const std::string STATUS_NEEDS_AUTHORIZATION = "saveImageNeedsAuthorization";

    explicit SaveImageEvent(std::string type, bool alreadyDenied = false, bool bubbles = false,
                            bool cancelable = false);

    std::unique_ptr<runtime::events::Event> clone() const override;

    // For DENIED: whether the user had already refused before this request.
    bool alreadyDenied = false;
};

}  // namespace customerGame::events
