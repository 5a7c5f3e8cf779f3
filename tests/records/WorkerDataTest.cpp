/*
 * Checks the data of one worker: its defaults, its keyed form, and the rules that repair or limit
 * values. WorkerData is built from an optional RecordObject and gives one back through
 * getDataToSave. Reading a form fixes some values on the way in, while adjustValue limits a single
 * value picked by key. Other tests change a worker through setGender and randomizeFace, or derive
 * tags and colours from its fields.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "LogCapture.h"
#include "customerGame/data/WorkerData.h"

using customerGame::data::RecordObject;
using customerGame::data::WorkerData;

TEST(WorkerData, NewRecordHasTheDefaultsAndDefaultOutfit) {
    // An empty optional must give the same worker as no argument, so a string that could not be
    // read ends up as the default Tavi.
    for (const WorkerData& w : {WorkerData(), WorkerData(std::optional<RecordObject>())}) {
        EXPECT_EQ(w.gender, "male");
        EXPECT_EQ(w.skinTone, 0xF3CDABu);
        EXPECT_EQ(w.hairColor, 0x47290Au);
        EXPECT_EQ(w.workerID, -1);
        EXPECT_EQ(w.workerName, "");
        EXPECT_EQ(w.eyeStyle, 1);
        EXPECT_EQ(w.bodyStretch, 1);
        EXPECT_EQ(w.waistScale, 0);
        EXPECT_EQ(w.forceFacialHairColor, -1);
        EXPECT_EQ(w.shirt, "tint_tshirt_twotone:W-R");
        EXPECT_EQ(w.pants, "tint_pants_1:K");
        EXPECT_EQ(w.hair, "hair_short02");
        EXPECT_EQ(w.shoes, "tint_shoes1:W-GR-R");
        EXPECT_EQ(w.accb, "tint_belt_1:DG-GR");
        EXPECT_EQ(w.jacket + w.hat + w.facialhair + w.bangs + w.acca + w.accc + w.accd, "");
    }
}

TEST(WorkerData, ObjectFormHas37KeysAndRoundTrips) {
    WorkerData w;
    w.workerName = "Jo'ey";
    w.skinTone = 0xA16B45;
    w.headHeight = -6.7;
    w.mouthScale = 0.8 + 0.2 / 3;
    w.facialhair = "velkinbeard";
    RecordObject form = w.getDataToSave();
    EXPECT_EQ(form.size(), 37u);
    EXPECT_FALSE(form.has("forceFacialHairColor"));
    EXPECT_EQ(WorkerData(form).getDataToSave(), form);
}

TEST(WorkerData, PopulateConvertsAndFixesValues) {
    LogCapture log;
    RecordObject form{{"mouthStyle", 5}, {"facialhair", "velkinbeardalt"}, {"skinTone", "abc"},
                      {"eyeHeight", "abc"}, {"workerID", "1577836800000"}};
    // Text that is no number turns into 0 for the integer colour but into NaN for a double such as
    // eyeHeight, while a numeric string is converted. Mouth style 5 becomes 1, and a missing
    // waistScale becomes 0.
    WorkerData w(form);
    EXPECT_EQ(w.mouthStyle, 1);
    EXPECT_EQ(w.facialhair, "velkinbeard");
    EXPECT_EQ(w.skinTone, 0u);
    EXPECT_TRUE(std::isnan(w.eyeHeight));
    EXPECT_EQ(w.workerID, 1577836800000);
    EXPECT_EQ(w.waistScale, 0);
    EXPECT_TRUE(log.contains("NO WAISTSCALE: Set to 0"));
    EXPECT_TRUE(log.contains("(Switch beard)"));

    WorkerData other(RecordObject{{"facialhair", "notInCatalogue"}, {"waistScale", 0.5}});
    // An unknown beard name is kept rather than cleared.
    EXPECT_EQ(other.facialhair, "notInCatalogue");
    EXPECT_EQ(other.waistScale, 0.5);
    EXPECT_TRUE(log.contains("POPULATE EXISTING WAISTSCALE: 0.5"));
}

TEST(WorkerData, AdjustValueClampsByKey) {
    struct Case {
        const char* key;
        double value;
        double WorkerData::*field;
        double expected;
    };
    // The field is given apart from the key because the names can differ, as with eyeDefault.
    // Limits are not all alike: an eyeStyle of 211 is pulled back to 210, but 14 freckles fall to
    // 0 and not to 13, and an eyeDefault of 2 turns into 16. NaN gets a fixed result, 0 for
    // freckles and 1 for headScale.
    const Case cases[] = {
        {"freckles", 14, &WorkerData::freckles, 0},
        {"freckles", 13, &WorkerData::freckles, 13},
        {"freckles", NAN, &WorkerData::freckles, 0},
        {"eyeStyle", 0, &WorkerData::eyeStyle, 1},
        {"eyeStyle", 211, &WorkerData::eyeStyle, 210},
        {"eyeDefault", 12, &WorkerData::eyeDefaultExpression, 12},
        {"eyeDefault", -3, &WorkerData::eyeDefaultExpression, 1},
        {"eyeDefault", 2, &WorkerData::eyeDefaultExpression, 16},
        {"mouthDefault", 0, &WorkerData::mouthDefaultExpression, 1},
        {"mouthDefault", 30, &WorkerData::mouthDefaultExpression, 21},
        {"headScale", NAN, &WorkerData::headScale, 1},
        {"headScale", 2, &WorkerData::headScale, 1.1},
        {"weightScale", 0.5, &WorkerData::weightScale, 0.9},
        {"headHeight", -6.7, &WorkerData::headHeight, -6.7},
        {"eyeHeight", -9, &WorkerData::eyeHeight, -4},
        {"waistScale", 0.25, &WorkerData::waistScale, 0.25},
    };
    for (const Case& c : cases) {
        WorkerData w;
        // freckles starts at 0, so it is set to 5 to show that the rows expecting 0 really write
        // it.
        w.freckles = 5;
        w.adjustValue(c.key, c.value);
        EXPECT_EQ(w.*c.field, c.expected) << c.key << " " << c.value;
    }

    LogCapture log;
    WorkerData w;
    RecordObject before = w.getDataToSave();
    w.adjustValue("eyeColor", 3);
    EXPECT_EQ(w.getDataToSave(), before);
    EXPECT_TRUE(log.contains("3:No such type: eyeColor (Value 3)"));
}

TEST(WorkerData, HeadHeightTableHoldsExactEntries) {
    // Doubles are compared exactly, so the table must hold -6.7 itself; a value summed up from
    // steps could miss it by a rounding error.
    auto has = [](double v) { return std::count(WorkerData::headHeights.begin(), WorkerData::headHeights.end(), v) == 1; };
    EXPECT_TRUE(has(-6.7));
    EXPECT_FALSE(has(-6.5));
    EXPECT_EQ(WorkerData::headHeights[33], -6.7);
    EXPECT_EQ(WorkerData::bodyStretches[40], 1.05);
    EXPECT_EQ(WorkerData::neckOffsets[0], 5);
}

TEST(WorkerData, FacialHairColourRule) {
    struct Case {
        std::uint32_t hair, skin, expected;
    };
    // The answer depends on hair and skin together: hair FF8FD1 gives 8F4F17 on skin F3CDAB but
    // 47290A on A16B45. Hair 123456 comes back unchanged.
    const Case cases[] = {
        {0xFF8FD1, 0xA16B45, 0x47290A}, {0xFF8FD1, 0xF3CDAB, 0x8F4F17}, {0x294F8C, 0x754F33, 0x47290A},
        {0x47290A, 0xF3CDAB, 0x47290A}, {0x47290A, 0x754F33, 0x47290A}, {0x123456, 0xA16B45, 0x123456},
    };
    for (const Case& c : cases) {
        WorkerData w;
        w.hairColor = c.hair;
        w.skinTone = c.skin;
        EXPECT_EQ(w.getFacialHairColor(), c.expected) << std::hex << c.hair << " on " << c.skin;
    }
}

TEST(WorkerData, SkinToneGroups) {
    EXPECT_TRUE(WorkerData::isMediumSkinTone(0xDD9C71));
    EXPECT_TRUE(WorkerData::isDarkSkinTone(0x926041));
    EXPECT_TRUE(WorkerData::isVeryDarkSkinTone(0x6B4D36));
    EXPECT_TRUE(WorkerData::isGreenSkinTone(0xAFB69A));
    EXPECT_FALSE(WorkerData::isMediumSkinTone(0xF3CDAB));
    for (auto test : {WorkerData::isMediumSkinTone, WorkerData::isDarkSkinTone, WorkerData::isVeryDarkSkinTone,
                      WorkerData::isGreenSkinTone}) {
        EXPECT_FALSE(test(0x010203));
    }
}

TEST(WorkerData, GenderChangesOnlyTheHair) {
    WorkerData w;
    w.facialhair = "velkinbeard";
    w.setGender("female");
    EXPECT_EQ(w.hair, "hair_ponytailM");
    EXPECT_EQ(w.facialhair, "velkinbeard");
    w.bangs = "bangs_1";
    w.setGender("male");
    EXPECT_EQ(w.hair, "hair_short02");
    EXPECT_EQ(w.bangs, "bangs_1");
    // A gender other than the two is stored as given and leaves the hair as it was.
    w.setGender("other");
    EXPECT_EQ(w.gender, "other");
    EXPECT_EQ(w.hair, "hair_short02");
}

TEST(WorkerData, ClothingTagsCutAtTheFirstMarker) {
    WorkerData w;
    // The cut falls at _male, _M or _female and takes everything after it, colour included. A name
    // without a marker stays whole, so tint_pants_1 keeps its :K, and the _F in coat_Fancy does
    // not cut.
    w.shirt = "shirt_male_long:R";
    w.jacket = "coat_Fancy_M:R";
    w.pants = "tint_pants_1:K";
    w.hat = "cap_female";
    auto tags = w.getClothingTags();
    ASSERT_EQ(tags.size(), 9u);
    EXPECT_EQ(tags[0], "shirt");
    EXPECT_EQ(tags[1], "coat_Fancy");
    EXPECT_EQ(tags[2], "tint_pants_1:K");
    EXPECT_EQ(tags[3], "cap");

    WorkerData bare;
    // Hair is not cleared, yet all nine tags come out empty, so hair is not among them. An empty
    // slot still gives a tag, which keeps the positions fixed.
    for (auto* slot : {&bare.shirt, &bare.pants, &bare.shoes, &bare.accb}) slot->clear();
    EXPECT_EQ(bare.getClothingTags(), std::vector<std::string>(9, ""));
}

TEST(WorkerData, RandomFaceStaysInRange) {
    // The values are random, so many fresh workers are tried. eyeStyle stops at 21 here, far below
    // the 210 that adjustValue allows.
    for (int i = 0; i < 200; ++i) {
        WorkerData w;
        w.randomizeFace();
        EXPECT_GE(w.eyeStyle, 1);
        EXPECT_LE(w.eyeStyle, 21);
        EXPECT_GE(w.headScale, 0.9);
        EXPECT_LE(w.headScale, 1.1);
        EXPECT_GE(w.headHeight, -10);
        EXPECT_LE(w.headHeight, 19);
        EXPECT_EQ(w.mouthStyle, 1);
    }
}
