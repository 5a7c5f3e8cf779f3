/*
 * Fills a SymbolDefinition through chained calls. Timeline calls write straight into the
 * definition, and each call that makes a child appends a ChildSpec and returns a handle holding
 * this builder and the child's index. Later calls on the handle look the child up again by that
 * index. The builder only borrows the definition, so the definition must outlive it, and the
 * builder must outlive its handles.
 */
#include "art/SymbolBuilder.h"

#include <stdexcept>

#include "runtime/display/Clip.h"

namespace art {

using Align = runtime::display::TextFieldFormat::Align;

SymbolBuilder::SymbolBuilder(SymbolDefinition& target) : def(&target) {}

// Raises the frame count and never lowers it: after a label on frame 8, frames(5) leaves 8.
void SymbolBuilder::growTo(int frame) {
    if (frame < 1) throw std::invalid_argument("art frames count from 1, not " + std::to_string(frame));
    if (frame > def->totalFrames) def->totalFrames = frame;
}

// Names must be unique within one symbol, but unnamed children skip the check, so there can be
// many. The index stays right as children are appended, where a pointer could dangle once the
// vector reallocates.
std::size_t SymbolBuilder::addChild(ChildSpec spec) {
    if (!spec.name.empty()) {
        for (const auto& c : def->children) {
            if (c.name == spec.name) throw std::logic_error("art child \"" + spec.name + "\" is drawn twice");
        }
    }
    def->children.push_back(std::move(spec));
    return def->children.size() - 1;
}

SymbolBuilder& SymbolBuilder::frames(int count) {
    growTo(count);
    return *this;
}

SymbolBuilder& SymbolBuilder::label(std::string text, int frame) {
    growTo(frame);
    def->labels.emplace_back(std::move(text), frame);
    return *this;
}

SymbolBuilder& SymbolBuilder::script(int frame, FrameScript s) {
    // Growing first means a frame below 1 throws before anything is stored. Scripts on the same
    // frame add up in call order, so stopAt(3) after script(3, f) is listed behind f.
    growTo(frame);
    def->scripts[frame].push_back(std::move(s));
    return *this;
}

SymbolBuilder& SymbolBuilder::stopAt(int frame) {
    return script(frame, [](runtime::display::Clip& clip) { clip.stop(); });
}

SymbolBuilder& SymbolBuilder::stopOnEveryFrame() {
    def->stopOnEveryFrame = true;
    return *this;
}

SymbolBuilder::ShapeChild SymbolBuilder::shape(std::string name) {
    ChildSpec c;
    c.kind = ChildSpec::Kind::Shape;
    c.name = std::move(name);
    return ShapeChild(this, addChild(std::move(c)));
}

SymbolBuilder::TextChild SymbolBuilder::text(std::string name) {
    ChildSpec c;
    c.kind = ChildSpec::Kind::Text;
    c.name = std::move(name);
    c.text.format.color = Palette::INK;  // house text colour unless told otherwise
    return TextChild(this, addChild(std::move(c)));
}

SymbolBuilder::ClipChild SymbolBuilder::symbol(std::string name, std::string symbolName) {
    ChildSpec c;
    c.kind = ChildSpec::Kind::Symbol;
    c.name = std::move(name);
    c.symbolName = std::move(symbolName);
    return ClipChild(this, addChild(std::move(c)));
}

SymbolBuilder::ClipChild SymbolBuilder::clip(std::string name, const std::function<void(SymbolBuilder&)>& build) {
    ChildSpec c;
    c.kind = ChildSpec::Kind::InnerClip;
    c.name = std::move(name);
    c.inner = std::make_shared<SymbolDefinition>();
    SymbolBuilder inner(*c.inner);
    // The child is appended only after build returns, so if build throws, this symbol gains no
    // child. Handles made inside build point to the local builder and must not be kept beyond it.
    build(inner);
    return ClipChild(this, addChild(std::move(c)));
}

SymbolBuilder::ClipChild SymbolBuilder::clip(std::string name, std::shared_ptr<SymbolDefinition> description) {
    if (!description) throw std::invalid_argument("art child \"" + name + "\" has no description to show");
    ChildSpec c;
    c.kind = ChildSpec::Kind::InnerClip;
    c.name = std::move(name);
    // Both children hold the same definition, so a later change to it reaches every place that
    // shows it.
    c.inner = std::move(description);
    return ClipChild(this, addChild(std::move(c)));
}

SymbolBuilder::ClipChild SymbolBuilder::colorLayerFrames(int slot, const std::function<void(SymbolBuilder&)>& build) {
    if (slot < 1 || slot > 4) throw std::invalid_argument("tint layers are color1 to color4, not " + std::to_string(slot));
    auto child = clip("color" + std::to_string(slot), build);
    // The layer is the last child because clip appends it as its final step. A second layer for
    // slot 2 would throw in clip, as "color2" is taken.
    auto& inner = *def->children.back().inner;
    inner.framesOfParent = true;
    inner.stopOnEveryFrame = true;
    return child;
}

SymbolBuilder::ClipChild SymbolBuilder::colorLayer(int slot, const std::function<void(ShapeArt&)>& drawing) {
    // The single shape gets no per-frame placement, so its common one holds throughout.
    return colorLayerFrames(slot, [&](SymbolBuilder& c) { c.shape().art(drawing); });
}

// --- text children ---------------------------------------------------------

SymbolBuilder::TextChild& SymbolBuilder::TextChild::box(double x, double y, double w, double h) {
    auto& t = spec().text;
    t.width = w, t.height = h;
    // The box's corner is the field's position (its origin is the top-left corner).
    return at(x, y);
}

SymbolBuilder::TextChild& SymbolBuilder::TextChild::font(std::string family) {
    // Format and text settings ignore on(...): they are stored once per field, and the last call
    // wins.
    spec().text.format.font = std::move(family);
    return *this;
}

SymbolBuilder::TextChild& SymbolBuilder::TextChild::size(double points) {
    spec().text.format.size = points;
    return *this;
}

SymbolBuilder::TextChild& SymbolBuilder::TextChild::color(std::uint32_t rgb) {
    spec().text.format.color = rgb;
    return *this;
}

SymbolBuilder::TextChild& SymbolBuilder::TextChild::bold(bool on) {
    spec().text.format.bold = on;
    return *this;
}

SymbolBuilder::TextChild& SymbolBuilder::TextChild::left() {
    spec().text.format.align = Align::LEFT;
    return *this;
}

SymbolBuilder::TextChild& SymbolBuilder::TextChild::center() {
    spec().text.format.align = Align::CENTER;
    return *this;
}

SymbolBuilder::TextChild& SymbolBuilder::TextChild::right() {
    spec().text.format.align = Align::RIGHT;
    return *this;
}

SymbolBuilder::TextChild& SymbolBuilder::TextChild::leading(double units) {
    spec().text.format.leading = units;
    return *this;
}

SymbolBuilder::TextChild& SymbolBuilder::TextChild::multiline(bool on) {
    spec().text.multiline = on;
    return *this;
}

SymbolBuilder::TextChild& SymbolBuilder::TextChild::text(std::string initial) {
    spec().text.text = std::move(initial);
    return *this;
}

}  // namespace art
