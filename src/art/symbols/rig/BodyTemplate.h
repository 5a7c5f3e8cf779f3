#pragma once

#include <string>
#include <vector>

#include "art/SvgPath.h"
#include "runtime/geom/Point.h"

namespace art::symbols::rig {

// A closed outline: a dense polygon (points about 1 to 2 units apart, so it
// reads as a smooth curve when drawn with round joins), in the coordinates of
// the holder it belongs to. Points run clockwise on screen (y grows down).
struct Outline {
    std::vector<runtime::geom::Point> points;

    // The closed outline as path data ("M x y L ... Z" with two decimals,
    // kept as the steps that text parses to), for ShapeArt::path.
    PathData svgPath() const;
    // The same points as an open line ("M x y L ..."), for strokes.
    PathData svgPolyline() const;
    // Every point moved by (dx, dy).
    Outline translated(double dx, double dy) const;
    // Every point scaled about (0, 0), the holder's origin.
    Outline scaled(double sx, double sy) const;
    // Every point turned about (0, 0) by `degrees` (clockwise on screen).
    Outline rotated(double degrees) const;
    // Left, top, right and bottom of the points.
    double minX() const;
    double minY() const;
    double maxX() const;
    double maxY() const;
};

// The bare-skin shapes of the character rig, as data: the skin outline of
// every part holder in that holder's own coordinates, plus the named points
// that clothing, hair, hats and customer parts are fitted to. The rig's skins
// are drawn from these outlines, so anything cut from them (a sleeve is the
// bicep outline offset outward by about 1.2, a jacket by about 2.5, trousers
// the legs cut below the waist) lines up with the skin on every frame and
// every pose by construction.
//
// Holder coordinates (rig units, y down):
// - body: origin on the hip line, between the legs; shoulders at y -40, the
//   legs reach the ankles at about y 40. The figure faces a little to the
//   left (three-quarter view): "front" limbs are at +x, "back" limbs at -x.
// - neck: origin where the neck meets the shoulders; the column goes up.
// - bicep, forearm: origin at the upper joint (shoulder, elbow); the limb hangs
//   along +y to the next joint.
// - hand: origin at the wrist; the hand hangs along +y.
// - foot: origin at the ankle; the sole is at y about +2, the toes point -x.
// - head: origin near the chin; the cranium is a big round head centred at
//   (-14, -24), the face looks out at -x (eyes at y -23, mouth at y +1).
//
// Everything here is immutable and built once on first use; the functions are
// cheap to call.
class BodyTemplate {
public:
    enum class Gender { Male, Female };
    enum class Side { Front, Back };

    // Outline width of the skins, in rig units; clothing drawn over the skin
    // should use the same line.
    static constexpr double SKIN_OUTLINE = 2.2;
    static constexpr int HAND_SHAPES = 12;  // 1 to 11 and 12, the palm side
    static constexpr int FOOT_FRAMES = 3;   // standing, stepping, seated

    // Named points of the torso, in body-holder coordinates.
    struct TorsoPoints {
        runtime::geom::Point neckBase;        // where the neck holder sits
        runtime::geom::Point frontShoulder;   // joint of the front bicep
        runtime::geom::Point backShoulder;    // joint of the back bicep
        runtime::geom::Point frontAnkle;      // standing front foot joint
        runtime::geom::Point backAnkle;       // standing back foot joint
        runtime::geom::Point crotch;          // where the legs part
        double shoulderY = 0;                 // top line of the shoulders
        double chestY = 0;                    // armpit line
        double waistY = 0;                    // narrowest line (trouser top)
        double hipY = 0;                      // hip line (0, the origin)
        double kneeY = 0;                     // half way down the legs
        double ankleY = 0;                    // lowest ankle line
        double shoulderHalfWidth = 0;         // half widths of the outline at those lines
        double waistHalfWidth = 0;
        double hipHalfWidth = 0;
    };
    // Named points of a limb segment (bicep or forearm), in its holder.
    struct LimbPoints {
        runtime::geom::Point joint;   // the holder's origin, (0, 0)
        runtime::geom::Point end;     // the next joint (elbow, wrist)
        double width = 0;             // at the joint
        double endWidth = 0;          // at the end
    };
    // Named points of a hand shape, in the hand holder (origin at the wrist).
    struct HandPoints {
        runtime::geom::Point wrist;       // (0, 0)
        runtime::geom::Point palm;        // centre of the palm
        runtime::geom::Point grip;        // where a held handle passes (shapes that grip)
        runtime::geom::Point fingertip;   // the tip of the longest finger
        double cuffHalfWidth = 0;         // half width at the wrist line
    };
    // Named points of a foot frame, in the foot holder (origin at the ankle).
    struct FootPoints {
        runtime::geom::Point ankle;   // (0, 0)
        runtime::geom::Point heel;
        runtime::geom::Point toe;
        double soleY = 0;             // the ground line under the standing foot
        double topY = 0;              // the shoe top line (sock line)
    };
    // Named points of the head, in the head holder.
    struct HeadPoints {
        runtime::geom::Point craniumCentre;
        double craniumRadius = 0;
        runtime::geom::Point top;          // the highest point of the head
        runtime::geom::Point chin;         // the lowest point of the face
        runtime::geom::Point eyeCentre;    // middle of the eye pair
        runtime::geom::Point mouthCentre;
        runtime::geom::Point ear;          // centre of the ear (back side, +x)
        runtime::geom::Point neckJoint;    // where the head pivots on the neck
        double brimY = 0;                  // a hat's brim line, above the brows
        double hairlineY = 0;              // where a fringe ends
    };

    BodyTemplate() = delete;

    // The torso with both legs as one silhouette (the torso skin's outline).
    static const Outline& silhouette(Gender gender);
    // The torso alone, from the shoulders to a little below the hip line.
    static const Outline& torso(Gender gender);
    // One leg, from a little above the hip line to the ankle.
    static const Outline& leg(Gender gender, Side side);
    static const TorsoPoints& torsoPoints(Gender gender);

    // The neck column, in neck-holder coordinates.
    static const Outline& neck();
    // Upper and lower arm, the same on both sides.
    static const Outline& bicep();
    static const Outline& forearm();
    static const LimbPoints& bicepPoints();
    static const LimbPoints& forearmPoints();

    // Hand shape 1 to 12 (1 open, 2 back-hand hold, 3 and 4 palm out, 5 guitar
    // neck, 6 front grip, 7 pointing, 8 thumb up, 9 back grip, 10 loose cup
    // grip, 11 platter, 12 the palm side of shape 1). Throws
    // std::out_of_range for another number.
    static const Outline& hand(int shape);
    static const HandPoints& handPoints(int shape);
    // The crease lines drawn on a hand shape (between the fingers, across
    // the knuckles), in hand coordinates, so a glove shows the same fingers.
    static const std::vector<std::vector<runtime::geom::Point>>& handCreases(int shape);

    // Foot frame 1 to 3 (standing, stepping on the toes, seated sole seen
    // from the front). Throws std::out_of_range for another number.
    static const Outline& foot(int frame);
    static const FootPoints& footPoints(int frame);

    // The head: the whole cranium with the ear, the face area within it (the
    // skin in front of the hairline where eyes and mouth go), and the ear alone.
    static const Outline& cranium();
    static const Outline& face();
    static const Outline& ear();
    static const HeadPoints& headPoints();

    // --- working with outlines --------------------------------------------
    // The outline moved outward by `distance` units (inward for a negative
    // distance), keeping its point count; corners are mitred up to twice the
    // distance.
    static Outline offset(const Outline& outline, double distance);
    // The part of the outline above (y <= cut) or below (y >= cut) a
    // horizontal line, closed along the line. Where the line crosses the
    // outline more than twice (through both legs) the pieces stay joined by
    // a zero-width seam along the line, which fills correctly.
    static Outline above(const Outline& outline, double cutY);
    static Outline below(const Outline& outline, double cutY);
    // A smooth closed outline through the control points (a closed
    // Catmull-Rom curve sampled about every `step` units).
    static Outline smooth(const std::vector<runtime::geom::Point>& controlPoints, double step = 1.5);
};

}  // namespace art::symbols::rig
