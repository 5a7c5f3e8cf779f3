/*
 * Pins down how numbers and tokens convert to each other, and how record objects copy. Tables
 * drive numberText and toNumber in both directions; smaller tests cover the 32-bit wrap, token
 * splitting and nested copies.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "customerGame/data/RecordObject.h"
#include "customerGame/data/RecordText.h"

using customerGame::data::RecordObject;
using customerGame::data::RecordText;
using customerGame::data::RecordValue;

TEST(RecordText, NumbersAreWrittenInTheirShortestForm) {
    // Negative zero loses its sign, and 1e-7 switches to an exponent while 0.000001 does not.
    const std::pair<double, const char*> cases[] = {
        {1, "1"},       {-6.7, "-6.7"},         {0.8 + 0.2 * (1.0 / 3), "0.8666666666666667"},
        {1e21, "1e+21"}, {1e-7, "1e-7"},        {-0.0, "0"},
        {std::nan(""), "NaN"}, {1577836800000, "1577836800000"}, {0.000001, "0.000001"},
        {15977899, "15977899"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(RecordText::numberText(value), text) << text;
}

TEST(RecordText, TokensAreReadAsNumbers) {
    const std::pair<const char*, double> cases[] = {
        {"", 0},      {" 3 ", 3},     {"\t-6.7\n", -6.7}, {"1e+21", 1e21}, {"1e-7", 1e-7},
        {".5", 0.5},  {"5.", 5},      {"+2", 2},          {"0x10", 16},    {"-Infinity", -INFINITY},
        {"1e400", INFINITY}, {"1e-400", 0}, {"0.8666666666666667", 0.8666666666666667},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(RecordText::toNumber(text), value) << text;
    // NaN never equals itself, so these need isnan instead of the table above. A token must be a
    // number as a whole: "3px" gives NaN, not 3.
    for (const char* text : {"null", "abc", "end", "NaN", "1,5", "1e", "-", ".", "1 2", "inf", "0x", "3px"}) {
        EXPECT_TRUE(std::isnan(RecordText::toNumber(text))) << text;
    }
}

TEST(RecordText, ColoursWrapToUnsigned32Bits) {
    EXPECT_EQ(RecordText::toUint32(std::nan("")), 0u);
    EXPECT_EQ(RecordText::toUint32(-1), 0xFFFFFFFFu);
    // Wraps modulo 2^32, so 4294967301 leaves 5, just as -1 becomes 2^32 - 1.
    EXPECT_EQ(RecordText::toUint32(4294967296.0 + 5), 5u);
    EXPECT_EQ(RecordText::toUint32(15977899.9), 15977899u);
}

TEST(RecordText, SplitKeepsEmptyTokens) {
    EXPECT_EQ(RecordText::split("", '|'), std::vector<std::string>{""});
    // Three separators make four tokens, counting the empty one after the last separator.
    EXPECT_EQ(RecordText::split("a||b|", '|'), (std::vector<std::string>{"a", "", "b", ""}));
}

TEST(RecordObject, ValuesCopyDeeply) {
    RecordObject inner{{"x", 1}};
    RecordObject outer{{"list", RecordValue::List{inner}}, {"tavi", inner}};
    RecordObject copy = outer;
    copy.find("list")->list()[0].set("x", 2);
    copy.find("tavi")->object()->set("x", 3);
    // If the copy shared its nested objects, these would read 2 and 3.
    EXPECT_EQ(outer.find("list")->list()[0].number("x"), 1);
    EXPECT_EQ(outer.find("tavi")->object()->number("x"), 1);
    EXPECT_EQ(outer.text("missing"), "undefined");
    EXPECT_EQ(RecordObject({{"n", nullptr}}).text("n"), "null");
}
