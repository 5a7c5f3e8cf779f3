#pragma once

#include <cstdint>
#include <vector>

#include "runtime/display/CustomDrawing.h"
#include "runtime/geom/Matrix.h"
#include "runtime/geom/Point.h"
#include "runtime/geom/Rectangle.h"

namespace runtime::display {
class Clip;
class Container;
}  // namespace runtime::display

namespace art::symbols::rig {

// A rig's body holder drawn as a seated figure's. The torso and both legs are
// one drawing in the body holder (the skins, trousers, skirts, a customer's
// body part), so the seated body draws that very content again in pieces:
// the torso as it is; each shin from its knee down to wherever that foot now
// is; over it the thigh, seen coming forward at the viewer, so it shows as a
// rounded knee a little larger and lower than the leg's top, with its edge
// inked and a shadow where it overhangs the shin. The body holder itself is
// hidden while the seated body stands in for it, so whatever the clothing
// code puts into it is seated too, however often it is rebuilt; pointer hits
// and bounds follow the seated pieces.
//
// A body part with a child named NO_KNEES (a mermaid's tail, a floor-length
// gown) is drawn as it is, and so are the children whose names begin with
// WHOLE_PREFIX (the props a scene figure puts on the body: a bicycle, a
// guitar, a drum), those under the bent body before it, the others after.
class SeatedBody : public runtime::display::CustomDrawing {
public:
    static constexpr const char* NAME = "seated_body";
    static constexpr const char* NO_KNEES = "noknees";
    static constexpr const char* WHOLE_PREFIX = "prop_";

    // Seats the rig's body (a seated body goes in just above the body
    // holder, which is hidden) or stands it up again (the seated body goes
    // and the body holder shows). Does nothing when the rig has no body
    // holder; calling it again with the same state changes nothing.
    static void seat(runtime::display::Container& rig, bool seated);
    // The rig's seated body, or null when the rig's body is not seated.
    static SeatedBody* of(const runtime::display::Container& rig);

    explicit SeatedBody(runtime::display::Clip* body);

    void paint(cairo_t* cr) const override;
    // Changes whenever the seated drawing would (the body holder's content,
    // its place and the feet's), so that on screen a still seated figure is
    // drawn from a kept picture as a standing one is; 0 while any of it
    // cannot be kept.
    std::uint64_t contentRevision() const override;
    runtime::geom::Rectangle localBounds() const override;
    bool hitTestLocal(const runtime::geom::Point& local) const override;

    // One piece of the body holder's drawing: the part of it inside `clip`
    // (a polygon in body coordinates) shown under `toRig`, with an inked
    // edge and a shadow line, both in body coordinates, where the piece is a
    // knee. Worked out afresh from the holders on every call, so it follows
    // poses, seats and clothing.
    struct Piece {
        std::vector<runtime::geom::Point> clip;
        runtime::geom::Matrix toRig;
        std::vector<runtime::geom::Point> edge;
    };
    std::vector<Piece> pieces() const;

private:
    // Whether the clothing covers the legs, worked out by drawing a few
    // points of it, so kept for as long as the body's content is the same.
    bool coversLegs() const;

    runtime::display::Clip* body_;
    mutable std::uint64_t coveredSignature_ = 0;
    mutable bool covered_ = false;
};

}  // namespace art::symbols::rig
