/*
 * Checks how numbers and mixed argument lists are turned into text, the way ECMAScript writes
 * them.
 */
#include "wendmoor/api/utils/ValueText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using wendmoor::api::utils::ValueText;

TEST(ValueText, NumbersUseTheShortestRoundTripForm) {
    // Plain digits are used up to 1e20 and down to 0.000001; beyond these the exponent form
    // starts. Negative zero loses its sign.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1, "1"},
        {-6.7, "-6.7"},
        {0.8666666666666667, "0.8666666666666667"},
        {1e21, "1e+21"},
        {1e20, "100000000000000000000"},
        {1e-7, "1e-7"},
        {0.000001, "0.000001"},
        {-0.0, "0"},
        {123.456, "123.456"},
        {1.5e300, "1.5e+300"},
        {4294967295.0, "4294967295"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(ValueText::of(c.value), c.text) << c.text;
}

TEST(ValueText, JoinsArgumentsAndListsWithCommas) {
    EXPECT_EQ(ValueText::join("a", 1, "b"), "a,1,b");
    // A list adds its elements one by one, so it cannot be told apart from separate arguments.
    EXPECT_EQ(ValueText::join(std::vector<int>{1, 2}, "x", 0.5), "1,2,x,0.5");
    EXPECT_EQ(ValueText::join(), "");
}
