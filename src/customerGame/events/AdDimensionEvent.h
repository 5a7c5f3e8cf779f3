#pragma once

#include <memory>
#include <string>

#include "runtime/events/Event.h"

namespace customerGame::events {

// Bus notice about a banner: height is the banner's height in device pixels.
class AdDimensionEvent : public runtime::events::Event {
public:
    static inline const std::string DIMENSIONS = "dimensions";

    AdDimensionEvent(std::string type, double height, bool isDefaultAd = false, bool bubbles = false,
         bool cancelable = false);

    // The copy carries the type, height, isDefaultAd and the two flags, not text.
    std::unique_ptr<runtime::events::Event> clone() const override;

    double height = 0;
    std::string text;
    bool isDefaultAd = false;
};

}  // namespace customerGame::events
