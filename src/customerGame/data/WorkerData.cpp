/*
 * Holds the behaviour of one Tavi's appearance record: defaults, loading, saving, single edits,
 * random faces and colour lookups. Construction sets the defaults, copies an object form over them
 * and ends with one beard rename; getDataToSave produces such a form again. Loading stores numbers
 * without range checks, while adjustValue limits each edit. The colour rules go by position in the
 * header's palettes, so the order of those tables is part of the logic.
 */
#include "customerGame/data/WorkerData.h"

#include <algorithm>
#include <cmath>

#include "customerGame/data/RecordText.h"
#include "runtime/loop/DebugConsole.h"
#include "wendmoor/api/utils/Tracer.h"
#include "runtime/loop/RandomSource.h"

namespace customerGame::data {

using wendmoor::api::utils::Tracer;

WorkerData::WorkerData() { setupDefaults(); }

// Defaults must come first: populateWorkerData leaves most fields untouched when their key is
// missing, so a sparse form would otherwise keep scales of 0.
WorkerData::WorkerData(const RecordObject& obj) {
    setupDefaults();
    populateWorkerData(obj);
}

WorkerData::WorkerData(const std::optional<RecordObject>& obj) {
    setupDefaults();
    if (obj) populateWorkerData(*obj);
}

// Leaves workerID, workerName and forceFacialHairColor alone, so a second call resets the looks
// but keeps the identity and a forced beard colour.
void WorkerData::setupDefaults() {
    gender = GENDER_MALE;
    skinTone = 0xF3CDAB;
    hairColor = 0x47290A;
    eyeStyle = 1;
    eyeDefaultExpression = 1;
    eyeHeight = 0;
    eyeSpacing = 0;
    mouthStyle = 1;
    mouthDefaultExpression = 1;
    mouthHeight = 0;
    headHeight = 0;
    headScale = 1;
    headForward = 0;
    weightScale = 1;
    neckScale = 1;
    mouthNudge = 0;
    mouthScale = 1;
    eyeNudge = 0;
    bodyStretch = 1;
    neckStretchOffset = 0;
    freckles = 0;
    waistScale = 0;
    isBulky = false;
    shirt = "tint_tshirt_twotone:W-R";
    jacket = "";
    pants = "tint_pants_1:K";
    hair = "hair_short02";
    hat = "";
    shoes = "tint_shoes1:W-GR-R";
    facialhair = "";
    bangs = "";
    acca = "";
    accb = "tint_belt_1:DG-GR";
    accc = "";
    accd = "";
}

// Run on an object already in use, a missing key keeps the current value, not the default. Numbers
// are not checked against MIN and MAX here.
void WorkerData::populateWorkerData(const RecordObject& obj) {
    auto number = [&](std::string_view key, double& field) {
        if (const RecordValue* value = obj.find(key)) field = value->toNumber();
    };
    auto color = [&](std::string_view key, std::uint32_t& field) {
        if (const RecordValue* value = obj.find(key)) field = RecordText::toUint32(value->toNumber());
    };
    // A null text would only ever be written back as the word "null"; an
    // empty text is what a missing value means for names and slots.
    auto text = [&](std::string_view key, std::string& field) {
        if (const RecordValue* value = obj.find(key)) field = value->isNull() ? std::string() : value->toText();
    };

    number("workerID", workerID);
    text("workerName", workerName);
    text("gender", gender);
    color("skinTone", skinTone);
    color("hairColor", hairColor);
    number("freckles", freckles);
    number("eyeStyle", eyeStyle);
    number("eyeDefaultExpression", eyeDefaultExpression);
    number("eyeHeight", eyeHeight);
    number("eyeSpacing", eyeSpacing);
    number("eyeNudge", eyeNudge);
    number("mouthDefaultExpression", mouthDefaultExpression);
    number("mouthHeight", mouthHeight);
    number("mouthNudge", mouthNudge);
    number("mouthScale", mouthScale);
    number("headHeight", headHeight);
    number("headScale", headScale);
    number("headForward", headForward);
    number("neckScale", neckScale);
    number("weightScale", weightScale);
    number("bodyStretch", bodyStretch);
    number("neckStretchOffset", neckStretchOffset);
    if (const RecordValue* value = obj.find("isBulky")) isBulky = value->toBoolean();
    text("shirt", shirt);
    text("jacket", jacket);
    text("pants", pants);
    text("hair", hair);
    text("shoes", shoes);
    text("facialhair", facialhair);
    text("bangs", bangs);
    text("acca", acca);
    text("accb", accb);
    text("accc", accc);
    text("accd", accd);
    text("hat", hat);
    // waistScale is set on both paths, so unlike the other fields it loses its current value when
    // the key is missing.
    if (const RecordValue* value = obj.find("waistScale")) {
        Tracer::log("POPULATE EXISTING WAISTSCALE: " + value->toText());
        waistScale = value->toNumber();
    } else {
        Tracer::log("NO WAISTSCALE: Set to 0");
        waistScale = 0;
    }
    fixInvalidWorkerData();
}

// A key renamed here but not in populateWorkerData would make that field fall back to its default
// on loading. forceFacialHairColor is not written, so an object built from this form starts with
// it at -1.
RecordObject WorkerData::getDataToSave() const {
    RecordObject obj;
    obj.set("gender", gender);
    obj.set("skinTone", skinTone);
    obj.set("hairColor", hairColor);
    obj.set("freckles", freckles);
    obj.set("eyeStyle", eyeStyle);
    obj.set("eyeDefaultExpression", eyeDefaultExpression);
    obj.set("eyeHeight", eyeHeight);
    obj.set("eyeSpacing", eyeSpacing);
    obj.set("eyeNudge", eyeNudge);
    obj.set("mouthStyle", mouthStyle);
    obj.set("mouthDefaultExpression", mouthDefaultExpression);
    obj.set("mouthHeight", mouthHeight);
    obj.set("mouthNudge", mouthNudge);
    obj.set("mouthScale", mouthScale);
    obj.set("headHeight", headHeight);
    obj.set("headScale", headScale);
    obj.set("headForward", headForward);
    obj.set("neckScale", neckScale);
    obj.set("weightScale", weightScale);
    obj.set("bodyStretch", bodyStretch);
    obj.set("neckStretchOffset", neckStretchOffset);
    obj.set("isBulky", isBulky);
    obj.set("waistScale", waistScale);
    obj.set("shirt", shirt);
    obj.set("jacket", jacket);
    obj.set("pants", pants);
    obj.set("hair", hair);
    obj.set("hat", hat);
    obj.set("shoes", shoes);
    obj.set("facialhair", facialhair);
    obj.set("bangs", bangs);
    obj.set("acca", acca);
    obj.set("accb", accb);
    obj.set("accc", accc);
    obj.set("accd", accd);
    obj.set("workerName", workerName);
    obj.set("workerID", workerID);
    return obj;
}

// Replaces the current hair with a starting style, even when the gender is unchanged; other texts
// are stored and leave hair alone. populateWorkerData writes the field directly, so loading keeps
// the saved hair.
void WorkerData::setGender(std::string_view newGender) {
    gender = std::string(newGender);
    if (newGender == GENDER_MALE) {
        hair = "hair_short02";
    } else if (newGender == GENDER_FEMALE) {
        hair = "hair_ponytailM";
    }
}

// Keys are not always field names: eyeDefault and mouthDefault set the two expression fields.
// Out-of-range input goes to the nearest limit, except for freckles; an unknown key is reported
// and changes nothing.
void WorkerData::adjustValue(std::string_view key, double value) {
    // A NaN passes none of the comparisons, so the field keeps its value.
    auto clamp = [value](double& field, double low, double high) {
        if (value >= low && value <= high) field = value;
        else if (value < low) field = low;
        else if (value > high) field = high;
    };
    if (key == "eyeHeight") {
        clamp(eyeHeight, EYE_HEIGHT_MIN, EYE_HEIGHT_MAX);
    } else if (key == "eyeSpacing") {
        clamp(eyeSpacing, EYE_SPACING_MIN, EYE_SPACING_MAX);
    } else if (key == "mouthHeight") {
        clamp(mouthHeight, MOUTH_HEIGHT_MIN, MOUTH_HEIGHT_MAX);
    } else if (key == "mouthScale") {
        clamp(mouthScale, MOUTH_SCALE_MIN, MOUTH_SCALE_MAX);
    } else if (key == "waistScale") {
        Tracer::log("WAIST SCALE: " + RecordText::numberText(value));
        clamp(waistScale, WAIST_SCALE_MIN, WAIST_SCALE_MAX);
    } else if (key == "headHeight") {
        clamp(headHeight, HEAD_HEIGHT_MIN, HEAD_HEIGHT_MAX);
    } else if (key == "headForward") {
        clamp(headForward, HEAD_FORWARD_MIN, HEAD_FORWARD_MAX);
    } else if (key == "headScale") {
        clamp(headScale, HEAD_SCALE_MIN, HEAD_SCALE_MAX);
    } else if (key == "weightScale") {
        runtime::loop::DebugConsole::write("WEIGHT SCALE: " + RecordText::numberText(value));
        clamp(weightScale, WEIGHT_SCALE_MIN, WEIGHT_SCALE_MAX);
    } else if (key == "eyeStyle") {
        // The upper limit is 21 * 10 = 210, so 211 becomes 210, while 0 or less becomes 1.
        // Fractions above 0 are stored as they are.
        double most = EYE_STYLE_MAX * 10;
        if (value > 0 && value <= most) eyeStyle = value;
        else if (value <= 0) eyeStyle = 1;
        else if (value > most) eyeStyle = most;
    } else if (key == "freckles") {
        // Out of range resets to 0 instead of the nearest limit: 13 stays 13, but 14, negative
        // values and NaN all give 0.
        freckles = (value >= 0 && value <= FRECKLES_MAX) ? value : 0;
    } else if (key == "eyeDefault") {
        // The value is a position in eyeDefaultOptions, not an expression number. With 12 options
        // last is 11: 2.7 is cut to position 2 and stores 16, and -1 stores 1. The range test
        // before the cast keeps the index inside the array.
        double last = static_cast<double>(eyeDefaultOptions.size() - 1);
        if (value >= 0 && value <= last) eyeDefaultExpression = eyeDefaultOptions[static_cast<std::size_t>(value)];
        else if (value < 0) eyeDefaultExpression = eyeDefaultOptions.front();
        else if (value > last) eyeDefaultExpression = eyeDefaultOptions.back();
    } else if (key == "mouthDefault") {
        if (value > 0 && value <= MOUTH_DEFAULT_MAX) mouthDefaultExpression = value;
        else if (value <= 0) mouthDefaultExpression = 1;
        else if (value > MOUTH_DEFAULT_MAX) mouthDefaultExpression = MOUTH_DEFAULT_MAX;
    } else {
        Tracer::error("No such type: " + std::string(key) + " (Value " + RecordText::numberText(value) + ")");
    }
}

// Returns nine tags in fixed slot order, with an empty tag for an empty slot, so positions stay
// stable. hair, facialhair and bangs are left out.
std::vector<std::string> WorkerData::getClothingTags() const {
    static constexpr std::array<const char*, 4> markers = {"_male", "_female", "_M", "_F"};
    std::vector<std::string> tags;
    for (const std::string* slot : {&shirt, &jacket, &pants, &hat, &shoes, &acca, &accb, &accc, &accd}) {
        std::string tag = *slot;
        // Markers are tried in list order, not by place in the text, and the first one found cuts
        // the tag there: shirt_M:K becomes shirt. Case counts, so _M does not match _male. Without
        // a marker, as in tint_pants_1:K, the text is kept whole.
        for (const char* marker : markers) {
            std::size_t at = tag.find(marker);
            if (at != std::string::npos) {
                tag.resize(at);
                break;
            }
        }
        tags.push_back(tag);
    }
    return tags;
}

// A forced colour wins. Otherwise the hair colour is used unless its palette index is in
// facialHairColorsToOverride; then the skin tone picks the substitute. Hair 0xFF8FD1 is index 27,
// so skin 0xF3CDAB gives 0x8F4F17, and skin 0xA16B45, index 10, gives 0x47290A.
std::uint32_t WorkerData::getFacialHairColor() const {
    if (forceFacialHairColor > -1) return RecordText::toUint32(forceFacialHairColor);
    auto found = std::find(hairColorOptions.begin(), hairColorOptions.end(), hairColor);
    // A colour outside the palette gets -1, which the override list does not contain, so it is
    // returned unchanged.
    int index = found == hairColorOptions.end() ? -1 : static_cast<int>(found - hairColorOptions.begin());
    if (std::find(facialHairColorsToOverride.begin(), facialHairColorsToOverride.end(), index) !=
        facialHairColorsToOverride.end()) {
        return (isDarkSkinTone(skinTone) || isVeryDarkSkinTone(skinTone)) ? facialHairAlternateDarker
                                                                          : facialHairAlternate;
    }
    return hairColor;
}

// Only an exact match counts; any other tone gives -1, which fails all four group tests below.
// Light tones, 0 to 5, fail all four too.
int WorkerData::skinToneIndex(std::uint32_t color) {
    auto found = std::find(skinToneOptions.begin(), skinToneOptions.end(), color);
    return found == skinToneOptions.end() ? -1 : static_cast<int>(found - skinToneOptions.begin());
}

bool WorkerData::isMediumSkinTone(std::uint32_t color) {
    int index = skinToneIndex(color);
    return index >= 6 && index <= 9;
}
bool WorkerData::isDarkSkinTone(std::uint32_t color) {
    int index = skinToneIndex(color);
    return index >= 10 && index <= 11;
}
bool WorkerData::isVeryDarkSkinTone(std::uint32_t color) {
    int index = skinToneIndex(color);
    return index >= 12 && index <= 13;
}
bool WorkerData::isGreenSkinTone(std::uint32_t color) { return skinToneIndex(color) == 14; }

// Runs at the end of loading, after facialhair has been read; a value assigned directly to the
// field is not mapped until the next call.
void WorkerData::fixInvalidWorkerData() {
    if (facialhair == "velkinbeardalt") {
        facialhair = "velkinbeard";
        Tracer::error("(Switch beard)");
    }
}

// Keeps gender, freckles, hairstyle, body shape and clothes. Each r() call is a separate draw in
// statement order, so moving a line changes the result for the same random sequence.
void WorkerData::randomizeFace() {
    auto r = [] { return runtime::loop::RandomSource::uniform(); };
    // The min keeps a draw of exactly 1 inside the array; count must be above 0, or count - 1
    // wraps round. A draw of 0.5 from 12 options gives position 6.
    auto pick = [&](std::size_t count) { return std::min(count - 1, static_cast<std::size_t>(r() * count)); };

    // The max turns a draw of exactly 0 into style 1; a draw of 0.5 gives ceil(10.5) = 11.
    eyeStyle = std::max(1.0, std::ceil(r() * EYE_STYLE_MAX));
    eyeDefaultExpression = eyeDefaultOptions[pick(eyeDefaultOptions.size())];
    mouthStyle = 1;
    mouthDefaultExpression = std::max(1.0, std::ceil(r() * MOUTH_DEFAULT_MAX));
    hairColor = hairColorOptions[pick(hairColorOptions.size())];
    skinTone = skinToneOptions[pick(skinToneOptions.size())];
    // Offsets move in whole steps up from the minimum: a draw of 0.5 gives -10 + floor(15) = 5.
    headHeight = HEAD_HEIGHT_MIN + std::floor(r() * (HEAD_HEIGHT_MAX - HEAD_HEIGHT_MIN));
    headForward = HEAD_FORWARD_MIN + std::floor(r() * (HEAD_FORWARD_MAX - HEAD_FORWARD_MIN));
    // The whole-step rule of the other offsets would leave every random head
    // at the minimum scale; spread it over the range in hundredths instead.
    headScale = RecordText::roundTo3(HEAD_SCALE_MIN + std::floor(r() * 21) / 100);
    eyeSpacing = EYE_SPACING_MIN + std::floor(r() * (EYE_SPACING_MAX - EYE_SPACING_MIN));
    eyeHeight = EYE_HEIGHT_MIN + std::floor(r() * (EYE_HEIGHT_MAX - EYE_HEIGHT_MIN));
    mouthHeight = MOUTH_HEIGHT_MIN + std::floor(r() * (MOUTH_HEIGHT_MAX - MOUTH_HEIGHT_MIN));
}

}  // namespace customerGame::data
