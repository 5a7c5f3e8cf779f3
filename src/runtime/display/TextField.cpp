/*
 * Keeps a text box's state and turns each change into a new layout. Setters store a value and call
 * relayout(), which takes a new revision, has the TextFieldLayout break and measure the text, and
 * then fits the box if auto-size is on. Line queries, scrolling and painting read the resulting
 * lines. Line offsets in the layout are bytes, while the public character indices are code points,
 * so charCount() converts between them.
 */
#include "runtime/display/TextField.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "runtime/display/TextFieldLayout.h"

namespace runtime::display {

namespace {

// Counts code points by skipping UTF-8 continuation bytes (10xxxxxx): "é" is the bytes C3 A9 and
// counts once. The range is cut at the end of the text.
int charCount(const std::string& text, std::size_t from, std::size_t bytes) {
    int count = 0;
    for (std::size_t i = from; i < from + bytes && i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++count;
    }
    return count;
}

// A new number whenever what a field draws may have changed, so the
// renderer draws it anew. Kept apart from vector graphics' numbers by the
// top bit, so a field's number never equals a shape's.
std::uint64_t nextRevision() {
    static std::uint64_t counter = 0;
    return (std::uint64_t{1} << 63) | ++counter;
}

}  // namespace

// Laying out the empty text at once gives the layout its first line, which paint() and the scroll
// methods index without checking.
TextField::TextField() { relayout(); }

TextField::~TextField() = default;

void TextField::setText(const std::string& text) {
    // Must come before relayout(), which lays out in format_.
    format_ = defaultFormat_;
    relayout(text);
}

void TextField::appendText(const std::string& text) { relayout(layout_.text() + text); }

int TextField::length() const { return charCount(text(), 0, text().size()); }

// No relayout: the text on show keeps format_ until the next setText().
void TextField::setDefaultTextFormat(const Format& format) { defaultFormat_ = format; }

void TextField::setTextFormat(const Format& format) {
    format_ = format;
    relayout();
}

void TextField::setTextColor(std::uint32_t rgb) {
    format_.color = rgb;
    defaultFormat_.color = rgb;
    // The layout draws with its own copy of the format, so even a colour change has to go through
    // it.
    relayout();
}

void TextField::setWordWrap(bool value) {
    if (wordWrap_ == value) return;
    wordWrap_ = value;
    relayout();
}

void TextField::setAutoSize(AutoSize value) {
    if (autoSize_ == value) return;
    autoSize_ = value;
    relayout();
}

void TextField::setWidth(double value) {
    const double scale = std::fabs(scaleX());
    // At scale 2, a width of 200 gives a box of 100 units. At scale 0 the value is taken as it is,
    // which avoids dividing by zero. With auto-size on and no word wrap, relayout() then replaces
    // this width with the text's own.
    boxWidth_ = std::max(0.0, scale > 0 ? value / scale : value);
    relayout();
}

void TextField::setHeight(double value) {
    const double scale = std::fabs(scaleY());
    boxHeight_ = std::max(0.0, scale > 0 ? value / scale : value);
    relayout();
}

// Passes a copy, because update() overwrites the string that text() refers to.
void TextField::relayout() { relayout(std::string(layout_.text())); }

void TextField::relayout(const std::string& text) {
    revision_ = nextRevision();
    // A wrap width of 0 means no wrapping, so a box narrower than its gutters is held at 1 instead
    // of turning wrapping off.
    layout_.update(text, format_, wordWrap_ ? std::max(1.0, boxWidth_ - 2 * GUTTER) : 0);
    if (autoSize_ == AutoSize::NONE) return;

    boxHeight_ = layout_.textHeight() + 2 * GUTTER;
    if (wordWrap_) return;
    const double newWidth = layout_.textWidth() + 2 * GUTTER;
    double shift = 0;  // how far the left edge moves, in the field's own units
    // Going from a box of 100 to one of 60, the left edge moves 20 for CENTER and 40 for RIGHT,
    // which keeps the centre or right edge in place.
    if (autoSize_ == AutoSize::CENTER) shift = (boxWidth_ - newWidth) / 2;
    if (autoSize_ == AutoSize::RIGHT) shift = boxWidth_ - newWidth;
    boxWidth_ = newWidth;
    if (shift != 0) {
        // Along the field's own x axis, so a turned field keeps its centre too.
        const geom::Matrix& m = matrix();
        setX(x() + m.a * shift);
        setY(y() + m.b * shift);
    }
}

// Bounds check shared by the per-line getters. The reference holds only until the next relayout,
// which rebuilds the lines.
const TextFieldLayout::Line& TextField::lineAt(int lineIndex) const {
    if (lineIndex < 0 || lineIndex >= numLines()) {
        throw std::out_of_range("The text field has no line " + std::to_string(lineIndex));
    }
    return layout_.lines()[static_cast<std::size_t>(lineIndex)];
}

std::string TextField::getLineText(int lineIndex) const {
    const auto& line = lineAt(lineIndex);
    return text().substr(line.offset, line.length);
}

TextField::LineMetrics TextField::getLineMetrics(int lineIndex) const {
    LineMetrics metrics = lineAt(lineIndex).metrics;
    // Replaces Pango's unaligned x with the aligned one. Scrolling is not subtracted here, unlike
    // in getLineBounds().
    metrics.x = layout_.lineX(static_cast<std::size_t>(lineIndex), boxWidth_);
    return metrics;
}

geom::Rectangle TextField::getLineBounds(int lineIndex) const {
    const auto& line = lineAt(lineIndex);
    // Vertical scroll counts lines from 1; the top of the first visible line turns it into units.
    const double scrollY = layout_.lines()[static_cast<std::size_t>(scrollV() - 1)].top;
    const double x = layout_.lineX(static_cast<std::size_t>(lineIndex), boxWidth_) - scrollH();
    // The metrics' height includes leading, which is not part of the line's own extent.
    return {x, GUTTER + line.top - scrollY, line.metrics.width, line.metrics.height - line.metrics.leading};
}

geom::Rectangle TextField::getLineInkBounds(int lineIndex) const {
    const auto& line = lineAt(lineIndex);
    const double scrollY = layout_.lines()[static_cast<std::size_t>(scrollV() - 1)].top;
    const double x = layout_.lineX(static_cast<std::size_t>(lineIndex), boxWidth_) - scrollH();
    return {x + line.inkX, GUTTER + line.inkTop - scrollY, line.inkWidth, line.inkHeight};
}

int TextField::getLineOffset(int lineIndex) const {
    return charCount(text(), 0, lineAt(lineIndex).offset);
}

int TextField::getLineLength(int lineIndex) const {
    const auto& line = lineAt(lineIndex);
    return charCount(text(), line.offset, line.length);
}

int TextField::getLineIndexOfChar(int charIndex) const {
    if (charIndex < 0) return -1;
    return layout_.lineIndexOfChar(static_cast<std::size_t>(charIndex));
}

int TextField::maxScrollV() const {
    const auto& lines = layout_.lines();
    const double room = boxHeight_ - 2 * GUTTER;
    const double end = layout_.textHeight();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (end - lines[i].top <= room + 0.01) return static_cast<int>(i) + 1;
    }
    return static_cast<int>(lines.size());
}

// Clamps on reading, since the text or box may have changed after scrollV_ was set. The inner max
// keeps the upper limit from falling below 1.
int TextField::scrollV() const { return std::clamp(scrollV_, 1, std::max(1, maxScrollV())); }

void TextField::setScrollV(int line) {
    scrollV_ = std::clamp(line, 1, std::max(1, maxScrollV()));
    revision_ = nextRevision();
}

int TextField::bottomScrollV() const {
    const auto& lines = layout_.lines();
    const int first = scrollV();
    const double top = lines[static_cast<std::size_t>(first - 1)].top;
    const double room = boxHeight_ - 2 * GUTTER;
    int last = first;
    for (std::size_t i = static_cast<std::size_t>(first); i < lines.size(); ++i) {
        const double bottom = lines[i].top + lines[i].metrics.height - lines[i].metrics.leading;
        if (bottom - top > room + 0.01) break;
        last = static_cast<int>(i) + 1;
    }
    return last;
}

double TextField::maxScrollH() const {
    // Text 150 wide in a box of 100 can scroll 54, both gutters included.
    return std::max(0.0, layout_.textWidth() + 2 * GUTTER - boxWidth_);
}

double TextField::scrollH() const { return std::clamp(scrollH_, 0.0, maxScrollH()); }

void TextField::setScrollH(double value) {
    scrollH_ = std::clamp(value, 0.0, maxScrollH());
    revision_ = nextRevision();
}

geom::Rectangle TextField::localBounds() const { return {0, 0, boxWidth_, boxHeight_}; }

bool TextField::hitTestLocal(const geom::Point& local) const {
    return localBounds().containsPoint(local);
}

void TextField::paint(cairo_t* cr) const {
    const double scrollY = layout_.lines()[static_cast<std::size_t>(scrollV() - 1)].top;
    layout_.draw(cr, boxWidth_, boxHeight_, scrollH(), scrollY);
}

}  // namespace runtime::display
