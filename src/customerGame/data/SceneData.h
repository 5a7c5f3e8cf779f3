#pragma once

#include <optional>
#include <string>
#include <vector>

#include "customerGame/data/RecordObject.h"
#include "customerGame/data/SceneBubbleData.h"
#include "customerGame/data/SceneTaviData.h"

namespace customerGame::data {

// One scene: title, background and the ordered lists of figures and bubbles.
class SceneData {
public:
    double sceneID = -1;
    std::string sceneTitle;
    double sceneVersion = 1;
    std::string background = "basics_01";
    double bgX = 0;
    double bgY = 0;
    double bgScale = 1;
    std::vector<SceneTaviData> tavis;
    std::vector<SceneBubbleData> bubbles;

    SceneData() { setupDefaults(); }
    explicit SceneData(const RecordObject& obj) { populateSceneData(obj); }

    void setupDefaults();
    void populateSceneData(const RecordObject& obj);
    RecordObject getDataToSave() const;

    void addTavi(double workerID, double x, double y, double scale, double rotation, double pose,
                 double eyeEmote = 1, double mouthEmote = 1,
                 const std::optional<std::string>& clothingData = std::nullopt);
    void addCustomerTavi(const std::string& customerType, double x, double y, double scale, double rotation,
                         double pose, double eyeEmote = 1, double mouthEmote = 1,
                         const std::optional<std::string>& style = std::nullopt);
    void removeTavi(double workerID = -1, const std::optional<std::string>& customerType = std::nullopt);
    bool isInScene(double workerID, const std::optional<std::string>& customerType = std::nullopt) const;
    void setTaviDepth(int index, double depth);
    void addBubble(double x, double y, double scale, double rotation, double type = 1,
                   const std::optional<std::string>& text = std::nullopt,
                   const std::optional<std::string>& font = std::nullopt, double bubbleID = -1);
    void removeBubble(double bubbleID);
    // An identifier for a new bubble: `now` (the current millisecond),
    // raised past the highest identifier the scene already holds, so that
    // bubbles made within one millisecond, or a scene saved by a clock that
    // ran ahead, never share one.
    double newBubbleID(double now) const;
    void setBubbleDepth(int index, double depth);
};

}  // namespace customerGame::data
