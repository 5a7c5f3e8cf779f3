/*
 * Registers the eye, mouth and freckle symbols, pairing each name with a callback that captures by
 * value the side, class word or number it needs and passes it to the matching art class.
 */
#include "art/symbols/face/FaceSymbols.h"

#include <string>

#include "art/ArtLibrary.h"
#include "art/symbols/face/EyeArt.h"
#include "art/symbols/face/FreckleArt.h"
#include "art/symbols/face/MouthArt.h"

namespace art::symbols::face {

namespace {

// Each word becomes part of a symbol name and is also passed to EyeArt::lookOf, which throws for a
// word it does not know.
constexpr const char* EYE_CLASSES[] = {"light", "med", "dark", "verydark", "green", "gray"};
constexpr const char* MOUTH_CLASSES[] = {"light", "dark", "verydark", "green", "female", "darkerfemale", "blackpaint"};

struct SideName {
    EyeArt::Side side;
    const char* letter;
};
constexpr SideName SIDES[] = {{EyeArt::Side::Left, "L"}, {EyeArt::Side::Right, "R"}};

}  // namespace

void FaceSymbols::define(ArtLibrary& library) {
    for (const auto& side : SIDES) {
        const EyeArt::Side which = side.side;
        library.define(std::string("worker_eyes_") + side.letter + "_base",
                       [which](SymbolBuilder& s) { EyeArt::drawBase(s, which); }, FAMILY);
        library.define(std::string("worker_eyes_preview_") + side.letter + "_1",
                       [which](SymbolBuilder& s) { EyeArt::drawPreview(s, which); }, FAMILY);
        // Each side gets 6 classes times 21 shapes, 126 eyes, plus its base and preview: 256 eye
        // symbols for both.
        for (const char* eyeClass : EYE_CLASSES) {
            const std::string cls = eyeClass;
            // Shapes count from 1 because the number is both the name's suffix and the shape
            // drawEye looks up, where 0 would throw.
            for (int shape = 1; shape <= EyeArt::SHAPES; ++shape) {
                library.define("worker_eyes_" + cls + "_" + side.letter + "_" + std::to_string(shape),
                               [which, cls, shape](SymbolBuilder& s) {
                                   EyeArt::drawEye(s, which, shape, EyeArt::lookOf(cls));
                               },
                               FAMILY);
            }
        }
    }
    for (const char* mouthClass : MOUTH_CLASSES) {
        const std::string cls = mouthClass;
        library.define("worker_mouth_" + cls + "_1", [cls](SymbolBuilder& s) { MouthArt::draw(s, MouthArt::lookOf(cls)); },
                       FAMILY);
    }
    for (int n = 1; n <= FreckleArt::PATTERNS; ++n) {
        library.define("worker_freckles_" + std::to_string(n), [n](SymbolBuilder& s) { FreckleArt::draw(s, n); }, FAMILY);
    }
}

}  // namespace art::symbols::face
