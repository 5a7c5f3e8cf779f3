/*
 * Translates one bubble between its fields and a RecordObject, with an empty optional text or font
 * written as a null value and read back as an empty optional.
 */
#include "customerGame/data/SceneBubbleData.h"

namespace customerGame::data {

namespace {

std::optional<std::string> textOrNull(const RecordValue& value) {
    if (value.isNull()) return std::nullopt;
    return value.toText();
}

RecordValue nullable(const std::optional<std::string>& text) {
    return text ? RecordValue(*text) : RecordValue(nullptr);
}

}  // namespace

void SceneBubbleData::populateTaviData(const RecordObject& obj) {
    // type, bubbleID and text fall back to 1, -1 and no text when their keys are absent, so a
    // second populate resets them, while the fields read below keep whatever they held.
    const RecordValue* value = obj.find("type");
    type = value ? value->toNumber() : 1;
    value = obj.find("bubbleID");
    bubbleID = value ? value->toNumber() : -1;
    value = obj.find("text");
    text = value ? textOrNull(*value) : std::nullopt;
    auto number = [&](const char* key, double& field) {
        if (const RecordValue* v = obj.find(key)) field = v->toNumber();
    };
    number("x", x);
    number("y", y);
    number("scale", scale);
    number("rotation", rotation);
    number("position", position);
    // A null font clears the field; an absent key leaves it.
    if (const RecordValue* v = obj.find("font")) font = textOrNull(*v);
    number("depth", depth);
}

RecordObject SceneBubbleData::getDataToSave() const {
    return RecordObject{{"bubbleID", bubbleID}, {"text", nullable(text)},  {"type", type},
                        {"x", x},               {"y", y},                  {"scale", scale},
                        {"rotation", rotation}, {"font", nullable(font)}, {"position", position},
                        {"depth", depth}};
}

}  // namespace customerGame::data
