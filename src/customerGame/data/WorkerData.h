/*
 * Defines the record for one Tavi together with its limits, palettes and slider tables. The fields
 * are public and can be written directly; adjustValue is where the ranges are enforced. Each
 * constructor goes through setupDefaults, which replaces the zero initialisers below. Palettes are
 * matched by index, so inserting or reordering entries changes which skin or hair colours fall
 * into a group.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "customerGame/data/RecordObject.h"

namespace customerGame::data {

// One Tavi: gender, skin and hair colours, face shape and placement, body
// shaping, the SKU strings of its twelve worn-item slots, its identifier and
// name. Between screens and stores it travels in its object form
// (getDataToSave / the constructor).
class WorkerData {
public:
    static constexpr const char* GENDER_MALE = "male";
    static constexpr const char* GENDER_FEMALE = "female";
    // Limits for adjustValue, both ends included; randomizeFace uses the head, eye and
    // mouth-height ones as the span for its draws.
    static constexpr double HEAD_HEIGHT_MIN = -10, HEAD_HEIGHT_MAX = 20;
    static constexpr double HEAD_FORWARD_MIN = -10, HEAD_FORWARD_MAX = 10;
    static constexpr double HEAD_SCALE_MIN = 0.9, HEAD_SCALE_MAX = 1.1;
    static constexpr double EYE_SPACING_MIN = -1, EYE_SPACING_MAX = 3;
    static constexpr double EYE_HEIGHT_MIN = -4, EYE_HEIGHT_MAX = 4;
    static constexpr double MOUTH_HEIGHT_MIN = -3, MOUTH_HEIGHT_MAX = 3;
    static constexpr double WEIGHT_SCALE_MIN = 0.9, WEIGHT_SCALE_MAX = 1.35;
    static constexpr double MOUTH_SCALE_MIN = 0.8, MOUTH_SCALE_MAX = 1;
    static constexpr double WAIST_SCALE_MIN = 0, WAIST_SCALE_MAX = 1;
    static constexpr double FRECKLES_MAX = 13;
    // Highest style randomizeFace can draw; adjustValue allows ten times this.
    static constexpr double EYE_STYLE_MAX = 21;
    static constexpr double MOUTH_STYLE_MAX = 1;
    static constexpr double MOUTH_DEFAULT_MAX = 21;

    // Skin tones by index: light 0..5, medium 6..9, dark 10..11, very dark 12..13, green 14.
    static constexpr std::array<std::uint32_t, 15> skinToneOptions = {
        0xF3CDAB, 0xFFDFBF, 0xF0D5A6, 0xF3C48B, 0xF8B674, 0xECB17D, 0xDD9C71, 0xD7A471,
        0xCE9255, 0xB8824A, 0xA16B45, 0x926041, 0x754F33, 0x6B4D36, 0xAFB69A};
    // Positions 27 to 41 are named by facialHairColorsToOverride, so a new colour belongs at the
    // end unless that list is shifted too.
    static constexpr std::array<std::uint32_t, 42> hairColorOptions = {
        0xFFFFFF, 0xC7C4BF, 0x575454, 0x262626, 0x131313, 0x2E2621, 0x3B3B47, 0x47171C, 0x662429,
        0x4F1C0D, 0x382117, 0x47290A, 0x57422E, 0x694025, 0x823B1C, 0x8F4F17, 0x9E6E4F, 0xBF9E73,
        0xB5702E, 0xCF6130, 0xFF8726, 0xF79E17, 0xB09130, 0xF7CC45, 0xFCE852, 0xFFFC6B, 0xFFFC8C,
        0xFF8FD1, 0xFFE0FF, 0x336633, 0x29A887, 0x70C43B, 0xBDF552, 0x38FFD4, 0x40DBFF, 0xFFD929,
        0xDE6B0F, 0xBC251D, 0xBD5CCF, 0x9C3385, 0x592659, 0x294F8C};
    // Hair-colour indexes that facial hair never takes.
    static constexpr std::array<int, 15> facialHairColorsToOverride = {27, 28, 29, 30, 31, 32, 33, 34,
                                                                       35, 36, 37, 38, 39, 40, 41};
    // Both substitutes are themselves hair palette entries, at positions 15 and 11; dark and very
    // dark skin gets the second.
    static constexpr std::uint32_t facialHairAlternate = 0x8F4F17;
    static constexpr std::uint32_t facialHairAlternateDarker = 0x47290A;
    // Maps a position to the expression number that is stored. The numbers are not in order, so
    // position 1 gives 13; neither adjustValue nor randomizeFace can reach 2, 3, 7 or 8.
    static constexpr std::array<double, 12> eyeDefaultOptions = {1, 13, 16, 15, 14, 4, 5, 6, 9, 10, 11, 12};

    static constexpr std::array<std::uint32_t, 10> eyeColorOptionsLight = {
        0xDB9C64, 0xB3DDE1, 0xC4CF30, 0xF493A6, 0xBD95CA, 0x8AACF1, 0x6F7683, 0xCA9D87, 0xCA95B2, 0xCA9595};
    static constexpr std::array<std::uint32_t, 10> eyeColorOptionsMedium = {
        0xA76C38, 0x92A997, 0xC2AB3E, 0xD6759D, 0xA982B6, 0x7F97C5, 0x5A4D48, 0xAA7A63, 0xB6829E, 0xB68282};
    static constexpr std::array<std::uint32_t, 10> eyeColorOptionsDark = {
        0x7C5136, 0x6F8887, 0x96862F, 0xAF5A88, 0x846190, 0x4B5D80, 0x463E3B, 0x725242, 0x895B73, 0x7C5050};
    static constexpr std::array<std::uint32_t, 10> eyeColorOptionsVeryDark = {
        0x5E4029, 0x5A706F, 0x706422, 0x7D4161, 0x62486B, 0x37445D, 0x302B29, 0x53372A, 0x623F52, 0x5B3939};
    // Same as the medium table apart from the first entry.
    static constexpr std::array<std::uint32_t, 10> eyeColorOptionsGreen = {
        0x919C6E, 0x92A997, 0xC2AB3E, 0xD6759D, 0xA982B6, 0x7F97C5, 0x5A4D48, 0xAA7A63, 0xB6829E, 0xB68282};

    // Read together by the head-height slider position 0..40; exact constants.
    static constexpr std::array<double, 41> headHeights = {
        20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0,
        -0.5, -1, -1.5, -2, -2.5, -3, -3.5, -4, -4.5, -5, -5.5, -6, -6.7, -7, -7.5, -8, -8.5, -9, -9.5, -10};
    // The three tables must keep equal length. Position 20 is neutral: height 0, stretch 1, neck
    // offset 0. Position 0 gives 20, 0.95 and 5. From position 30 on, stretch stays at 1.05 and
    // the offset at -5 while the head height goes on down from -5 to -10.
    static constexpr std::array<double, 41> bodyStretches = {
        0.95, 0.9525, 0.955, 0.9575, 0.96, 0.9625, 0.965, 0.9675, 0.97, 0.9725, 0.975, 0.9775, 0.98, 0.9825,
        0.985, 0.9875, 0.99, 0.9925, 0.995, 0.9975, 1, 1.005, 1.01, 1.015, 1.02, 1.025, 1.03, 1.035, 1.04,
        1.045, 1.05, 1.05, 1.05, 1.05, 1.05, 1.05, 1.05, 1.05, 1.05, 1.05, 1.05};
    static constexpr std::array<double, 41> neckOffsets = {
        5, 4.75, 4.5, 4.25, 4, 3.75, 3.5, 3.25, 3, 2.75, 2.5, 2.25, 2, 1.75, 1.5, 1.25, 1, 0.75, 0.5, 0.25, 0,
        -0.5, -1, -1.5, -2, -2.5, -3, -3.5, -4, -4.5, -5, -5, -5, -5, -5, -5, -5, -5, -5, -5, -5};

    std::string gender;
    std::uint32_t skinTone = 0;
    std::uint32_t hairColor = 0;
    // -1 means not forced; every colour, black included, is above it. That needs a signed type,
    // and a double also holds any 32-bit colour exactly.
    double forceFacialHairColor = -1;
    double eyeStyle = 0;
    double eyeDefaultExpression = 0;
    double eyeHeight = 0;
    double eyeSpacing = 0;
    double mouthStyle = 0;
    double mouthDefaultExpression = 0;
    double mouthHeight = 0;
    double headHeight = 0;
    double headScale = 0;
    double headForward = 0;
    double weightScale = 0;
    double neckScale = 0;
    double mouthNudge = 0;
    double mouthScale = 0;
    double eyeNudge = 0;
    double bodyStretch = 0;
    double neckStretchOffset = 0;
    double freckles = 0;
    double waistScale = 0;
    bool isBulky = false;
    // SKU text for each slot; an empty string means nothing is worn there.
    std::string shirt, jacket, pants, hair, hat, shoes, facialhair, bangs, acca, accb, accc, accd;
    // Keeps -1 until a form supplies a number, since setupDefaults does not set it.
    double workerID = -1;
    std::string workerName;

    // The defaults; with an object form (or a parsed record, or an outfit
    // object) its keys are copied in, missing keys keeping their defaults.
    WorkerData();
    explicit WorkerData(const RecordObject& obj);
    // An empty optional gives the plain defaults.
    explicit WorkerData(const std::optional<RecordObject>& obj);

    void setupDefaults();
    void populateWorkerData(const RecordObject& obj);
    // A new object form of 37 keys, owned by the caller.
    RecordObject getDataToSave() const;

    void setGender(std::string_view newGender);
    void adjustValue(std::string_view key, double value);
    std::vector<std::string> getClothingTags() const;
    std::uint32_t getHairColor() const { return hairColor; }
    std::uint32_t getBangsColor() const { return hairColor; }
    std::uint32_t getFacialHairColor() const;

    static bool isMediumSkinTone(std::uint32_t color);
    static bool isDarkSkinTone(std::uint32_t color);
    static bool isVeryDarkSkinTone(std::uint32_t color);
    static bool isGreenSkinTone(std::uint32_t color);

    void fixInvalidWorkerData();
    void randomizeFace();

private:
    static int skinToneIndex(std::uint32_t color);
};

}  // namespace customerGame::data
