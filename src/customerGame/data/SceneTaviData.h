#pragma once

#include <cmath>
#include <optional>
#include <string>

#include "customerGame/data/RecordObject.h"

namespace customerGame::data {

// One figure placed in a scene or on a card: an own Tavi (with a copy of
// its whole record string) or a customer (with its outfit style number).
class SceneTaviData {
public:
    double workerID = -1;
    std::optional<std::string> customerType;
    double x = NAN, y = NAN;
    double scale = NAN;
    double rotation = NAN;
    double pose = NAN;
    bool flipped = false;
    bool sitting = false;
    double eyeEmote = NAN;
    double mouthEmote = NAN;
    std::optional<std::string> prop;
    std::optional<std::string> clothingData;
    double depth = 1;

    SceneTaviData() = default;
    explicit SceneTaviData(const RecordObject& obj) { populateTaviData(obj); }

    void populateTaviData(const RecordObject& obj);
    RecordObject getDataToSave() const;
};

}  // namespace customerGame::data
