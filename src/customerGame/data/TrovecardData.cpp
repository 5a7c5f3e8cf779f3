/*
 * Reads and writes a card's background placement and texts as an object form, and nests the
 * figure's own form under "tavi". Values present in the form replace the fields; a missing key
 * leaves the current value.
 */
#include "customerGame/data/TrovecardData.h"

namespace customerGame::data {

void TrovecardData::populateTrovecardData(const RecordObject& obj) {
    auto number = [&](const char* key, double& field) {
        if (const RecordValue* v = obj.find(key)) field = v->toNumber();
    };
    auto text = [&](const char* key, std::string& field) {
        // A null text becomes an empty string, not the default wording and not the text "null".
        if (const RecordValue* v = obj.find(key)) field = v->isNull() ? std::string() : v->toText();
    };
    number("workerID", workerID);
    number("bgX", bgX);
    number("bgY", bgY);
    number("bgScale", bgScale);
    text("subtitle", subtitle);
    text("background", background);
    text("firstAppearanceText", firstAppearanceText);
    text("infoText", infoText);
    text("hometownText", hometownText);
    text("occupationText", occupationText);
    text("lovesText", lovesText);
    text("hatesText", hatesText);
    if (const RecordValue* v = obj.find("tavi")) {
        // An object value is read as a figure; a value of another kind, null included, gives a
        // figure with default fields, and only an absent key leaves tavi alone.
        tavi = v->object() ? SceneTaviData(*v->object()) : SceneTaviData(RecordObject{});
    }
}

RecordObject TrovecardData::getDataToSave() const {
    return RecordObject{{"workerID", workerID},
                        {"subtitle", subtitle},
                        {"background", background},
                        {"bgX", bgX},
                        {"bgY", bgY},
                        {"bgScale", bgScale},
                        {"tavi", tavi ? RecordValue(tavi->getDataToSave()) : RecordValue(nullptr)},
                        {"firstAppearanceText", firstAppearanceText},
                        {"infoText", infoText},
                        {"hometownText", hometownText},
                        {"occupationText", occupationText},
                        {"lovesText", lovesText},
                        {"hatesText", hatesText}};
}

void TrovecardData::addTavi(double workerID, double x, double y, double scale, double rotation, double pose,
                            double eyeEmote, double mouthEmote, const std::optional<std::string>& clothingData) {
    // The figure is built through the same object form as a loaded one and replaces an earlier
    // figure, since a card holds one. depth and sitting are not given, so they take 1 and false.
    // The parameter workerID goes to the figure; the card's own workerID is left unchanged.
    tavi = SceneTaviData(RecordObject{{"workerID", workerID}, {"x", x}, {"y", y}, {"scale", scale},
                                      {"rotation", rotation}, {"pose", pose}, {"eyeEmote", eyeEmote},
                                      {"mouthEmote", mouthEmote},
                                      {"clothingData", clothingData ? RecordValue(*clothingData) : RecordValue()},
                                      {"flipped", 0}, {"prop", nullptr}});
}

}  // namespace customerGame::data
