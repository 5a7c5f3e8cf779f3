/*
 * Converts colours between packed 24-bit numbers, RGB components and HSV. The functions share no
 * state, so each can be called alone, and RGBtoHSV and HSVtoRGB can be chained because both use
 * 0..255 components and hue in degrees. Packing goes through an integer conversion that wraps
 * where a plain cast would be undefined.
 */
#include "wendmoor/api/utils/ColorUtility.h"

#include <algorithm>
#include <cmath>

namespace wendmoor::api::utils {

namespace {

// Truncation toward zero into a 32-bit integer, as a bitwise operator does.
std::uint32_t toInt32Bits(double value) {
    // NaN and the infinities become 0, since casting them to an integer is undefined.
    if (!std::isfinite(value)) return 0;
    const double truncated = std::trunc(value);
    const double wrapped = std::fmod(truncated, 4294967296.0);
    // fmod keeps the sign of its input, so negatives are lifted into the unsigned range: -1 gives
    // 4294967295, all bits set.
    const double positive = wrapped < 0 ? wrapped + 4294967296.0 : wrapped;
    return static_cast<std::uint32_t>(positive);
}

}  // namespace

ColorUtility::RGB ColorUtility::uintToRGB(std::uint32_t color) {
    return RGB{static_cast<double>((color & 0xFF0000u) >> 16),
               static_cast<double>((color & 0xFF00u) >> 8), static_cast<double>(color & 0xFFu)};
}

std::uint32_t ColorUtility::RGBtoHex(double r, double g, double b) {
    return (toInt32Bits(r) << 16) | (toInt32Bits(g) << 8) | toInt32Bits(b);
}

ColorUtility::HSV ColorUtility::RGBtoHSV(double r, double g, double b) {
    const double rp = r / 255;
    const double gp = g / 255;
    const double bp = b / 255;
    const double max = std::max({rp, gp, bp});
    const double min = std::min({rp, gp, bp});
    HSV out;
    // Greys stop here, because the branches below divide by max - min.
    if (max == min) {
        out.h = 0;
    } else if (max == rp) {
        // Adding 360 before the fmod keeps the hue from going negative: (255, 0, 127.5) gives -30
        // + 360 = 330.
        out.h = std::fmod(60 * (gp - bp) / (max - min) + 360, 360.0);
    } else if (max == gp) {
        out.h = 60 * (bp - rp) / (max - min) + 120;
    } else {
        out.h = 60 * (rp - gp) / (max - min) + 240;
    }
    out.s = max == 0 ? 0 : (max - min) / max;
    out.v = max;
    return out;
}

ColorUtility::RGB ColorUtility::HSVtoRGB(double h, double s, double v) {
    const double sector = std::floor(h / 60);
    // The sector picks which component holds v, p and the sliding value. Hue 90 with s = v = 1 is
    // sector 1 with f = 0.5, giving (128, 255, 0).
    const int i = static_cast<int>(std::fmod(sector, 6.0));
    const double f = h / 60 - sector;
    const double p = v * (1 - s);
    const double q = v * (1 - f * s);
    const double t = v * (1 - (1 - f) * s);
    double r = 0;
    double g = 0;
    double b = 0;
    switch (i) {
        case 0: r = v; g = t; b = p; break;
        case 1: r = q; g = v; b = p; break;
        case 2: r = p; g = v; b = t; break;
        case 3: r = p; g = q; b = v; break;
        case 4: r = t; g = p; b = v; break;
        default: r = v; g = p; b = q; break;
    }
    const auto round255 = [](double c) { return std::floor(c * 255 + 0.5); };
    return RGB{round255(r), round255(g), round255(b)};
}

}  // namespace wendmoor::api::utils
