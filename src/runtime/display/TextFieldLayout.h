#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "runtime/display/TextFieldFormat.h"
#include "runtime/display/TextFieldLineMetrics.h"

typedef struct _cairo cairo_t;
typedef struct _PangoLayout PangoLayout;

namespace runtime::display {

// The Pango layout behind a text field: breaks a text into lines (at "\r",
// "\n" and, with a wrap width, between words), measures them and draws them
// into a Cairo context. Positions are in field units with the field's
// top-left corner at (0, 0) and a 2-unit gutter on every side.
class TextFieldLayout {
public:
    static constexpr double GUTTER = 2;

    struct Line {
        std::size_t offset = 0;  // byte offset of the line's first character in the text
        std::size_t length = 0;  // bytes of the line, its closing line break included
        double top = 0;          // top of the line, from the top of the text block
        double baseline = 0;     // baseline, from the top of the text block
        TextFieldLineMetrics metrics;  // x: Pango's own offset of the line, not yet aligned
        // The glyphs' ink (which may reach past the advance widths): left
        // edge from the line's logical left edge, top from the top of the
        // text block, width and height.
        double inkX = 0;
        double inkTop = 0;
        double inkWidth = 0;
        double inkHeight = 0;
    };

    TextFieldLayout();
    ~TextFieldLayout();
    TextFieldLayout(const TextFieldLayout&) = delete;
    TextFieldLayout& operator=(const TextFieldLayout&) = delete;

    // Lays `text` out in `format`; with wrapWidth > 0 lines are broken between
    // words to fit that width (a word longer than the width is broken between
    // characters).
    void update(const std::string& text, const TextFieldFormat& format, double wrapWidth);

    const std::string& text() const { return laidText; }
    const std::vector<Line>& lines() const { return laidLines; }

    // Width of the widest line and height of all lines together.
    double textWidth() const { return width; }
    double textHeight() const { return height; }

    // The line holding the character at a character (code point) index, or -1.
    int lineIndexOfChar(std::size_t charIndex) const;
    // Character index of the first character of a line.
    std::size_t lineCharOffset(std::size_t line) const;

    // Draws the lines in a box of boxWidth by boxHeight, each line placed by
    // the format's alignment; text outside the box is cut off. The text is
    // shifted left by scrollX and up by scrollY (scrolled fields).
    void draw(cairo_t* cr, double boxWidth, double boxHeight, double scrollX = 0, double scrollY = 0) const;

    // Left edge of a line's text in a box of that width, gutter included.
    double lineX(std::size_t line, double boxWidth) const;

private:
    PangoLayout* layout = nullptr;
    std::string laidText;
    TextFieldFormat laidFormat;
    bool wraps = false;
    std::vector<Line> laidLines;
    double width = 0;
    double height = 0;
};

}  // namespace runtime::display
