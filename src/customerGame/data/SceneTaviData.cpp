/*
 * Fills a figure from an object form and writes it back, with the two flags stored as 0 or 1 and
 * absent texts as null. Populating first traces the entries received, then reads them key by key.
 */
#include "customerGame/data/SceneTaviData.h"

#include "wendmoor/api/utils/Tracer.h"

namespace customerGame::data {

using wendmoor::api::utils::Tracer;

namespace {

// Text or null, where the text "null" also means null.
std::optional<std::string> nullableText(const RecordValue& value) {
    if (value.isNull()) return std::nullopt;
    std::string text = value.toText();
    if (text == "null") return std::nullopt;
    return text;
}

RecordValue nullable(const std::optional<std::string>& text) {
    return text ? RecordValue(*text) : RecordValue(nullptr);
}

}  // namespace

void SceneTaviData::populateTaviData(const RecordObject& obj) {
    Tracer::log("[[[ EXISTING DATA: ]]]");
    for (const auto& [name, value] : obj.entries()) Tracer::log("   " + name + ": " + value.toText());

    // workerID, customerType, flipped and sitting are reset when their keys are absent; the other
    // fields keep what they held, which for a new figure are the member defaults.
    const RecordValue* value = obj.find("workerID");
    workerID = value ? value->toNumber() : -1;
    value = obj.find("customerType");
    customerType = value ? nullableText(*value) : std::nullopt;
    auto number = [&](const char* key, double& field) {
        if (const RecordValue* v = obj.find(key)) field = v->toNumber();
    };
    number("x", x);
    number("y", y);
    number("scale", scale);
    number("rotation", rotation);
    number("pose", pose);
    number("eyeEmote", eyeEmote);
    number("mouthEmote", mouthEmote);
    value = obj.find("flipped");
    // Only a value reading as exactly 1 sets a flag: true, 1 and the text "1" do, 2 does not.
    flipped = value && value->toNumber() == 1;
    value = obj.find("sitting");
    sitting = value && value->toNumber() == 1;
    if (const RecordValue* v = obj.find("prop")) prop = nullableText(*v);
    if (const RecordValue* v = obj.find("clothingData")) {
        // Only a null value clears clothingData; unlike prop and customerType, the text "null" is
        // kept as it stands.
        clothingData = v->isNull() ? std::nullopt : std::optional<std::string>(v->toText());
    }
    number("depth", depth);
}

RecordObject SceneTaviData::getDataToSave() const {
    // The keys populateTaviData reads are all written here; a field added to one belongs in the
    // other as well.
    return RecordObject{{"workerID", workerID},
                        {"customerType", nullable(customerType)},
                        {"x", x},
                        {"y", y},
                        {"scale", scale},
                        {"rotation", rotation},
                        {"pose", pose},
                        {"eyeEmote", eyeEmote},
                        {"mouthEmote", mouthEmote},
                        {"prop", nullable(prop)},
                        {"clothingData", nullable(clothingData)},
                        {"flipped", flipped ? 1 : 0},
                        {"depth", depth},
                        {"sitting", sitting ? 1 : 0}};
}

}  // namespace customerGame::data
