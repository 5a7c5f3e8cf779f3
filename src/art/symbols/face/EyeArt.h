#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace art {
class SymbolBuilder;
}

namespace art::symbols::face {

// The eyes of a Tavi, generated from two tables: 21 eye shapes (size, corner
// sharpness, tilt, iris and pupil size and kind, resting upper and lower lids,
// lashes, highlights) and 16 expressions (lid cover and slant, lower lid, iris
// position, closed-eye strokes, eyebrow pose). Every eye symbol has one frame per expression.
//
// An eye is drawn in two clips that share the eye anchor as their origin:
// the base, below, holds the iris drawn in the tint tones so the iris colour
// transform gives the exact eye colour; the eye above holds the sclera with a
// hole where that iris shows, the pupil and highlights, the lids in the skin
// class's tone, the outline, the lashes and the eyebrow (`hair` -> `inside`,
// drawn white to take the facial-hair tint). The left eye sits on the -x side
// of the anchor, the right one on the +x side.
class EyeArt {
public:
    static constexpr int SHAPES = 21;
    static constexpr int EXPRESSIONS = 16;
    // Each eye's centre lies this far to its side of the pair's centre.
    static constexpr double HALF_SPACING = 12;
    // The pair's centre sits this far to +x of the shared anchor, which puts
    // the eyes over the middle of the head and the mouth.
    static constexpr double PAIR_SHIFT = 3;
    // Radius of the base iris at an expression's scale 1.
    static constexpr double IRIS_RADIUS = 5.6;

    enum class Side { Left, Right };

    // Colours an eye set is drawn in.
    struct Look {
        std::uint32_t lid;      // lids, in the class's middle skin tone
        std::uint32_t lidLine;  // lid edges and outlines
        std::uint32_t sclera;
    };
    // The look of an eye class: "light", "med", "dark", "verydark", "green" or
    // "gray" (face paint). Throws std::invalid_argument for another word.
    static Look lookOf(const std::string& eyeClass);

    // The iris disc of the base on one expression frame, in the eye clip's
    // coordinates; not shown on the closed-eye frames.
    struct Disc {
        bool shown = false;
        double x = 0, y = 0, r = 0;
    };
    static Disc irisDisc(Side side, int expression);
    // Whether a point (eye clip coordinates) lies inside the eye outline of
    // a shape on an expression frame.
    static bool insideOutline(int shape, Side side, int expression, double x, double y);

    static void drawBase(SymbolBuilder& s, Side side);
    static void drawEye(SymbolBuilder& s, Side side, int shape, const Look& look);
    // The expression preview of the editing panels: shape 1 with its own iris
    // colour and eyebrows that follow the clip's frame without help.
    static void drawPreview(SymbolBuilder& s, Side side);
};

}  // namespace art::symbols::face
