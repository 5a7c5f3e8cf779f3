/*
 * Checks how a Tavi is written to text and read back. createSceneString turns a WorkerData into
 * tokens split by bars, dataStringToObject turns the text into a RecordObject, and WorkerData is
 * built from that again. The tests edit tokens by position, so they depend on the order in which
 * createSceneString writes them. The last two tests cover what is derived from a Tavi: the card
 * code from its ID and the strip of bits from its text.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "LogCapture.h"
#include "customerGame/data/RecordText.h"
#include "customerGame/data/WorkerData.h"
#include "customerGame/managers/TaviManager.h"

using customerGame::data::RecordObject;
using customerGame::data::RecordText;
using customerGame::data::WorkerData;
using customerGame::managers::TaviManager;

namespace {

// A record string of the given token count (32, 34 or 35 forms), built from
// the default Tavi.
std::string recordOfLength(std::size_t count, const std::string& last = "end") {
    auto tokens = RecordText::split(TaviManager::createSceneString(WorkerData()), '|');
    // Cutting to count - 1 leaves room for the last token, so 33 gives 32 values and the marker. A
    // count of 0 would wrap round to a huge size.
    tokens.resize(count - 1);
    tokens.push_back(last);
    std::string out;
    for (std::size_t i = 0; i < tokens.size(); ++i) out += (i ? "|" : "") + tokens[i];
    return out;
}

}  // namespace

TEST(TaviRecordString, DefaultTaviIsWrittenIn35Tokens) {
    EXPECT_EQ(TaviManager::createSceneString(WorkerData()),
              "-1||male|15977899|4663562|0|1|1|0|0|1|1|0|1|0|1|0|1|1|tint_tshirt_twotone:W-R||tint_pants_1:K|"
              "hair_short02||tint_shoes1:W-GR-R||||tint_belt_1:DG-GR|||1|0|0|end");
}

TEST(TaviRecordString, MalformedFormsAreRefusedWithTheErrorLine) {
    LogCapture log;
    // The marker is right here and only the length is wrong; the second string has the right
    // length but a marker in the wrong case, so each check is tried alone.
    EXPECT_FALSE(TaviManager::dataStringToObject(recordOfLength(33)));
    EXPECT_TRUE(log.contains("3:[TM] Error with data string, not a valid worker object.  Final item = end, Length = 33"));
    EXPECT_FALSE(TaviManager::dataStringToObject(recordOfLength(35, "End")));
    EXPECT_TRUE(log.contains("Final item = End, Length = 35"));
    for (const char* text : {"", "end", "|||end", "x|y"}) EXPECT_FALSE(TaviManager::dataStringToObject(text)) << text;
    EXPECT_FALSE(TaviManager::getDataFromSceneString(std::nullopt));
}

TEST(TaviRecordString, OlderFormsFillTheirDefaults) {
    struct Case {
        std::size_t tokens;
        double bodyStretch, neckOffset, waist;
    };
    WorkerData w;
    w.bodyStretch = 0.96;
    w.neckStretchOffset = 4;
    w.waistScale = 0.5;
    auto full = RecordText::split(TaviManager::createSceneString(w), '|');
    for (const Case& c : {Case{32, 1, 0, 0}, Case{34, 0.96, 4, 0}, Case{35, 0.96, 4, 0.5}}) {
        // Drops the closing marker and the values that the older form lacks: 32 tokens are 31
        // values plus end, which stops just before bodyStretch.
        std::vector<std::string> tokens(full.begin(), full.begin() + static_cast<long>(c.tokens) - 1);
        std::string text;
        for (const auto& t : tokens) text += t + "|";
        auto record = TaviManager::dataStringToObject(text + "end");
        ASSERT_TRUE(record) << c.tokens;
        EXPECT_EQ(record->size(), 34u);
        EXPECT_EQ(record->number("bodyStretch"), c.bodyStretch) << c.tokens;
        EXPECT_EQ(record->number("neckStretchOffset"), c.neckOffset) << c.tokens;
        EXPECT_EQ(record->number("waistScale"), c.waist) << c.tokens;
    }
}

TEST(TaviRecordString, ReadingRoundsScalesAndAppliesTheNumberRule) {
    WorkerData w;
    // Scales are written in full and rounded to three decimals on reading, so 0.8666666666666667
    // comes back as 0.867 and 1.0005 as 1.001.
    w.mouthScale = 0.8 + 0.2 / 3;
    w.headScale = 1.0005;
    std::string text = TaviManager::createSceneString(w);
    EXPECT_NE(text.find("|0.8666666666666667|"), std::string::npos);
    auto record = TaviManager::dataStringToObject(text);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->number("mouthScale"), 0.867);
    EXPECT_EQ(record->number("headScale"), 1.001);
    EXPECT_NE(TaviManager::createSceneString(*record).find("|0.867|"), std::string::npos);

    auto tokens = RecordText::split(text, '|');
    tokens[3] = "abc";  // colour
    tokens[5] = "";     // freckles
    tokens[6] = "null"; // eye style
    std::string edited;
    // The bar is left out only while edited is empty, which works because the first token, the ID
    // -1, is not empty.
    for (const auto& t : tokens) edited += (edited.empty() ? "" : "|") + t;
    record = TaviManager::dataStringToObject(edited);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->number("skinTone"), 0);
    EXPECT_EQ(record->number("freckles"), 0);
    EXPECT_TRUE(std::isnan(record->number("eyeStyle")));
}

TEST(TaviRecordString, OnlyTheFirstApostropheBecomesATilde) {
    WorkerData w;
    w.workerName = "O'Neil's\nfriend";
    std::string text = TaviManager::createSceneString(w);
    EXPECT_NE(text.find("|O~Neil's\nfriend|"), std::string::npos);
    EXPECT_EQ(WorkerData(TaviManager::dataStringToObject(text)).workerName, "O'Neil's\nfriend");
}

// The numbers have at most three decimals, so the rounding on reading leaves them alone and the
// two strings can match exactly.
TEST(TaviRecordString, WholeRecordRoundTrips) {
    WorkerData w;
    w.workerID = 1577836800000;
    w.workerName = "Ünal";
    w.gender = "female";
    w.skinTone = 0xAFB69A;
    w.eyeStyle = 200;
    w.headHeight = -6.7;
    w.bodyStretch = 1.05;
    w.neckStretchOffset = -5;
    w.waistScale = 0.3;
    w.hat = "tint_cap:R-G";
    std::string text = TaviManager::createSceneString(w);
    WorkerData back(TaviManager::dataStringToObject(text));
    EXPECT_EQ(TaviManager::createSceneString(back), text);
}

TEST(TaviCardCode, ReversedDigitsFromTheThousands) {
    LogCapture log;
    // The last three digits are dropped, the rest reversed and at most five kept: 1577836800
    // turned round is 0086387751, which gives 00863. An ID of -1 is replaced by 1234567890, and an
    // ID of three digits leaves nothing.
    EXPECT_EQ(TaviManager::getPINForID(1577836800000), "00863");
    EXPECT_EQ(TaviManager::getPINForID(-1), "76543");
    EXPECT_EQ(TaviManager::getPINForID(12345), "21");
    EXPECT_EQ(TaviManager::getPINForID(123), "");
    EXPECT_TRUE(log.contains("Worker ID: 1234567890.  PIN = 76543"));
}

TEST(TaviBitStrip, EncodesUtf8BytesMostSignificantFirst) {
    TaviManager store(nullptr);
    EXPECT_EQ(store.generateBinaryString(42), "");
    // The code follows a bar, so six bytes of eight bits make 48: 01111100 is the bar and 00110111
    // the digit 7.
    std::string strip = store.generateBinaryString(42, std::string("77777"));
    ASSERT_EQ(strip.size(), 48u);
    EXPECT_EQ(strip.substr(0, 8), "01111100");
    EXPECT_EQ(strip.substr(8, 8), "00110111");

    WorkerData w;
    w.workerID = 1577836800000;
    w.workerName = "é";
    store.loadAllTavis({TaviManager::createSceneString(w)});
    std::string withName = store.generateBinaryString(1577836800000);
    EXPECT_EQ(withName.size(), TaviManager::createSceneString(w).size() * 8);
    EXPECT_NE(withName.find("1100001110101001"), std::string::npos);  // é = C3 A9
}
