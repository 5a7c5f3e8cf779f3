#pragma once

// The face rules of a live Tavi that do not need the model itself: which
// library symbols make the face, where the sliders put the eyes, the mouth
// and the head's inner containers, and which frames an expression shows.
//
// How WorkerTavi calls it (the model keeps its own clip fields and passes
// plain views of them in a FaceClips; a null member is a part it lacks):
//
//   updateFacialParts:
//     bool paint = WorkerFace::hasFacePaint(*gameObj->clothingData, *workerData);
//     FaceSymbolNames n = WorkerFace::symbolNames(*workerData, paint);
//     bases  <- getNewMovieClip(n.eyeBaseLeft / n.eyeBaseRight, false, false),
//               colour transform ClothingData::createColorTransform(n.irisColor) (plain),
//               gotoAndStop(1), added on top of head.inside (left, then right);
//     eyes   <- n.eyeLeft / n.eyeRight, gotoAndStop(1), added on top;
//     mouth  <- n.mouth, gotoAndStop(1), added on top;
//     freckles <- n.freckles unless empty, gotoAndStop(1), added on top of
//               head.inside.skin; then updateFacialLayout.
//   updateFacialLayout:
//     WorkerFace::updateFacialLayout(clips, insides, *workerData, accessory, anchors, isMannequin);
//     with the four `inside` containers of head, back_hair, back_beard and
//     back_hat, the face accessory's front and back clips with
//     WorkerFace::accessoryOptions(clothingData, workerData->accd), and the
//     model's own anchor fields (eyesOffsetX ... mouthCenterOffsetY).
//   updateEmote(eye, mouth):
//     auto shown = WorkerFace::updateEmote(clips, *workerData, eye, mouth);
//     lastEyeFrame = shown.eyeFrame; lastMouthFrame = shown.mouthFrame;
//   animateModel and the blink:
//     WorkerFace::showEyeFrame(clips, WorkerFace::expressionFrame(value, eyeDefaultExpression));
//     WorkerFace::showMouthFrame(clips, WorkerFace::expressionFrame(value, mouthDefaultExpression));
//   updateHeadForTurning:
//     bool turned = WorkerFace::isHeadTurned(head->matrix());
//     if (turned != isHeadTurned) { isHeadTurned = turned; log; updateDecals(true); }

#include <cstdint>
#include <string>

#include "runtime/geom/Matrix.h"
#include "runtime/geom/Point.h"

namespace runtime::display {
class Clip;
class DisplayObject;
}  // namespace runtime::display

namespace customerGame::data {
class ClothingData;
class WorkerData;
}  // namespace customerGame::data

namespace customerGame::models {

// Non-owning views of a model's face clips; null where the model has none.
struct FaceClips {
    runtime::display::Clip* eyeLeft = nullptr;
    runtime::display::Clip* eyeRight = nullptr;
    runtime::display::Clip* eyeBaseLeft = nullptr;
    runtime::display::Clip* eyeBaseRight = nullptr;
    runtime::display::Clip* mouth = nullptr;
    runtime::display::Clip* beardMouth = nullptr;
};

// The face anchors in the head's inner container, and the point of the mouth
// art that it is scaled about (the model's fields of the same names).
struct FaceAnchors {
    double eyesOffsetX = -18, eyesOffsetY = -23;
    double mouthOffsetX = -26, mouthOffsetY = -9;
    double mouthCenterOffsetX = 16, mouthCenterOffsetY = 10;
};

// The library symbols of one face. `freckles` is empty for a Tavi without.
struct FaceSymbolNames {
    std::string eyeBaseLeft, eyeBaseRight, eyeLeft, eyeRight, mouth, freckles;
    std::uint32_t irisColor = 0;  // for the eye bases' plain tint
};

// Shape 1..21 and iris colour index 0..9 packed in a record's eye style.
struct EyeStyle {
    int shape = 1;
    int colorIndex = 0;
};

// Where the sliders put the face parts and the head's inner containers.
struct FacialLayout {
    runtime::geom::Point leftEye, rightEye;  // each eye and its base
    runtime::geom::Point mouth;
    double mouthScale = 1;
    runtime::geom::Point beardMouth;  // never scaled
    runtime::geom::Point headInside;
    double headScale = 1;
};

// The option bits of the worn face accessory that the layout reads.
struct AccessoryOptions {
    bool trackEyes = false, mask = false, hasMouth = false, separateEyes = false;
};

// A worn face accessory: its front and back clips (either may be null).
struct FaceAccessory {
    runtime::display::Clip* front = nullptr;
    runtime::display::Clip* back = nullptr;
    AccessoryOptions options;
};

// The four inner containers of the head holders, moved and scaled as one.
struct HeadInsides {
    runtime::display::DisplayObject* head = nullptr;
    runtime::display::DisplayObject* backHair = nullptr;
    runtime::display::DisplayObject* backBeard = nullptr;
    runtime::display::DisplayObject* backHat = nullptr;
};

class WorkerFace {
public:
    // Eye bases under face paint.
    static constexpr std::uint32_t FACE_PAINT_IRIS = 0x202020;

    WorkerFace() = delete;

    // --- which symbols ---

    // "med", "dark", "verydark", "green" or "light" (any other tone).
    static std::string eyeClass(std::uint32_t skinTone);
    // "blackpaint" under face paint; else by skin class, with the two
    // female mouths for gender "female".
    static std::string mouthClass(std::uint32_t skinTone, const std::string& gender, bool facePaint);
    static EyeStyle splitEyeStyle(double eyeStyle);
    // Entry [colorIndex] of the eye class's colour table; FACE_PAINT_IRIS
    // under face paint. Throws std::out_of_range for an index outside 0..9.
    static std::uint32_t irisColor(const std::string& eyeClass, int colorIndex, bool facePaint);
    // The face accessory slot holds an item with the face-paint option.
    static bool hasFacePaint(const data::ClothingData& clothing, const data::WorkerData& worker);
    // Throws std::out_of_range for an eye style outside 1..210 (no face
    // paint): its colour index has no colour.
    static FaceSymbolNames symbolNames(const data::WorkerData& worker, bool facePaint);

    // --- where things go ---

    static FacialLayout facialLayout(const data::WorkerData& worker, const FaceAnchors& anchors = {});
    static AccessoryOptions accessoryOptions(const data::ClothingData& clothing, const std::string& accd);
    // Places the face, the head's inner containers, shows the default
    // expressions (the last frames are the caller's and stay as they are),
    // then places the beard's mouth part and an eye-tracking face accessory.
    // A mannequin only gets its inner containers placed.
    static void updateFacialLayout(const FaceClips& face, const HeadInsides& insides, const data::WorkerData& worker,
                                   const FaceAccessory& accessory = {}, const FaceAnchors& anchors = {},
                                   bool mannequin = false);

    // --- expressions ---

    // The frame an expression value shows: 0 stands for the default.
    static int expressionFrame(double value, double defaultExpression);
    // Both eyes and both bases to the frame, then the eyebrows follow.
    static void showEyeFrame(const FaceClips& face, int frame);
    // The mouth and the beard's mouth part to the frame.
    static void showMouthFrame(const FaceClips& face, int frame);
    // An eye's eyebrow (`hair` -> `inside`) to the eye's frame when it has
    // that many frames; an eye without one is left alone.
    static void followEyebrows(runtime::display::Clip* eye);

    struct Shown {
        int eyeFrame = 0, mouthFrame = 0;
    };
    // Shows an expression (0 meaning the default for either) and returns the
    // frames shown, which become the model's last frames.
    static Shown updateEmote(const FaceClips& face, const data::WorkerData& worker, double eyeFrame, double mouthFrame);

    // Whether a head holder's matrix mirrors it on one axis (a turned head).
    static bool isHeadTurned(const runtime::geom::Matrix& head);
};

}  // namespace customerGame::models
