#include "ScreenAudit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <sstream>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/events/PointerRouter.h"

namespace mw::testing {

namespace {

using runtime::display::Container;
using runtime::display::DisplayObject;
using runtime::display::TextField;
using runtime::events::PointerEvent;
using runtime::events::PointerRouter;
using runtime::geom::Point;
using runtime::geom::Rectangle;

// Design units a text or a control may pass its limits by (rounding of
// anti-aliased edges), and the gap a text keeps from its neighbours.
constexpr double SLACK = 0.5;
// How far a control's rim and shadow may pass the edge of a window it is
// laid over, in design units.
constexpr double RIM_SLACK = 5;
constexpr double TEXT_ROOM = 1.0;
// How far inside a control's edges its edge presses are made.
constexpr double EDGE_IN = 3.0;
// Below this alpha a node counts as not shown; from this one it hides what
// lies under it (a lighter tint lets a text show through).
constexpr double SHOWN_ALPHA = 0.05;
constexpr double COVERING_ALPHA = 0.5;

// One node of the tree as the audit walks it, in drawing order.
struct Node {
    DisplayObject* object = nullptr;
    int order = 0;       // drawing order: later ones are drawn over earlier ones
    int subtreeEnd = 0;  // one past the order of its last descendant
    bool shown = false;  // visible, with its ancestors, and not faded out
    bool reachable = false;  // the input flags let a press reach it
    bool user = false;       // inside the user's composition
    bool banner = false;     // part of the banner itself
    const DisplayObject* scroller = nullptr;  // the scrolled subtree it lies in
    const Rectangle* window = nullptr;        // the window it is seen through
    const Rectangle* band = nullptr;          // the band its scrolled row shows in
    bool item = false;       // an item of a banded row (a thumb, a tile)
    std::optional<Rectangle> clip;  // root-space rectangle its ancestors' clips leave
    bool draws = false;      // draws content of its own
    double alpha = 1;        // its alpha as shown, its ancestors' included
    Rectangle ownBounds;     // root-space bounds of that content
};

// A container's own drawing (made on first use, so only asked of one that has it).
const runtime::display::Graphics& ownGraphics(const Container& container) {
    return const_cast<Container&>(container).graphics();
}

bool isPressable(const DisplayObject& object) { return object.hasEventListener(PointerEvent::POINTER_DOWN); }

// How opaque the node's own drawing is (not counting its children): 0 when
// it draws nothing, near 0 for a hit area drawn only for presses.
double ownOpacity(const DisplayObject& node) {
    if (const Container* container = node.asContainer()) {
        return container->hasGraphics() ? ownGraphics(*container).opacity() : 0;
    }
    if (const auto* shape = dynamic_cast<const runtime::display::Shape*>(&node)) return shape->graphics().opacity();
    return node.paintsNothing() ? 0 : 1;
}

// Whether the node's own drawing (not its children's) covers a root-space
// point with paint at least `minimumAlpha` opaque (as shown, the node's own
// alpha `nodeAlpha` included).
bool ownContentHit(const DisplayObject& node, const Point& global, double nodeAlpha, double minimumAlpha) {
    const Point local = node.globalToLocal(global);
    const double needed = nodeAlpha > 0 ? minimumAlpha / nodeAlpha : 2;
    if (const Container* container = node.asContainer()) {
        return container->hasGraphics() && ownGraphics(*container).hitTest(local, needed);
    }
    if (const auto* shape = dynamic_cast<const runtime::display::Shape*>(&node)) {
        return shape->graphics().hitTest(local, needed);
    }
    return nodeAlpha >= minimumAlpha && node.hitTestLocal(local);
}

// The same for a node as the audit walked it: nothing shows where a clip cuts it off.
bool shownHit(const Node& node, const Point& global, double minimumAlpha) {
    if (node.clip && !node.clip->containsPoint(global)) return false;
    return ownContentHit(*node.object, global, node.alpha, minimumAlpha);
}

std::string pointText(const Point& p, const ScreenAuditOptions& options) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "(%.0f,%.0f)", (p.x - options.origin.x) / options.unit,
                  (p.y - options.origin.y) / options.unit);
    return buffer;
}

std::string unitsText(double pixels, const ScreenAuditOptions& options) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", pixels / options.unit);
    return buffer;
}

std::string quotedText(const std::string& text) {
    std::string shown;
    for (char c : text) shown += (c == '\r' || c == '\n') ? ' ' : c;
    if (shown.size() > 40) shown = shown.substr(0, 37) + "...";
    return "\"" + shown + "\"";
}

bool contains(const DisplayObject& ancestor, const DisplayObject* node) {
    for (const DisplayObject* at = node; at; at = at->parent()) {
        if (at == &ancestor) return true;
    }
    return false;
}

// Root-space rectangle of a field-space rectangle of a text field.
Rectangle toStage(const TextField& field, const Rectangle& local) {
    const auto m = field.concatenatedMatrix();
    const Point corners[4] = {m.transformPoint({local.left(), local.top()}), m.transformPoint({local.right(), local.top()}),
                              m.transformPoint({local.left(), local.bottom()}),
                              m.transformPoint({local.right(), local.bottom()})};
    return Rectangle::enclosing(corners);
}

// How far `inner` reaches past each side of `outer`, as "left 2.0, top 1.5"
// in design units, or empty when it stays inside (within the slack).
std::string overhang(const Rectangle& inner, const Rectangle& outer, double slack, const ScreenAuditOptions& options) {
    std::string sides;
    auto side = [&](const char* name, double by) {
        if (by <= slack) return;
        if (!sides.empty()) sides += ", ";
        sides += std::string(name) + " " + unitsText(by, options);
    };
    side("left", outer.left() - inner.left());
    side("right", inner.right() - outer.right());
    side("top", outer.top() - inner.top());
    side("bottom", inner.bottom() - outer.bottom());
    return sides;
}

class Audit {
public:
    Audit(DisplayObject& stage, const ScreenAuditOptions& options) : stage(stage), options(options) {
        const auto* asStage = dynamic_cast<const runtime::display::Stage*>(&stage);
        stageRect = asStage ? Rectangle(0, 0, asStage->stageWidth(), asStage->stageHeight()) : stage.getBounds(nullptr);
        walk(stage, true, 1, true, false, false, nullptr, nullptr, nullptr, std::nullopt);
        findCover();
    }

    ScreenAuditReport run() {
        for (const Node& node : nodes) {
            if (!node.shown || node.object == &stage || hiddenByCover(node)) continue;
            if (node.reachable && isPressable(*node.object)) auditControl(node);
            if (auto* field = dynamic_cast<TextField*>(node.object)) auditText(node, *field);
            if (node.band && (node.item || dynamic_cast<TextField*>(node.object))) auditBand(node);
        }
        return std::move(report);
    }

private:
    void walk(DisplayObject& object, bool shown, double parentAlpha, bool inputOpen, bool user, bool banner,
              const DisplayObject* scroller, const Rectangle* window, const Rectangle* band,
              std::optional<Rectangle> clip) {
        Node node;
        node.object = &object;
        node.order = static_cast<int>(nodes.size());
        auto listed = [&object](const auto& list) { return std::find(list.begin(), list.end(), &object) != list.end(); };
        node.user = user || listed(options.userContent);
        node.banner = banner || listed(options.bannerContent);
        node.scroller = listed(options.scrolledContent) ? &object : scroller;
        auto windowed = options.windows.find(&object);
        node.window = windowed != options.windows.end() ? &windowed->second : window;
        auto banded = options.bands.find(&object);
        node.band = banded != options.bands.end() ? &banded->second : band;
        node.item = band && object.parent() && object.parent() == node.scroller && node.band == band;
        if (const Container* container = object.asContainer(); container && container->clipRect()) {
            const Rectangle own = object.concatenatedMatrix().transformRect(*container->clipRect());
            clip = clip ? clip->intersection(own) : own;
        }
        node.clip = clip;
        const double alpha = object.alpha() * parentAlpha;
        node.shown = shown && object.visible() && alpha >= SHOWN_ALPHA;
        node.alpha = alpha;
        // A press reaches a node when every ancestor passes presses to its
        // children and the node, or one of its children, is a target.
        node.reachable = inputOpen && (object.mouseEnabled() || (object.asContainer() && object.mouseChildren()));
        node.draws = node.shown && alpha * ownOpacity(object) >= SHOWN_ALPHA;
        if (node.draws) {
            const Container* container = object.asContainer();
            node.ownBounds = container ? object.concatenatedMatrix().transformRect(ownGraphics(*container).bounds())
                                       : object.getBounds(nullptr);
            if (clip) node.ownBounds = node.ownBounds.intersection(*clip);
            node.draws = !node.ownBounds.isEmpty();
        }
        const std::size_t index = nodes.size();
        nodes.push_back(node);
        if (Container* container = object.asContainer()) {
            for (const auto& child : container->children()) {
                walk(*child, nodes[index].shown, alpha, inputOpen && object.mouseChildren(), nodes[index].user,
                     nodes[index].banner, nodes[index].scroller, nodes[index].window, nodes[index].band, clip);
            }
        }
        nodes[index].subtreeEnd = static_cast<int>(nodes.size());
        order[&object] = static_cast<int>(index);
    }

    // A cover is what takes every press on the stage outside the banner: the
    // innermost node that holds the targets of a grid of presses over it,
    // but for those drawn in front of it (a screen over the title, the text
    // entry's backdrop). Whatever is drawn before it, and not above it in the
    // tree, lies behind it.
    void findCover() {
        std::vector<std::shared_ptr<DisplayObject>> targets;
        const int n = 6;
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                const Point p{stageRect.x + stageRect.width * (i + 0.5) / n, stageRect.y + stageRect.height * (j + 0.5) / n};
                if (options.banner.inflated(options.unit, options.unit).contains(p.x, p.y)) continue;
                auto target = PointerRouter::targetAt(stage, p.x, p.y);
                if (!target) return;
                targets.push_back(target);
            }
        }
        if (targets.empty()) return;
        // The deepest node that holds every target not drawn in front of it
        // (the text entry's own field lies over everything).
        const Node* best = nullptr;
        int bestDepth = -1;
        for (const auto& first : targets) {
            int depth = 0;
            for (const DisplayObject* at = first->parent(); at; at = at->parent()) ++depth;
            for (DisplayObject* at = first.get(); at && at != &stage; at = at->parent(), --depth) {
                if (depth <= bestDepth) break;
                const Node& candidate = nodes[static_cast<std::size_t>(order.at(at))];
                const bool holds = std::all_of(targets.begin(), targets.end(), [&](const auto& t) {
                    return contains(*at, t.get()) || order.at(t.get()) >= candidate.subtreeEnd;
                });
                if (holds) {
                    best = &candidate;
                    bestDepth = depth;
                    break;
                }
            }
        }
        cover = best;
    }

    bool hiddenByCover(const Node& node) const {
        return cover && node.order < cover->order && !contains(*node.object, cover->object);
    }

    std::string pathOf(const DisplayObject& node) const { return nodePath(node, options.names); }

    void problem(const std::string& text) { report.problems.push_back(text); }

    // Whether an extent [a, b] keeps inside [lo, hi] or spans it whole.
    bool fitsAxis(double a, double b, double lo, double hi) const {
        const double slack = SLACK * options.unit;
        return (a >= lo - slack && b <= hi + slack) || (a <= lo + slack && b >= hi - slack);
    }

    // Whether something the node draws, or one of its descendants, shows at
    // a root-space point (hit areas drawn only for presses do not show).
    bool seenAt(const Node& node, const Point& p) const {
        for (int i = node.order; i < node.subtreeEnd; ++i) {
            const Node& part = nodes[static_cast<std::size_t>(i)];
            if (scrolledWithin(node, part)) continue;
            if (part.draws && part.ownBounds.contains(p.x, p.y) && shownHit(part, p, SHOWN_ALPHA)) {
                return true;
            }
        }
        return false;
    }

    // A part that scrolls inside the control (a strip's thumbs, a grid's
    // tiles) slides under what is fixed around it: the control is its
    // fixed art, which the scrolled parts are pressed through.
    static bool scrolledWithin(const Node& control, const Node& part) {
        return part.scroller && part.scroller != control.scroller;
    }

    // A control of a screen laid over one of its windows (the colour buttons
    // over the scene) stays inside the window or keeps out of it; one that
    // hangs over the window's edge is half on the scene and half on the bar
    // beside it. A panel that holds the whole window (a grid over the scene)
    // is neither. Rims and shadows may pass the edge by RIM_SLACK.
    void auditStraddle(const Node& node, const Rectangle& bounds, const std::string& path) {
        const double slack = SLACK * options.unit, rim = RIM_SLACK * options.unit;
        for (const auto& [owner, window] : options.windows) {
            const DisplayObject* screen = owner->parent();
            if (!screen || !contains(*screen, node.object)) continue;
            const Rectangle both = bounds.intersection(window);
            if (both.width <= slack || both.height <= slack) continue;
            const bool inside = bounds.left() >= window.left() - rim && bounds.right() <= window.right() + rim &&
                                bounds.top() >= window.top() - rim && bounds.bottom() <= window.bottom() + rim;
            const bool holds = bounds.left() <= window.left() + slack && bounds.right() >= window.right() - slack &&
                               bounds.top() <= window.top() + slack && bounds.bottom() >= window.bottom() - slack;
            if (inside || holds) continue;
            problem(path + ": straddles the edge of " + pathOf(*owner) + "'s window (" +
                    overhang(bounds, window, rim, options) + ")");
        }
    }

    void auditControl(const Node& node) {
        DisplayObject& control = *node.object;
        Rectangle bounds;
        bool any = false;
        for (int i = node.order; i < node.subtreeEnd; ++i) {
            const Node& part = nodes[static_cast<std::size_t>(i)];
            if (!part.draws || scrolledWithin(node, part)) continue;
            bounds = any ? bounds.unionWith(part.ownBounds) : part.ownBounds;
            any = true;
        }
        // A control that shows nothing (a hit area over other art) is
        // pressed where that art is, which is audited on its own.
        if (!any || bounds.isEmpty()) return;
        if (node.window) bounds = bounds.intersection(*node.window);
        if (bounds.isEmpty()) return;
        ++report.controls;
        const std::string path = pathOf(control);

        if (!fitsAxis(bounds.left(), bounds.right(), stageRect.left(), stageRect.right()) ||
            !fitsAxis(bounds.top(), bounds.bottom(), stageRect.top(), stageRect.bottom())) {
            problem(path + ": runs off the stage (" + overhang(bounds, stageRect, SLACK * options.unit, options) + ")");
        }
        const bool spansWidth = bounds.left() <= stageRect.left() + SLACK * options.unit &&
                                bounds.right() >= stageRect.right() - SLACK * options.unit;
        if (!options.banner.isEmpty() && !spansWidth && !node.banner) {
            const Rectangle under = bounds.intersection(options.banner);
            if (under.height > SLACK * options.unit && under.width > SLACK * options.unit) {
                problem(path + ": lies under the banner by " + unitsText(under.height, options));
            }
        }

        if (!node.window && !node.scroller && !node.user) auditStraddle(node, bounds, path);

        // A backdrop that spans the stage takes what the controls on it leave,
        // and so does the user's canvas under the tools laid over it.
        const bool spansHeight = bounds.top() <= stageRect.top() + SLACK * options.unit &&
                                 bounds.bottom() >= stageRect.bottom() - SLACK * options.unit;
        if ((spansWidth && spansHeight) || node.user) return;

        // The presses: the centre and a grid over the part of the stage the
        // control draws on (outside the banner, which takes its own presses).
        const Rectangle area = bounds.intersection(stageRect);
        std::vector<Point> points{{area.x + area.width / 2, area.y + area.height / 2}};
        const int g = std::max(1, options.grid);
        for (int i = 0; i < g; ++i) {
            for (int j = 0; j < g; ++j) {
                points.push_back({area.x + area.width * (i + 0.5) / g, area.y + area.height * (j + 0.5) / g});
            }
        }
        // And a ring just inside its edges, where a neighbour laid over its
        // end (a button over a strip's first thumb) shows first.
        const double inX = std::min(EDGE_IN * options.unit, area.width / 4);
        const double inY = std::min(EDGE_IN * options.unit, area.height / 4);
        for (int i = 0; i < g; ++i) {
            const double x = area.x + area.width * (i + 0.5) / g, y = area.y + area.height * (i + 0.5) / g;
            points.push_back({x, area.top() + inY});
            points.push_back({x, area.bottom() - inY});
            points.push_back({area.left() + inX, y});
            points.push_back({area.right() - inX, y});
        }
        std::map<DisplayObject*, std::vector<Point>> lost;  // where presses went instead
        int pressed = 0;
        for (const Point& p : points) {
            if (options.banner.contains(p.x, p.y)) continue;
            if (!seenAt(node, p)) continue;
            ++pressed;
            ++report.presses;
            auto target = PointerRouter::targetAt(stage, p.x, p.y);
            if (target && contains(control, target.get())) continue;
            lost[target.get()].push_back(p);
        }
        for (const auto& [taker, where] : lost) {
            std::string what;
            if (!taker) {
                what = "reach nothing";
            } else {
                // A control in the taker's ancestry keeps the press; else it is a dead spot.
                const DisplayObject* keeper = nullptr;
                for (const DisplayObject* at = taker; at && at != &stage; at = at->parent()) {
                    if (isPressable(*at)) {
                        keeper = at;
                        break;
                    }
                }
                what = keeper ? "are taken by " + pathOf(*keeper) + " (covered)"
                              : "land on " + pathOf(*taker) + ", which passes nothing to it (dead)";
            }
            problem(path + ": " + std::to_string(where.size()) + " of " + std::to_string(pressed) + " presses, first at " +
                    pointText(where.front(), options) + ", " + what);
        }
    }

    // What an item of a scrolled row, or a text in it, shows on the stage
    // (its window's part, the clips applied) keeps inside the row's band.
    void auditBand(const Node& node) {
        Rectangle shown;
        for (int i = node.order; i < node.subtreeEnd; ++i) {
            const Node& part = nodes[static_cast<std::size_t>(i)];
            if (part.draws) shown = shown.unionWith(part.ownBounds);
        }
        shown = shown.intersection(stageRect);
        if (node.window) shown = shown.intersection(*node.window);
        if (shown.isEmpty()) return;
        const std::string outside = overhang(shown, *node.band, SLACK * options.unit, options);
        if (outside.empty()) return;
        std::string path = pathOf(*node.object);
        if (auto* field = dynamic_cast<TextField*>(node.object)) path += " " + quotedText(field->text());
        problem(path + ": shows past its band (" + outside + "), not clipped there (covered)");
    }

    void auditText(const Node& node, const TextField& field) {
        if (field.text().find_first_not_of(" \r\n\t") == std::string::npos) return;
        ++report.texts;
        const std::string path = pathOf(field) + " " + quotedText(field.text());
        const Rectangle box(0, 0, field.fieldWidth(), field.fieldHeight());
        const double slack = SLACK;  // in the field's own units: cut is cut at any scale
        Rectangle ink;
        bool first = true;
        for (int i = 0; i < field.numLines(); ++i) {
            const Rectangle line = field.getLineBounds(i);
            const Rectangle glyphs = field.getLineInkBounds(i);
            ScreenAuditOptions local = options;
            local.unit = 1;
            std::string cut = overhang(line, box, slack, local);
            std::string out = overhang(glyphs, box, slack, local);
            if (!cut.empty()) {
                problem(path + ": line " + std::to_string(i + 1) + " is cut (" + cut + ")");
            } else if (!out.empty() && !glyphs.isEmpty()) {
                problem(path + ": glyphs of line " + std::to_string(i + 1) + " stick out of the box (" + out + ")");
            }
            if (glyphs.isEmpty()) continue;
            const Rectangle shown = glyphs.intersection(box);
            if (shown.isEmpty()) continue;
            ink = first ? shown : ink.unionWith(shown);
            first = false;
        }
        if (first) return;
        // Only the part left by the clips shows; the rest is not on view.
        Rectangle onStage = toStage(field, ink);
        if (node.clip) onStage = onStage.intersection(*node.clip);
        if (onStage.isEmpty()) return;
        if (node.window) {
            const std::string outside = overhang(onStage, *node.window, SLACK * options.unit, options);
            if (!outside.empty()) problem(path + ": lies outside its window (" + outside + ")");
        }
        if (node.scroller) {
            // Scrolled past the stage's edge: not on view.
            if (!onStage.intersects(stageRect)) return;
            auditCrowding(node, onStage, path);
            return;
        }
        const std::string off = overhang(onStage, stageRect, SLACK * options.unit, options);
        if (!off.empty()) problem(path + ": lies off the stage (" + off + ")");
        if (!options.banner.isEmpty() && !node.banner) {
            const Rectangle under = onStage.intersection(options.banner);
            if (under.height > SLACK * options.unit) problem(path + ": lies under the banner by " + unitsText(under.height, options));
        }
        if (!node.user) auditCrowding(node, onStage, path);
    }

    // Samples of a text's ink and of a ring just outside it.
    struct Samples {
        std::vector<Point> ink;
        std::vector<Point> ring;
    };
    Samples samplesOf(const Rectangle& ink) const {
        Samples s;
        const int across = std::clamp(static_cast<int>(ink.width / (3 * options.unit)), 3, 40);
        const int down = std::clamp(static_cast<int>(ink.height / (3 * options.unit)), 2, 12);
        for (int i = 0; i < across; ++i) {
            for (int j = 0; j < down; ++j) {
                s.ink.push_back({ink.x + ink.width * (i + 0.5) / across, ink.y + ink.height * (j + 0.5) / down});
            }
        }
        const double d = TEXT_ROOM * options.unit * 0.75;
        for (int i = 0; i <= across; ++i) {
            const double x = ink.x + ink.width * i / across;
            s.ring.push_back({x, ink.top() - d});
            s.ring.push_back({x, ink.bottom() + d});
        }
        for (int j = 0; j <= down; ++j) {
            const double y = ink.y + ink.height * j / down;
            s.ring.push_back({ink.left() - d, y});
            s.ring.push_back({ink.right() + d, y});
        }
        return s;
    }

    void auditCrowding(const Node& text, const Rectangle& ink, const std::string& path) {
        const Rectangle near = ink.inflated(TEXT_ROOM * options.unit, TEXT_ROOM * options.unit);
        std::vector<const Node*> around;
        for (const Node& other : nodes) {
            if (!other.draws || other.object == text.object || hiddenByCover(other)) continue;
            if (!other.ownBounds.intersects(near)) continue;
            if (contains(*other.object, text.object)) continue;  // its own panels and buttons
            // A scrolled text meets only what scrolls with it.
            if (text.scroller && other.scroller != text.scroller) continue;
            around.push_back(&other);
        }
        if (around.empty()) return;
        const Samples samples = samplesOf(ink);
        auto hits = [](const Node& node, const std::vector<Point>& points) {
            int count = 0;
            for (const Point& p : points) count += shownHit(node, p, COVERING_ALPHA) ? 1 : 0;
            return count;
        };
        // The text's plate: the last thing drawn under it that covers its
        // ink whole; what lies under the plate does not show there.
        int plate = -1;
        for (const Node* other : around) {
            if (other->order < text.order && !dynamic_cast<TextField*>(other->object) &&
                hits(*other, samples.ink) == static_cast<int>(samples.ink.size())) {
                plate = std::max(plate, other->order);
            }
        }
        for (const Node* other : around) {
            const bool front = other->order > text.order;
            if (!front && other->order <= plate) continue;
            const std::string who = pathOf(*other->object);
            if (auto* field = dynamic_cast<TextField*>(other->object)) {
                // Another text counts by its ink, not by its box.
                Rectangle otherInk;
                bool any = false;
                for (int i = 0; i < field->numLines(); ++i) {
                    const Rectangle g = field->getLineInkBounds(i).intersection({0, 0, field->fieldWidth(), field->fieldHeight()});
                    if (g.isEmpty()) continue;
                    otherInk = any ? otherInk.unionWith(g) : g;
                    any = true;
                }
                if (any && toStage(*field, otherInk).intersects(near)) {
                    problem(path + ": crowded by the text " + who + " " + quotedText(field->text()));
                }
                continue;
            }
            const int inkHits = hits(*other, samples.ink);
            const int ringHits = hits(*other, samples.ring);
            if (inkHits > 0) {
                problem(path + ": " + (front ? "covered by " : "runs off its plate onto ") + who);
            } else if (ringHits > 0) {
                problem(path + ": touches " + who);
            }
        }
    }

    DisplayObject& stage;
    const ScreenAuditOptions& options;
    Rectangle stageRect;
    std::vector<Node> nodes;
    std::map<const DisplayObject*, int> order;
    const Node* cover = nullptr;
    ScreenAuditReport report;
};

}  // namespace

std::string ScreenAuditReport::text() const {
    std::ostringstream out;
    for (const auto& p : problems) out << "  " << p << "\n";
    return out.str();
}

std::string nodePath(const DisplayObject& node, const std::map<const DisplayObject*, std::string>& names) {
    std::vector<std::string> parts;
    for (const DisplayObject* at = &node; at && at->parent(); at = at->parent()) {
        auto named = names.find(at);
        std::string part = named != names.end() ? named->second : at->name();
        if (part.empty()) {
            const runtime::display::Clip* clip = dynamic_cast<const runtime::display::Clip*>(at);
            if (clip && clip->timeline() && !clip->timeline()->symbolName.empty()) {
                part = "<" + clip->timeline()->symbolName + ">";
            } else {
                part = "#" + std::to_string(at->parent()->getChildIndex(at));
            }
        }
        parts.push_back(part);
    }
    std::string path;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) path += (path.empty() ? "" : "/") + *it;
    return path;
}

ScreenAuditReport auditScreen(DisplayObject& stage, const ScreenAuditOptions& options) {
    return Audit(stage, options).run();
}

}  // namespace mw::testing
