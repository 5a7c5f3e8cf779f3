#pragma once

#include <cstdint>

#include "art/Palette.h"

namespace art::symbols::props {

namespace colour {
// A colour between a and b (t = 0 gives a, 1 gives b).
constexpr std::uint32_t mix(std::uint32_t a, std::uint32_t b, double t) {
    auto ch = [&](int shift) {
        const double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        return static_cast<std::uint32_t>(ca + (cb - ca) * t + 0.5) << shift;
    };
    return ch(16) | ch(8) | ch(0);
}
}  // namespace colour

// The materials props are made of. The shared palette has no browns, greys
// or food tones, so each is mixed from its colours (mostly an accent darkened
// towards INK or lightened towards PAPER), which keeps props in the same
// family of colours as the rest of the app.
class PropColors {
public:
    PropColors() = delete;

    static constexpr std::uint32_t WOOD = colour::mix(Palette::SUN_DEEP, Palette::INK, 0.38);
    static constexpr std::uint32_t WOOD_DEEP = colour::mix(Palette::SUN_DEEP, Palette::INK, 0.58);
    static constexpr std::uint32_t WOOD_LIGHT = colour::mix(Palette::SUN_DEEP, Palette::PAPER, 0.35);
    static constexpr std::uint32_t METAL = colour::mix(Palette::MUTED, Palette::WHITE, 0.35);
    static constexpr std::uint32_t METAL_DEEP = Palette::MUTED;
    static constexpr std::uint32_t IRON = colour::mix(Palette::INK_SOFT, Palette::MUTED, 0.4);
    static constexpr std::uint32_t STONE = colour::mix(Palette::MUTED, Palette::PAPER_SHADE, 0.3);
    static constexpr std::uint32_t STONE_DEEP = colour::mix(Palette::MUTED, Palette::INK, 0.25);
    static constexpr std::uint32_t BREAD = colour::mix(Palette::SUN, Palette::SUN_DEEP, 0.6);
    static constexpr std::uint32_t CRUST = colour::mix(Palette::SUN_DEEP, Palette::CORAL_DEEP, 0.3);
    static constexpr std::uint32_t CHOCOLATE = colour::mix(Palette::CORAL_DEEP, Palette::INK, 0.55);
    static constexpr std::uint32_t CHOCOLATE_DEEP = colour::mix(Palette::CORAL_DEEP, Palette::INK, 0.72);
    static constexpr std::uint32_t MEAT = colour::mix(Palette::CORAL_DEEP, Palette::INK, 0.35);
    static constexpr std::uint32_t CREAM = Palette::PAPER;
    static constexpr std::uint32_t ORANGE = colour::mix(Palette::SUN_DEEP, Palette::CORAL, 0.45);
    static constexpr std::uint32_t ORANGE_DEEP = colour::mix(Palette::SUN_DEEP, Palette::CORAL_DEEP, 0.6);
    static constexpr std::uint32_t LEAF = Palette::GRASS;
    static constexpr std::uint32_t LEAF_DEEP = Palette::GRASS_DEEP;
    static constexpr std::uint32_t GLASS = colour::mix(Palette::SKY, Palette::WHITE, 0.55);
    static constexpr std::uint32_t SCREEN = colour::mix(Palette::INK, Palette::SKY_DEEP, 0.35);
    static constexpr std::uint32_t RUBBER = colour::mix(Palette::INK, Palette::INK_SOFT, 0.4);
    static constexpr std::uint32_t GOLD = Palette::SUN;
    static constexpr std::uint32_t GOLD_DEEP = Palette::SUN_DEEP;
    static constexpr std::uint32_t FLAME = colour::mix(Palette::SUN, Palette::CORAL, 0.35);
};

}  // namespace art::symbols::props
