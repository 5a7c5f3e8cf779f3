/*
 * Turns named symbol descriptions into fresh display objects. A request for a clip looks up the
 * symbol, runs its builder once to get a description, then walks the described children, making
 * shapes, text fields, nested symbols and inner clips, and hands them to the new clip with a
 * timeline. Descriptions, recorded drawings and timelines are kept and shared between instances,
 * so even const calls write to these caches and to the stack of names being made. A child's
 * position in the description is also its slot in the timeline, so both must keep the same order.
 */
#include "art/ArtLibrary.h"

#include <algorithm>
#include <stdexcept>

#include "art/symbols/AllSymbols.h"
#include "runtime/display/Clip.h"
#include "runtime/display/ClipTimeline.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"

namespace art {

using runtime::display::Clip;
using runtime::display::ClipFrame;
using runtime::display::ClipPlacement;
using runtime::display::ClipTimeline;
using runtime::display::DisplayObject;
using runtime::display::Graphics;

namespace {

std::string quoted(const std::string& name) { return "\"" + name + "\""; }

void drawInto(const ShapeArt& art, Graphics& g) {
    for (const auto& figure : art.figures()) {
        if (figure.stroke) {
            g.lineStyle(figure.stroke->width, figure.stroke->color, figure.stroke->alpha, Graphics::CapsStyle::Round,
                        Graphics::JointStyle::Round);
        } else {
            // Without this a figure that has no stroke would be outlined in the style of the
            // figure before it.
            g.lineStyle();
        }
        if (figure.fill) {
            g.beginFill(figure.fill->color, figure.fill->alpha);
            g.setFillRule(figure.evenOdd ? Graphics::FillRule::EvenOdd : Graphics::FillRule::NonZero);
        }
        g.reservePath(figure.steps.size());
        for (const auto& s : figure.steps) {
            switch (s.kind) {
            case PathStep::Kind::MoveTo: g.moveTo(s.x, s.y); break;
            case PathStep::Kind::LineTo: g.lineTo(s.x, s.y); break;
            case PathStep::Kind::CubicTo: g.cubicCurveTo(s.c1x, s.c1y, s.c2x, s.c2y, s.x, s.y); break;
            case PathStep::Kind::Close: g.closePath(); break;
            }
        }
        if (figure.fill) g.endFill();
    }
    // Leaves no stroke set, so anything drawn into the same graphics afterwards starts without an
    // outline.
    g.lineStyle();
}

// Whether the timeline has to write this child's visibility at all. A child hidden from the start
// counts even if no frame changes it, because its value differs from the default.
bool variesVisibility(const ChildSpec& c) {
    if (!c.common.visible) return true;
    return std::any_of(c.frames.begin(), c.frames.end(), [](const auto& f) { return f.second.visible.has_value(); });
}

bool variesAlpha(const ChildSpec& c) {
    if (c.common.alpha != 1) return true;
    return std::any_of(c.frames.begin(), c.frames.end(), [](const auto& f) { return f.second.alpha.has_value(); });
}

// How one timeline child is placed on any frame, apart from the rest of its
// description, so that a timeline that places its frames when they are first
// shown keeps only this.
struct ChildPlacing {
    ClipPlacement common;  // slot and matrix, and visibility and alpha where they vary
    Placement spec;
    bool visibility = false, alpha = false;
    std::shared_ptr<const std::map<int, PlacementPatch>> changes;
    std::shared_ptr<const MatrixTrack> track;

    // Works out the child's placement on one frame (counted from 1). Changes do not build on each
    // other: each patch is applied to the child's starting description, not to the frame before.
    // With a single change at frame 3, frames 2 and 4 both get the common placement and frame 3
    // alone differs.
    ClipPlacement on(int frame) const {
        const runtime::geom::Matrix* tracked = track ? track->at(frame) : nullptr;
        auto change = changes->find(frame);
        if (change == changes->end()) {
            ClipPlacement p = common;
            if (tracked) p.matrix = *tracked;
            return p;
        }
        // The tracked matrix goes in before the patch, so the patch is applied on top of the
        // track's position for this frame and not on the starting one.
        Placement base = spec;
        if (tracked) base.matrix = *tracked;
        const Placement p = base.patched(change->second);
        ClipPlacement placement;
        placement.slot = common.slot;
        placement.matrix = p.toMatrix();
        if (visibility) placement.visible = p.visible;
        if (alpha) placement.alpha = p.alpha;
        return placement;
    }
};

// Gives the timeline of a description for a given length, built once per frame count and shared by
// the instances of that length. The count is the key because an inner clip that follows its parent
// can be needed in several lengths.
std::shared_ptr<const ClipTimeline> timelineOf(const SymbolDefinition& def, int frames, const std::string& symbolName) {
    auto cached = def.timelines.find(frames);
    if (cached != def.timelines.end()) return cached->second;

    auto tl = std::make_shared<ClipTimeline>();
    tl->symbolName = symbolName;
    for (const auto& c : def.children) tl->slotNames.push_back(c.name);
    tl->frames.resize(static_cast<size_t>(frames));
    // The first label given for a frame names it.
    for (const auto& [label, at] : def.labels) {
        // The length may come from the parent, so a label can lie beyond the end: with 10 frames a
        // label at 12 is dropped, while one at 10 goes to index 9.
        if (at < 1 || at > frames) continue;
        std::string& name = tl->frames[static_cast<size_t>(at - 1)].label;
        if (name.empty()) name = label;
    }
    // A timeline of more than one frame places each frame when it is first
    // shown: an instance mostly shows a few (an eye of sixteen expressions
    // one, a rig of hundreds of poses a handful).
    const bool whenShown = frames > 1;
    // Held by a shared pointer because the placing function below captures it and may outlive this
    // call inside the timeline.
    auto placing = std::make_shared<std::vector<ChildPlacing>>();
    placing->reserve(def.children.size());
    for (size_t i = 0; i < def.children.size(); ++i) {
        const ChildSpec& c = def.children[i];
        ChildPlacing& p = placing->emplace_back();
        // The slot is the child's index in the description; instantiate() fills its child list in
        // the same order, so the numbers match.
        p.common.slot = static_cast<int>(i);
        p.common.matrix = c.common.toMatrix();
        p.spec = c.common;
        p.visibility = variesVisibility(c);
        p.alpha = variesAlpha(c);
        if (p.visibility) p.common.visible = c.common.visible;
        if (p.alpha) p.common.alpha = c.common.alpha;
        // A timeline placed later keeps its own copy of the changes; one
        // placed now reads the description's.
        p.changes = whenShown ? std::make_shared<const std::map<int, PlacementPatch>>(c.frames)
                              : std::shared_ptr<const std::map<int, PlacementPatch>>(std::shared_ptr<void>(), &c.frames);
        p.track = c.track;
    }
    auto place = [placing](int f) {
        std::vector<ClipPlacement> placements;
        placements.reserve(placing->size());
        for (const ChildPlacing& p : *placing) placements.push_back(p.on(f));
        return placements;
    };
    if (whenShown) {
        tl->placeFrame = std::move(place);
    } else {
        for (int f = 1; f <= frames; ++f) tl->frames[static_cast<size_t>(f - 1)].placements = place(f);
    }
    const bool stop = def.stopOnEveryFrame;
    for (int f = 1; f <= frames; ++f) {
        auto scripts = def.scripts.find(f);
        // Frames with neither a script nor a forced stop keep an empty script.
        if (scripts == def.scripts.end() && !stop) continue;
        std::vector<FrameScript> list;
        if (scripts != def.scripts.end()) list = scripts->second;
        // The stop comes first so that a frame script's own play() wins.
        tl->frames[static_cast<size_t>(f - 1)].script = [list = std::move(list), stop](Clip& clip) {
            if (stop) clip.stop();
            for (const auto& s : list) s(clip);
        };
    }
    def.timelines.emplace(frames, tl);
    return tl;
}

// A shape child's drawing, recorded once per symbol: every instance copies
// it, and the copies share its content revision, so the pictures the
// renderer keeps of one instance serve them all.
const Graphics& graphicsOf(const ChildSpec& c) {
    // The drawing is filled in on a const description, as a cache. Once recordShapes() has run,
    // the steps are gone and this recording is the only copy, so it must not be reset.
    if (!c.graphics) {
        auto g = std::make_shared<Graphics>();
        drawInto(c.shape, *g);
        c.graphics = std::move(g);
    }
    return *c.graphics;
}

// Records every shape of a new description (inner clips' too) and lets go
// of the drawing steps it was recorded from, so the next symbols drawn reuse
// their memory.
void recordShapes(SymbolDefinition& def) {
    for (ChildSpec& c : def.children) {
        if (c.kind == ChildSpec::Kind::Shape) {
            // Recording has to come before the steps are cleared, or the shape would be recorded
            // blank. Children that are symbols are passed over, since they have descriptions of
            // their own.
            graphicsOf(c);
            c.shape = ShapeArt();
        } else if (c.kind == ChildSpec::Kind::InnerClip && c.inner) {
            recordShapes(*c.inner);
        }
    }
}

}  // namespace

ArtLibrary::ArtLibrary() = default;
ArtLibrary::~ArtLibrary() = default;

namespace {

struct Definers {
    std::vector<ArtLibrary::Definer> added;
    ArtLibrary* library = nullptr;  // set once instance() has been made
};

// A static inside a function is made on first use, so definers can be added even while other
// files' static objects are being initialised.
Definers& definers() {
    static Definers all;
    return all;
}

}  // namespace

ArtLibrary& ArtLibrary::instance() {
    // Allocated and never deleted, so the library remains usable by code that runs while the
    // program shuts down.
    static ArtLibrary* library = [] {
        auto* lib = new ArtLibrary();
        symbols::AllSymbols::define(*lib);
        auto& d = definers();
        d.library = lib;
        // A definer run here must use the library it is handed. Calling instance() from it would
        // re-enter this initialisation, which is undefined behaviour.
        for (auto definer : d.added) definer(*lib);
        return lib;
    }();
    return *library;
}

void ArtLibrary::addDefiner(Definer definer) {
    auto& d = definers();
    if (!definer || std::find(d.added.begin(), d.added.end(), definer) != d.added.end()) return;
    d.added.push_back(definer);
    if (d.library) definer(*d.library);
}

bool ArtLibrary::has(const std::string& name) const { return symbols.count(name) != 0; }

// The reference survives the adding of other symbols, since an unordered_map does not move its
// elements when it grows, but not the removal of this one.
const ArtLibrary::Symbol& ArtLibrary::find(const std::string& name) const {
    auto it = symbols.find(name);
    if (it == symbols.end()) throw ArtLibraryError(name, "art symbol " + quoted(name) + " is not in the art library");
    return it->second;
}

bool ArtLibrary::prepare(const std::string& name) const {
    // An instance is the surest way to make everything its first build makes
    // (descriptions, timelines, recorded drawings); it is dropped again.
    try {
        return makeDisplayObject(name) != nullptr;
    } catch (const std::exception&) {
        return false;
    }
}

ArtLibrary::Kind ArtLibrary::kind(const std::string& name) const { return find(name).kind; }

// Gives the symbol's description, building it on the first call. It is stored only after the
// builder and the recording of shapes have both succeeded, so a failed build leaves nothing half
// made and the next request runs the builder again.
const SymbolDefinition& ArtLibrary::definitionOf(const std::string& name, const Symbol& symbol) const {
    if (!symbol.definition) {
        auto def = std::make_shared<SymbolDefinition>();
        SymbolBuilder builder(*def);
        try {
            symbol.build(builder);
        } catch (const std::exception& e) {
            throw ArtLibraryError(name, "art symbol " + quoted(name) + " cannot be drawn: " + e.what());
        }
        recordShapes(*def);
        symbol.definition = std::move(def);
    }
    return *symbol.definition;
}

std::shared_ptr<Clip> ArtLibrary::make(const std::string& name) const {
    const Symbol& symbol = find(name);
    if (symbol.kind != Kind::Clip) throw ArtLibraryError(name, "art symbol " + quoted(name) + " is not an art clip");
    // The stack holds the symbols whose children are being made further up the call chain. If A
    // holds B and B holds A, it reads A, B when A is asked for again, and the request is refused
    // instead of recursing without end.
    if (std::find(making.begin(), making.end(), name) != making.end()) {
        throw ArtLibraryError(name, "art symbol " + quoted(name) + " contains itself");
    }
    const SymbolDefinition& def = definitionOf(name, symbol);
    making.push_back(name);
    try {
        auto clip = instantiate(name, def, 0);
        // The name comes off on success and on failure alike. If it stayed, the next request for
        // this symbol would be refused as containing itself; taking it off also lets one parent
        // hold the same symbol twice side by side.
        making.pop_back();
        return clip;
    } catch (...) {
        making.pop_back();
        throw;
    }
}

std::shared_ptr<DisplayObject> ArtLibrary::makeDisplayObject(const std::string& name) const {
    const Symbol& symbol = find(name);
    if (symbol.kind == Kind::Clip) return make(name);
    auto object = symbol.factory();
    if (!object) throw ArtLibraryError(name, "art symbol " + quoted(name) + " made nothing");
    return object;
}

std::shared_ptr<Clip> ArtLibrary::instantiate(const std::string& name, const SymbolDefinition& def,
                                              int parentFrames, const std::string& innerSlot) const {
    // A following clip takes its parent's length: one described with 1 frame inside a parent of 24
    // gets 24. make() passes 0, so a symbol placed as a child keeps its own length and only inner
    // clips can follow.
    const int frames = def.framesOfParent && parentFrames > 0 ? parentFrames : def.totalFrames;
    auto clip = def.factory ? def.factory() : std::make_shared<Clip>();
    std::vector<Clip::Ptr> children;
    children.reserve(def.children.size());
    for (const auto& c : def.children) {
        switch (c.kind) {
        case ChildSpec::Kind::Shape: {
            auto shape = std::make_shared<runtime::display::Shape>();
            shape->graphics() = graphicsOf(c);
            children.push_back(shape);
            break;
        }
        case ChildSpec::Kind::Text: {
            auto field = std::make_shared<runtime::display::TextField>();
            field->setDefaultTextFormat(c.text.format);
            field->setMultiline(c.text.multiline);
            field->setWordWrap(c.text.multiline);
            field->setWidth(c.text.width);
            field->setHeight(c.text.height);
            field->setText(c.text.text);
            children.push_back(field);
            break;
        }
        case ChildSpec::Kind::Symbol: {
            try {
                children.push_back(makeDisplayObject(c.symbolName));
            } catch (const ArtLibraryError& e) {
                // An error that already names this symbol passes unchanged; others are wrapped to
                // show the path. For A holding B holding A, the message reads that A cannot be
                // made, because B cannot be made, because A contains itself.
                if (e.symbolName() == name) throw;
                throw ArtLibraryError(name, "art symbol " + quoted(name) + " cannot be made: " + e.what());
            }
            break;
        }
        case ChildSpec::Kind::InnerClip:
            // Inner clips recurse here directly, not through make(), as they have no library
            // entry. They get the length already settled above, so following clips nested several
            // deep agree.
            children.push_back(instantiate(name, *c.inner, frames, c.name));
            break;
        }
    }
    // Only the innermost slot is added to the name: a clip b within the inner clip a of symbol s
    // is called s:b.
    clip->setTimeline(timelineOf(def, frames, innerSlot.empty() ? name : name + ":" + innerSlot), std::move(children));
    return clip;
}

std::vector<std::string> ArtLibrary::names() const {
    std::vector<std::string> all;
    all.reserve(symbols.size());
    for (const auto& [name, symbol] : symbols) all.push_back(name);
    // The symbol table is unordered, so names need sorting; the family index is a map of sets and
    // comes out sorted by itself.
    std::sort(all.begin(), all.end());
    return all;
}

std::vector<std::string> ArtLibrary::families() const {
    std::vector<std::string> all;
    for (const auto& [family, members] : familyIndex) all.push_back(family);
    return all;
}

std::vector<std::string> ArtLibrary::familyMembers(const std::string& family) const {
    auto it = familyIndex.find(family);
    if (it == familyIndex.end()) return {};
    return {it->second.begin(), it->second.end()};
}

// Both checks come before either container is touched, so a refused symbol leaves no trace in the
// family index. The family is read before the symbol is moved into the table.
void ArtLibrary::addSymbol(const std::string& name, Symbol symbol) {
    if (name.empty()) throw std::logic_error("an art symbol needs a name");
    if (symbols.count(name)) throw std::logic_error("art symbol " + quoted(name) + " is defined twice");
    if (!symbol.family.empty()) familyIndex[symbol.family].insert(name);
    symbols.emplace(name, std::move(symbol));
}

// The builder is stored, not run, so a mistake in a drawing shows up when the symbol is first made
// or prepared, not here.
void ArtLibrary::define(const std::string& name, Build build, const std::string& family) {
    if (!build) throw std::logic_error("art symbol " + quoted(name) + " has no drawing");
    Symbol s;
    s.kind = Kind::Clip;
    s.build = std::move(build);
    s.family = family;
    addSymbol(name, std::move(s));
}

void ArtLibrary::defineObject(const std::string& name, ObjectFactory factory, const std::string& family) {
    if (!factory) throw std::logic_error("art symbol " + quoted(name) + " has no factory");
    Symbol s;
    s.kind = Kind::DisplayObject;
    s.factory = std::move(factory);
    s.family = family;
    addSymbol(name, std::move(s));
}

// Must not be called for a symbol that is being made, since make() holds references into its
// entry.
bool ArtLibrary::remove(const std::string& name) {
    auto it = symbols.find(name);
    if (it == symbols.end()) return false;
    if (!it->second.family.empty()) {
        auto fam = familyIndex.find(it->second.family);
        fam->second.erase(name);
        // An emptied family is dropped, so families() does not list one without members.
        if (fam->second.empty()) familyIndex.erase(fam);
    }
    symbols.erase(it);
    return true;
}

}  // namespace art
