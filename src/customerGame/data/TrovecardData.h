/*
 * Holds one card with at most one figure, its background placement and its texts, where a default
 * stays in place when the loaded form lacks that key.
 */
#pragma once

#include <optional>
#include <string>

#include "customerGame/data/RecordObject.h"
#include "customerGame/data/SceneTaviData.h"

namespace customerGame::data {

// The card of one Tavi: its front (figure, subtitle, background) and the six
// texts of its back.
class TrovecardData {
public:
    double workerID = -1;
    // Empty until addTavi or a form with a "tavi" key fills it.
    std::optional<SceneTaviData> tavi;
    std::string subtitle = "Mirthwick";
    std::string background = "basics_01";
    double bgX = 0;
    double bgY = 0;
    double bgScale = 1.2;
    std::string firstAppearanceText = "Mirthwick";
    std::string infoText = "This character was created in Mirthwick!";
    std::string hometownText = "Orrowby";
    std::string occupationText = "None";
    std::string lovesText = "Games";
    std::string hatesText = "Spiders";

    TrovecardData() { setupDefaults(); }
    explicit TrovecardData(const RecordObject& obj) { populateTrovecardData(obj); }

    // Only drops the figure; the texts and the background keep their values, and their defaults
    // come from the member initialisers above.
    void setupDefaults() { tavi.reset(); }
    void populateTrovecardData(const RecordObject& obj);
    RecordObject getDataToSave() const;

    void addTavi(double workerID, double x, double y, double scale, double rotation, double pose,
                 double eyeEmote = 1, double mouthEmote = 1,
                 const std::optional<std::string>& clothingData = std::nullopt);
};

}  // namespace customerGame::data
