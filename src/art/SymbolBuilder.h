#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "art/SymbolDefinition.h"

namespace art {

// Describes one art symbol the way an artist lays out a timeline: its frames,
// labels and frame scripts, and its children in drawing order (first is
// lowest), each with a placement that may change per frame. See
// src/art/README.md for the house style and examples.
//
// Child handles are small values that point back into the description; they
// stay usable for the whole build, so a child may be kept in a variable and
// placed later:
//
//   auto knob = s.shape("knob").fill(Palette::WHITE).outline().circle(0, 0, 10);
//   knob.at(-12, 0);
//   knob.on(2).at(12, 0);
class SymbolBuilder {
public:
    explicit SymbolBuilder(SymbolDefinition& target);

    // Placement calls shared by every kind of child. Without on(...) they set
    // the child's common placement (every frame); after on(...) they set only
    // the chosen frames, over the common placement.
    template <class Self>
    class Child {
    public:
        Self& at(double x, double y) { return patch([&](PlacementPatch& p) { p.x = x, p.y = y; }); }
        Self& scale(double s) { return scale(s, s); }
        Self& scale(double sx, double sy) { return patch([&](PlacementPatch& p) { p.scaleX = sx, p.scaleY = sy; }); }
        Self& rotate(double degrees) { return patch([&](PlacementPatch& p) { p.rotation = degrees; }); }
        Self& alpha(double a) { return patch([&](PlacementPatch& p) { p.alpha = a; }); }
        Self& matrix(const runtime::geom::Matrix& m) { return patch([&](PlacementPatch& p) { p.matrix = m; }); }
        // One matrix per frame from frame 1, for a child that moves on every
        // frame (a rig's holders): far cheaper than a change per frame, and
        // changes on single frames still apply over it.
        Self& track(std::shared_ptr<const MatrixTrack> perFrame) {
            if (!perFrame || perFrame->frames() == 0) return self();
            owner->growTo(perFrame->frames());
            spec().common.matrix = perFrame->on(1);
            spec().track = std::move(perFrame);
            return self();
        }
        Self& track(std::vector<runtime::geom::Matrix> perFrame) {
            return track(std::make_shared<const FixedMatrixTrack>(std::move(perFrame)));
        }
        Self& hidden() { return patch([](PlacementPatch& p) { p.visible = false; }); }
        Self& shown() { return patch([](PlacementPatch& p) { p.visible = true; }); }

        // Chooses the frames the next placement calls apply to.
        Self& on(int frame) { return on(frame, frame); }
        Self& on(int first, int last) {
            owner->growTo(last);
            firstFrame = first;
            lastFrame = last;
            return self();
        }
        Self& everyFrame() {
            firstFrame = lastFrame = 0;
            return self();
        }
        // Shows the child on these frames only and hides it on every other.
        Self& only(int frame) { return only(frame, frame); }
        Self& only(int first, int last) {
            owner->growTo(last);
            spec().common.visible = false;
            for (int f = first; f <= last; ++f) spec().frames[f].visible = true;
            return self();
        }

        const std::string& name() { return spec().name; }

    protected:
        Child(SymbolBuilder* b, std::size_t i) : owner(b), index(i) {}
        ChildSpec& spec() { return owner->def->children[index]; }
        Self& self() { return static_cast<Self&>(*this); }

        template <class F>
        Self& patch(F change) {
            if (firstFrame == 0) {
                PlacementPatch p;
                change(p);
                spec().common = spec().common.patched(p);
            } else {
                for (int f = firstFrame; f <= lastFrame; ++f) change(spec().frames[f]);
            }
            return self();
        }

        SymbolBuilder* owner;
        std::size_t index;
        int firstFrame = 0, lastFrame = 0;
    };

    // A vector-art child (a Shape). Drawing calls as in ShapeArt.
    class ShapeChild : public Child<ShapeChild> {
    public:
        ShapeChild& fill(std::uint32_t color, double a = 1) { return draw([&](ShapeArt& s) { s.fill(color, a); }); }
        ShapeChild& noFill() { return draw([](ShapeArt& s) { s.noFill(); }); }
        ShapeChild& outline(double width = Palette::OUTLINE, std::uint32_t color = Palette::INK, double a = 1) {
            return draw([&](ShapeArt& s) { s.outline(width, color, a); });
        }
        ShapeChild& noOutline() { return draw([](ShapeArt& s) { s.noOutline(); }); }
        ShapeChild& evenOdd(bool on = true) { return draw([&](ShapeArt& s) { s.evenOdd(on); }); }
        ShapeChild& path(std::string_view data) { return draw([&](ShapeArt& s) { s.path(data); }); }
        ShapeChild& path(const PathData& data) { return draw([&](ShapeArt& s) { s.path(data); }); }
        ShapeChild& rect(double x, double y, double w, double h) { return draw([&](ShapeArt& s) { s.rect(x, y, w, h); }); }
        ShapeChild& roundRect(double x, double y, double w, double h, double r) {
            return draw([&](ShapeArt& s) { s.roundRect(x, y, w, h, r); });
        }
        ShapeChild& circle(double cx, double cy, double r) { return draw([&](ShapeArt& s) { s.circle(cx, cy, r); }); }
        ShapeChild& ellipse(double cx, double cy, double rx, double ry) {
            return draw([&](ShapeArt& s) { s.ellipse(cx, cy, rx, ry); });
        }
        ShapeChild& polygon(std::initializer_list<runtime::geom::Point> pts) {
            return draw([&](ShapeArt& s) { s.polygon(pts); });
        }
        ShapeChild& polyline(std::initializer_list<runtime::geom::Point> pts) {
            return draw([&](ShapeArt& s) { s.polyline(pts); });
        }
        // Draws with a function, for art shared between symbols.
        ShapeChild& art(const std::function<void(ShapeArt&)>& drawing) { return draw(drawing); }

    private:
        friend class SymbolBuilder;
        using Child::Child;
        template <class F>
        ShapeChild& draw(F f) {
            f(spec().shape);
            return *this;
        }
    };

    // A text-field child: a box at (x, y) of width by height in the symbol's
    // units, a format and a starting text.
    class TextChild : public Child<TextChild> {
    public:
        TextChild& box(double x, double y, double w, double h);
        TextChild& font(std::string family);
        TextChild& size(double points);
        TextChild& color(std::uint32_t rgb);
        TextChild& bold(bool on = true);
        TextChild& left();
        TextChild& center();
        TextChild& right();
        TextChild& leading(double units);
        TextChild& multiline(bool on = true);  // lines wrap between words at the box width
        TextChild& text(std::string initial);

    private:
        friend class SymbolBuilder;
        using Child::Child;
    };

    // A child made from another symbol of the library, or an inner clip.
    class ClipChild : public Child<ClipChild> {
    public:
        // An inner clip's description, to show again in another place of
        // the symbol (see clip(name, description)); null for a symbol child.
        std::shared_ptr<SymbolDefinition> description() { return spec().inner; }

    private:
        friend class SymbolBuilder;
        using Child::Child;
    };

    // --- the timeline -------------------------------------------------------
    SymbolBuilder& frames(int count);
    SymbolBuilder& label(std::string text, int frame);
    SymbolBuilder& script(int frame, FrameScript script);
    SymbolBuilder& stopAt(int frame);
    SymbolBuilder& stopOnEveryFrame();

    // Instances are made as this Clip subclass (default-constructible).
    template <class T>
    SymbolBuilder& clipType() {
        static_assert(std::is_base_of_v<runtime::display::Clip, T>, "a symbol's class must be a Clip");
        def->factory = [] { return std::make_shared<T>(); };
        return *this;
    }

    // --- children, in drawing order ------------------------------------------
    ShapeChild shape(std::string name = "");
    TextChild text(std::string name);
    // A new instance of the library's symbol `symbolName`, made with this one.
    ClipChild symbol(std::string name, std::string symbolName);
    // An inner clip drawn in place.
    ClipChild clip(std::string name, const std::function<void(SymbolBuilder&)>& build);
    // An inner clip showing a description already built for another inner
    // clip (a figure's two hands are one drawing): shared, not built again,
    // and placed on its own.
    ClipChild clip(std::string name, std::shared_ptr<SymbolDefinition> description);
    // A tint layer "color<slot>" (1 to 4): a stopped inner clip with the
    // frames of this symbol. The drawing (in the neutral tint tones) is shown
    // on every frame, or built frame by frame with the second form.
    ClipChild colorLayer(int slot, const std::function<void(ShapeArt&)>& drawing);
    ClipChild colorLayerFrames(int slot, const std::function<void(SymbolBuilder&)>& build);

    int totalFrames() const { return def->totalFrames; }

private:
    void growTo(int frame);
    std::size_t addChild(ChildSpec spec);

    SymbolDefinition* def;
};

}  // namespace art
