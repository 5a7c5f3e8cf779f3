#pragma once

#include <memory>
#include <string>

#include "runtime/events/Event.h"

namespace customerGame::events {

// Bus notice about a banner: y is a banner's vertical offset in device pixels.
class AdOffsetEvent : public runtime::events::Event {
public:
    static inline const std::string OFFSET = "offset";

    AdOffsetEvent(std::string type, double y, bool isDefaultAd = false, bool bubbles = false,
         bool cancelable = false);

    // The copy carries the type, y, isDefaultAd and the two flags, not text.
    std::unique_ptr<runtime::events::Event> clone() const override;

    double y = 0;
    std::string text;
    bool isDefaultAd = false;
};

}  // namespace customerGame::events
