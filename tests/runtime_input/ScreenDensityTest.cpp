#include <gtest/gtest.h>

#include <limits>

#include "runtime/platform/ScreenDensity.h"

using runtime::platform::ScreenDensity;

// A display that reports nothing (0, SDL's error -1), garbage (NaN, infinity)
// or a physical size that makes no sense (a few dots or tens of thousands per
// inch) must not make a window a giant tablet or a tiny phone.
TEST(ScreenDensityTest, UnusableReportsFallBackAndRealOnesAreKept) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double reported;
        double expected;
    };
    const Case cases[] = {
        {0, 96},    {-1, 96},     {-326, 96},   {nan, 96},    {inf, 96},    {-inf, 96},
        {1, 96},    {19.9, 96},   {1000.5, 96}, {25400, 96},
        {20, 20},   {96, 96},     {141.21, 141.21}, {326, 326}, {1000, 1000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScreenDensity::orFallback(c.reported), c.expected) << "reported " << c.reported;
    }
}
