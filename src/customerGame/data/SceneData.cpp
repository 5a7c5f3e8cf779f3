/*
 * Keeps a scene's title, background, figures and bubbles, and turns the whole into and out of an
 * object form. Loading and saving hand each list entry to SceneTaviData or SceneBubbleData, and
 * the add methods build a RecordObject too, so a new entry passes through the same populate code
 * as a loaded one. Figures are looked up by workerID or customerType and bubbles by bubbleID,
 * while the depth setters address entries by their index in the vectors.
 */
#include "customerGame/data/SceneData.h"

#include "customerGame/data/RecordText.h"
#include "wendmoor/api/utils/Tracer.h"

namespace customerGame::data {

using wendmoor::api::utils::Tracer;

namespace {

RecordValue nullable(const std::optional<std::string>& text) {
    return text ? RecordValue(*text) : RecordValue(nullptr);
}

}  // namespace

void SceneData::setupDefaults() {
    tavis.clear();
    bubbles.clear();
}

void SceneData::populateSceneData(const RecordObject& obj) {
    // The lists are emptied first, so populating again replaces the entries; number and text
    // fields whose keys are absent keep their earlier values.
    tavis.clear();
    bubbles.clear();
    auto number = [&](const char* key, double& field) {
        if (const RecordValue* v = obj.find(key)) field = v->toNumber();
    };
    auto text = [&](const char* key, std::string& field) {
        // A null becomes the empty string here, because toText would give the text "null".
        if (const RecordValue* v = obj.find(key)) field = v->isNull() ? std::string() : v->toText();
    };
    number("sceneVersion", sceneVersion);
    number("sceneID", sceneID);
    number("bgX", bgX);
    number("bgY", bgY);
    number("bgScale", bgScale);
    text("sceneTitle", sceneTitle);
    text("background", background);
    if (const RecordValue* v = obj.find("tavis")) {
        // A value that isn't a list yields an empty list from list(), so a null "tavis" adds
        // nothing.
        for (const RecordObject& entry : v->list()) tavis.emplace_back(entry);
    }
    if (const RecordValue* v = obj.find("bubbles")) {
        for (const RecordObject& entry : v->list()) bubbles.emplace_back(entry);
    }
}

RecordObject SceneData::getDataToSave() const {
    RecordValue::List figureForms;
    for (const SceneTaviData& figure : tavis) figureForms.push_back(figure.getDataToSave());
    RecordValue::List bubbleForms;
    for (const SceneBubbleData& bubble : bubbles) bubbleForms.push_back(bubble.getDataToSave());
    return RecordObject{{"sceneID", sceneID}, {"sceneTitle", sceneTitle}, {"sceneVersion", sceneVersion},
                        {"background", background}, {"bgX", bgX}, {"bgY", bgY}, {"bgScale", bgScale},
                        {"tavis", std::move(figureForms)}, {"bubbles", std::move(bubbleForms)}};
}

void SceneData::addTavi(double workerID, double x, double y, double scale, double rotation, double pose,
                        double eyeEmote, double mouthEmote, const std::optional<std::string>& clothingData) {
    // depth, sitting and customerType are left out, so the new figure gets depth 1, is not sitting
    // and has no customer type.
    tavis.emplace_back(RecordObject{{"workerID", workerID}, {"x", x}, {"y", y}, {"scale", scale},
                                    {"rotation", rotation}, {"pose", pose}, {"eyeEmote", eyeEmote},
                                    {"mouthEmote", mouthEmote}, {"clothingData", nullable(clothingData)},
                                    {"flipped", 0}, {"prop", nullptr}});
}

void SceneData::addCustomerTavi(const std::string& customerType, double x, double y, double scale,
                                double rotation, double pose, double eyeEmote, double mouthEmote,
                                const std::optional<std::string>& style) {
    // With workerID -1 the figure can only be found again by its customerType.
    tavis.emplace_back(RecordObject{{"workerID", -1}, {"customerType", customerType}, {"x", x}, {"y", y},
                                    {"scale", scale}, {"rotation", rotation}, {"pose", pose},
                                    {"eyeEmote", eyeEmote}, {"mouthEmote", mouthEmote},
                                    {"clothingData", nullable(style)}, {"flipped", 0}, {"prop", nullptr}});
}

void SceneData::removeTavi(double workerID, const std::optional<std::string>& customerType) {
    for (auto it = tavis.begin(); it != tavis.end(); ++it) {
        // Either key can match, and the first figure that does is removed. A workerID of -1 or
        // below is never compared, so it can't hit a customer added with -1.
        if ((workerID > -1 && it->workerID == workerID) || (customerType && it->customerType == customerType)) {
            tavis.erase(it);
            return;
        }
    }
    Tracer::error("ERROR: Could not find tavi to delete!: " + RecordText::numberText(workerID) + ", " +
                  customerType.value_or("null"));
}

bool SceneData::isInScene(double workerID, const std::optional<std::string>& customerType) const {
    for (const SceneTaviData& figure : tavis) {
        // Only one key decides here: with workerID 5 the customer type is ignored, and with -1 a
        // figure matches only on a given customerType.
        if (workerID != -1 ? figure.workerID == workerID : (customerType && figure.customerType == customerType)) {
            return true;
        }
    }
    return false;
}

void SceneData::setTaviDepth(int index, double depth) {
    // The signed index is checked before the cast, since -1 turned into size_t would be a huge
    // index.
    if (index >= 0 && index < static_cast<int>(tavis.size())) {
        tavis[static_cast<std::size_t>(index)].depth = depth;
    } else {
        Tracer::error("Couldn't find Tavi " + std::to_string(index) + " to set depth to " +
                      RecordText::numberText(depth) + " (Number of tavis = " + std::to_string(tavis.size()) + ")");
    }
}

void SceneData::addBubble(double x, double y, double scale, double rotation, double type,
                          const std::optional<std::string>& text, const std::optional<std::string>& font,
                          double bubbleID) {
    bubbles.emplace_back(RecordObject{{"x", x}, {"y", y}, {"scale", scale}, {"rotation", rotation},
                                      {"type", type}, {"text", nullable(text)}, {"font", nullable(font)},
                                      {"bubbleID", bubbleID}, {"position", 1}});
}

void SceneData::removeBubble(double bubbleID) {
    // -1 is the default of a bubble without an identifier, so it removes nothing rather than the
    // first such bubble.
    if (bubbleID <= -1) return;
    for (auto it = bubbles.begin(); it != bubbles.end(); ++it) {
        if (it->bubbleID == bubbleID) {
            bubbles.erase(it);
            return;
        }
    }
}

double SceneData::newBubbleID(double now) const {
    // With now = 1000 and bubbles 990, 1000 and 1004, id goes 1000, 1001, 1005. One pass is
    // enough, since id only grows and each raise puts it above the bubble just seen.
    double id = now;
    for (const auto& bubble : bubbles) {
        if (bubble.bubbleID >= id) id = bubble.bubbleID + 1;
    }
    return id;
}

void SceneData::setBubbleDepth(int index, double depth) {
    if (index >= 0 && index < static_cast<int>(bubbles.size())) {
        bubbles[static_cast<std::size_t>(index)].depth = depth;
    } else {
        Tracer::error("Couldn't find bubble " + std::to_string(index) + " to set depth to " +
                      RecordText::numberText(depth) + " (Number of bubbles = " + std::to_string(bubbles.size()) + ")");
    }
}

}  // namespace customerGame::data
