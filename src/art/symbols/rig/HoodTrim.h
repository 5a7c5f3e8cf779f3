#pragma once

#include <vector>

#include "art/symbols/rig/BodyTemplate.h"
#include "runtime/display/CustomDrawing.h"

namespace art::symbols::rig {

// A hood's crown trimmed to a hood lying down, for a chooser picture. On the
// figure a hood's crown stands well up behind the neck and the big head hides
// most of it; a shirt or jacket picture stands on a mannequin torso with no
// head, so the crown would show whole, outgrow the garment and make it small.
// Drawn in the body holder of a mannequin torso just above the garment, this
// clears what rises behind the neck beyond a hood lying down (a roll round
// the back of the neck, as high as the neck and a shoulder's width either
// side), never the torso or the upper arms grown by a jacket's thickness nor
// anything below the chest, and inks the new edge. It adds nothing to the
// bounds: the picture measures what it shows.
class HoodTrim : public runtime::display::CustomDrawing {
public:
    explicit HoodTrim(BodyTemplate::Gender gender);

    // Whether content with these bounds in body coordinates rises behind the
    // neck far enough for the trim to take something.
    static bool reaches(const runtime::geom::Rectangle& content);

    void paint(cairo_t* cr) const override;
    runtime::geom::Rectangle localBounds() const override { return {}; }
    bool hitTestLocal(const runtime::geom::Point&) const override { return false; }

private:
    const Outline& hood_;
    const std::vector<Outline>& kept_;
};

}  // namespace art::symbols::rig
