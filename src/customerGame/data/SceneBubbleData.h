/*
 * Holds the placement, text and font of one bubble; the constructor taking a RecordObject runs the
 * member initialisers first, so keys absent from the object leave these defaults in place.
 */
#pragma once

#include <cmath>
#include <optional>
#include <string>

#include "customerGame/data/RecordObject.h"

namespace customerGame::data {

// One speech or caption bubble of a scene.
class SceneBubbleData {
public:
    double bubbleID = -1;
    std::optional<std::string> text;
    double type = 1;
    double position = 1;
    std::optional<std::string> font;
    // NaN marks a placement number never set.
    double x = NAN, y = NAN;
    double scale = NAN;
    double rotation = NAN;
    double depth = 1;

    SceneBubbleData() = default;
    explicit SceneBubbleData(const RecordObject& obj) { populateTaviData(obj); }

    void populateTaviData(const RecordObject& obj);
    RecordObject getDataToSave() const;
};

}  // namespace customerGame::data
