#pragma once

#include <cstdint>

namespace art {

// The one palette every drawing in the art library takes its colours from
// (0xRRGGBB). Keeping to it is what makes screens drawn by different hands
// look like one app. Outlines and text use INK; surfaces use the warm PAPER
// tones; each accent comes as a pair, the face colour and its DEEP shade for
// the lower edge of buttons and the shadow side of shapes.
class Palette {
public:
    Palette() = delete;

    // Outlines, text, icons.
    static constexpr std::uint32_t INK = 0x2B2238;
    static constexpr std::uint32_t INK_SOFT = 0x5A5068;  // secondary text
    static constexpr std::uint32_t MUTED = 0x9C94A8;     // disabled, hints

    // Surfaces.
    static constexpr std::uint32_t WHITE = 0xFFFFFF;
    static constexpr std::uint32_t PAPER = 0xFFF8EC;       // panels, cards
    static constexpr std::uint32_t PAPER_SHADE = 0xF1E2C8; // panel lower edge, wells
    static constexpr std::uint32_t BACKDROP = 0xFCE9D2;    // behind panels

    // Accents (face, deep shade).
    static constexpr std::uint32_t SKY = 0x6EC3F0;
    static constexpr std::uint32_t SKY_DEEP = 0x3A8ACB;
    static constexpr std::uint32_t GRASS = 0x7BCB5B;
    static constexpr std::uint32_t GRASS_DEEP = 0x4C9A3B;
    static constexpr std::uint32_t SUN = 0xFFC83D;
    static constexpr std::uint32_t SUN_DEEP = 0xE99F17;
    static constexpr std::uint32_t CORAL = 0xFF7B6B;
    static constexpr std::uint32_t CORAL_DEEP = 0xD9524A;
    static constexpr std::uint32_t GRAPE = 0x9D7FE2;
    static constexpr std::uint32_t GRAPE_DEEP = 0x6B50B6;
    static constexpr std::uint32_t BUBBLEGUM = 0xFF9CC6;
    static constexpr std::uint32_t BUBBLEGUM_DEEP = 0xE0679C;
    static constexpr std::uint32_t TEAL = 0x3FC7B3;
    static constexpr std::uint32_t TEAL_DEEP = 0x23917F;

    // Tint layers ("color1".."color4") and skins are drawn in these neutral
    // tones. The tint code multiplies each channel by target / 255, so the
    // flat base, pure white, becomes exactly the target colour; the shade
    // tones darken it in proportion and keep the shading of the drawing.
    static constexpr std::uint32_t TINT_BASE = 0xFFFFFF;
    static constexpr std::uint32_t TINT_SHADE = 0xD9D9D9;
    static constexpr std::uint32_t TINT_DEEP_SHADE = 0xB5B5B5;

    // Stroke widths in design units (the 320 by 480 frame).
    static constexpr double OUTLINE = 3.0;       // buttons, panels, figures
    static constexpr double OUTLINE_THIN = 2.0;  // small icons, details
};

}  // namespace art
