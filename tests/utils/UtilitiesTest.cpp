/*
 * Pins down the small colour, number, list and text helpers with fixed inputs and results. The
 * helpers are called directly, so the tests need no fixture. Many rows sit on edges, such as a hue
 * past a full turn, an angle range that crosses zero, a null list or a negative number. Random
 * results are checked by range over many draws.
 */
#include <gtest/gtest.h>

#include <vector>

#include "wendmoor/api/utils/ArrayUtility.h"
#include "wendmoor/api/utils/ColorUtility.h"
#include "wendmoor/api/utils/NumberUtility.h"
#include "wendmoor/api/utils/StringUtility.h"

using namespace wendmoor::api::utils;

TEST(ColorUtilityTest, PacksAndUnpacksChannels) {
    const auto rgb = ColorUtility::uintToRGB(0xAAFF8040);  // bits above 24 ignored
    EXPECT_EQ(rgb.r, 255);
    EXPECT_EQ(rgb.g, 128);
    EXPECT_EQ(rgb.b, 64);
    EXPECT_EQ(ColorUtility::RGBtoHex(255, 128, 64), 0xFF8040u);
    // Fractions are cut off, not rounded: 12.9 becomes 12, which is 0C.
    EXPECT_EQ(ColorUtility::RGBtoHex(12.9, 0, 0), 0x0C0000u);
    // 256 shifted into the green place is 0x010000, which reads back as a red of 1.
    EXPECT_EQ(ColorUtility::RGBtoHex(0, 256, 0), 0x010000u);  // not clamped: spills over
}

TEST(ColorUtilityTest, HsvConversions) {
    // Channels run from 0 to 255, hue is in degrees, and saturation and value run from 0 to 1. In
    // the last row red is the largest channel, so the hue is 60 * (0 - 128) / 255, about -30.12,
    // and a full turn is added to give 329.88.
    const struct {
        double r, g, b, h, s, v;
    } toHsv[] = {
        {128, 128, 128, 0, 0, 128.0 / 255},
        {0, 0, 0, 0, 0, 0},
        {255, 255, 0, 60, 1, 1},  // red wins the tie
        {0, 0, 255, 240, 1, 1},
        {255, 0, 128, 329.88235294117646, 1, 1},
    };
    for (const auto& c : toHsv) {
        const auto hsv = ColorUtility::RGBtoHSV(c.r, c.g, c.b);
        EXPECT_NEAR(hsv.h, c.h, 1e-9) << c.r << "," << c.g << "," << c.b;
        EXPECT_NEAR(hsv.s, c.s, 1e-9);
        EXPECT_NEAR(hsv.v, c.v, 1e-9);
    }
    // Channels are rounded: hue 30 with both others at 0.5 gives 127.5, 95.625 and 63.75, hence
    // 128, 96 and 64. Hues wrap, so 960 means 240.
    const struct {
        double h, s, v, r, g, b;
    } toRgb[] = {
        {360, 1, 1, 255, 0, 0}, {0, 1, 1, 255, 0, 0},     {120, 1, 1, 0, 255, 0},
        {300, 1, 1, 255, 0, 255}, {30, 0.5, 0.5, 128, 96, 64}, {720 + 240, 1, 1, 0, 0, 255},
    };
    for (const auto& c : toRgb) {
        const auto rgb = ColorUtility::HSVtoRGB(c.h, c.s, c.v);
        EXPECT_EQ(rgb.r, c.r) << "h " << c.h;
        EXPECT_EQ(rgb.g, c.g) << "h " << c.h;
        EXPECT_EQ(rgb.b, c.b) << "h " << c.h;
    }
}

TEST(NumberUtilityTest, AnglesAndDistances) {
    // The result is the shorter way round with its sign: from 10 to 350 is -20, not 340. For an
    // exact half turn the sign depends on the order of the angles, -180 from 0 to 180 but 180 the
    // other way.
    const struct {
        double from, to, expected;
    } distances[] = {
        {10, 350, -20}, {350, 10, 20}, {0, 180, -180}, {180, 0, 180}, {-90, 90, 180}, {720, 45, 45},
    };
    for (const auto& c : distances) {
        EXPECT_EQ(NumberUtility::getAngularDistance(c.from, c.to), c.expected) << c.from << "->" << c.to;
    }
    // A start larger than the end means that the range runs through zero, so 350 to 20 contains 5
    // and 360 but not 180. Angles outside one turn are wrapped first: 370 counts as 10 and -10 as
    // 350.
    const struct {
        double angle, start, end;
        bool expected;
    } ranges[] = {
        {5, 350, 20, true}, {180, 350, 20, false}, {370, 0, 20, true}, {360, 350, 20, true},
        {30, 20, 40, true}, {50, 20, 40, false},   {-10, 340, 20, true},
    };
    for (const auto& c : ranges) {
        EXPECT_EQ(NumberUtility::isAngleWithinRange(c.angle, c.start, c.end), c.expected)
            << c.angle << " in " << c.start << ".." << c.end;
    }
    // The arguments are both x values and then both y values, so the sides are 3 and 4. Read as
    // two points they would give 1.
    EXPECT_EQ(NumberUtility::getDist(0, 3, 0, 4), 5);
    const auto turned = NumberUtility::rotatePoint(10, 0, 0, 0, 90);
    EXPECT_NEAR(turned.x, 0, 1e-12);
    EXPECT_NEAR(turned.y, 10, 1e-12);
    // The offset from the centre (5, 5) is (1, 0); turned by -90 degrees it becomes (0, -1), which
    // lands on (5, 4).
    const auto aboutCentre = NumberUtility::rotatePoint(6, 5, 5, 5, -90);
    EXPECT_NEAR(aboutCentre.x, 5, 1e-12);
    EXPECT_NEAR(aboutCentre.y, 4, 1e-12);
    EXPECT_DOUBLE_EQ(NumberUtility::radsToDegrees(NumberUtility::degreesToRads(33)), 33);
    for (int i = 0; i < 200; ++i) {
        // The argument is an exclusive upper bound: whole numbers from 0 to 5.
        const double r = NumberUtility::getRandom(6);
        EXPECT_TRUE(r >= 0 && r <= 5 && r == static_cast<int>(r)) << r;
    }
}

TEST(ArrayUtilityTest, RandomCopyAndModuloIndex) {
    const std::vector<int> list{4, 5, 6};
    EXPECT_FALSE(ArrayUtility::getRandom(std::vector<int>{}).has_value());
    for (int i = 0; i < 50; ++i) {
        const int v = *ArrayUtility::getRandom(list);
        EXPECT_TRUE(v >= 4 && v <= 6);
    }
    // The index wraps around the length: 7 modulo 3 is 1, the second element.
    EXPECT_EQ(ArrayUtility::getElementFromArray(&list, 7), 5);
    EXPECT_FALSE(ArrayUtility::getElementFromArray<int>(nullptr, 0).has_value());
    std::vector<std::vector<int>> nested{{1, 2}, {3}};
    auto copy = ArrayUtility::copyMultiArray(&nested);
    // Writing into the copy must not reach the source, so the inner lists have to be copied as
    // well.
    copy[0][0] = 9;
    EXPECT_EQ(nested[0][0], 1);
    EXPECT_TRUE(ArrayUtility::copyMultiArray<int>(nullptr).empty());
}

TEST(StringUtilityTest, NumberAndTimeFormats) {
    EXPECT_EQ(StringUtility::addCommasToNumber(1234567), "1,234,567");
    // The minus sign does not count as a digit, otherwise a comma would follow it.
    EXPECT_EQ(StringUtility::addCommasToNumber(-123456), "-123,456");
    EXPECT_EQ(StringUtility::addCommasToNumber(999), "999");
    EXPECT_EQ(StringUtility::convertCentsToDollarString(1905), "$19.05");
    EXPECT_EQ(StringUtility::convertCentsToDollarString(1950), "$19.50");
    // At 30 frames a second, 95 frames are 3 seconds and 5 frames. The last part is in hundredths,
    // not frames: 5 / 30 is about 0.17.
    EXPECT_EQ(StringUtility::convertFramesToTimecode(95), "00:03:17");
    EXPECT_EQ(StringUtility::convertFramesToTimecode(95, false), "00:03");
    // 3725 seconds without an hours part show as 62 minutes and 5 seconds; with the last flag set,
    // the hour is split off.
    EXPECT_EQ(StringUtility::convertFramesToTimecode(30 * 3725, false), "62:05");
    EXPECT_EQ(StringUtility::convertFramesToTimecode(30 * 3725, false, true), "01:02:05");
    // Milliseconds since 1970. Noon UTC is still July 4 in time zones less than twelve hours away.
    const double july4th2015 = 1436011200000;  // 2015-07-04 12:00 UTC
    EXPECT_EQ(StringUtility::convertTimestampToDate(july4th2015), "07-04-2015");
    // Here "dd" gives the day without a leading zero and "M" the full month name, while "m" below
    // gives the short one.
    EXPECT_EQ(StringUtility::convertTimestampToDate(july4th2015, "M dd, YY"), "July 4, 15");
    EXPECT_EQ(StringUtility::convertTimestampToDate(july4th2015, "m/dd"), "Jul/4");
}
