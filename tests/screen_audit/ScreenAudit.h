#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/geom/Point.h"
#include "runtime/geom/Rectangle.h"

namespace runtime::display {
class DisplayObject;
}

namespace mw::testing {

// What the audit needs to know of the screen besides the display tree.
struct ScreenAuditOptions {
    // Stage pixels per design unit: tolerances are worked in design units.
    double unit = 1;
    // Stage-pixel position of the design frame's origin, for the design
    // coordinates that the report gives.
    runtime::geom::Point origin;
    // Stage-pixel strip at the top that the house banner owns (empty when no
    // banner is kept): no control and no text may reach into it.
    runtime::geom::Rectangle banner;
    // The banner's own nodes, which may lie in its strip.
    std::vector<const runtime::display::DisplayObject*> bannerContent;
    // Presses per side of the grid laid over each control's visible area
    // (its centre is pressed as well, and as many points along each edge,
    // just inside it).
    int grid = 4;
    // Subtrees that hold the user's own composition (a scene's figures and
    // bubbles): their texts still have to fit, but what the user placed over
    // them is the user's business.
    std::vector<const runtime::display::DisplayObject*> userContent;
    // Stage-pixel windows that show only part of a node (the scene editor's
    // box shows the scene, bars and menu hide the rest): a control in one is
    // pressed inside it only, and a text in one must stay inside it.
    std::map<const runtime::display::DisplayObject*, runtime::geom::Rectangle> windows;
    // Subtrees that scroll (the rows of a strip or a grid): their texts must
    // fit, but may pass the stage's edges and slide under what is fixed
    // around them; they are held apart only from their own neighbours.
    std::vector<const runtime::display::DisplayObject*> scrolledContent;
    // Stage-pixel bands that scrolled subtrees are seen through (a strip's
    // band, a grid's area): an item of the row (a child of the subtree) or
    // a text in it that shows past its band, not clipped to it, lies under
    // what stands beside the band (an end button, the banner, a menu) and
    // counts as covered.
    std::map<const runtime::display::DisplayObject*, runtime::geom::Rectangle> bands;
    // Names for unnamed nodes in the report's paths (the program's layers).
    std::map<const runtime::display::DisplayObject*, std::string> names;
};

// The findings of one audit, each naming the node to fix by its path from the
// stage ("game/.../hud/back_btn"; an unnamed art clip shows as <symbol>).
struct ScreenAuditReport {
    std::vector<std::string> problems;
    int controls = 0;  // pressable nodes checked
    int presses = 0;   // presses made
    int texts = 0;     // text fields checked
    bool ok() const { return problems.empty(); }
    std::string text() const;
};

// Audits the stage as a person would meet it, without changing it:
//
// - Controls: every visible node that listens for a press and can receive
//   one (the input flags of it and its ancestors let a press reach it) is
//   pressed at its centre, at a grid of points over the part of the stage
//   it draws on and along the inside of its edges. Each press must reach it: land on it or on a descendant,
//   from which it bubbles up. A press that lands elsewhere is a dead spot
//   (an icon or label over the control that keeps the press) or a covered
//   control (another control on top).
// - Texts: every visible text field's laid-out lines, and the ink of their
//   glyphs, lie inside its box: no line is cut, no glyph sticks out. Texts
//   of the user's content are held to this too.
// - Room: no control and no text reaches into the banner strip or past the
//   stage's edges; a control may only pass an edge when it spans the stage
//   from edge to edge (a backdrop or a band).
// - Windows: a control of a window's screen, laid over the window (a tool
//   over the scene), keeps inside it or out of it, unless it holds the
//   whole window (a grid over the scene); one across the window's edge
//   hangs half on the scene and half on the bar beside it.
// - Bands: the items of a scrolled row and its texts show only inside the
//   row's band; what a container clips off (its clip rectangle) is not
//   shown, so it is neither pressed nor counted here.
// - Crowding: a text's ink and any other drawn node either keep apart or one
//   holds the other whole (a label on its button, an icon on a panel); a
//   node that overlaps part of a text, or touches it, crowds or covers it.
//
// Whatever lies behind a cover (a node that takes every press on the stage,
// such as a screen over the title or the text entry's backdrop) is out of
// sight or out of reach by design and not audited.
ScreenAuditReport auditScreen(runtime::display::DisplayObject& stage, const ScreenAuditOptions& options);

// The node's path from the top of its tree, for messages.
std::string nodePath(const runtime::display::DisplayObject& node,
                     const std::map<const runtime::display::DisplayObject*, std::string>& names = {});

}  // namespace mw::testing
