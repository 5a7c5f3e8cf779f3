#pragma once

#include <cstdint>

namespace wendmoor::api::utils {

// Colour space conversions. Colours are 24-bit 0xRRGGBB numbers; components
// run 0..255, hue in degrees, saturation and value 0..1.
class ColorUtility {
public:
    struct RGB {
        double r = 0;
        double g = 0;
        double b = 0;
    };
    struct HSV {
        double h = 0;
        double s = 0;
        double v = 0;
    };

    ColorUtility() = delete;

    // Bits above the 24 colour bits are ignored.
    static RGB uintToRGB(std::uint32_t color);
    // Components are truncated to whole numbers and not clamped: a value above
    // 255 spills into the next channel.
    static std::uint32_t RGBtoHex(double r, double g, double b);
    // A grey has hue 0; a tie between red and another channel counts as red.
    static HSV RGBtoHSV(double r, double g, double b);
    // Hues of 360 and more wrap by whole turns; components are rounded, halves up.
    static RGB HSVtoRGB(double h, double s, double v);
};

}  // namespace wendmoor::api::utils
