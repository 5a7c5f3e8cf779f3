#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/CustomDrawing.h"
#include "runtime/display/TextFieldFormat.h"
#include "runtime/display/TextFieldLayout.h"
#include "runtime/display/TextFieldLineMetrics.h"

namespace runtime::display {

// A text field: a box (fieldWidth by fieldHeight, top-left corner at the
// node's origin) showing a text in one format, laid out by Pango. Lines
// break at "\r", "\n" ("\r\n" counts once) and, with wordWrap, between words
// to fit the box less its 2-unit gutter on each side. Auto-size fits the box
// to the text (textWidth + 4 by textHeight + 4) about its left edge, its
// horizontal centre or its right edge; with wordWrap only the height follows.
//
// The whole box is the field's hit area. The field draws through the
// renderer like any node, so matrices, alpha and colour transforms apply.
// Text outside the box is cut off; scrollV / scrollH choose what shows.
//
// Family names go to fontconfig as they are; the application's names
// resolve once runtime::platform::Fonts::registerAliases has run (the program
// calls it at start-up).
//
//     auto field = std::make_shared<TextField>();
//     TextField::Format format;
//     format.font = "Bramblyn Regular";
//     format.size = 18;
//     format.align = TextField::Align::CENTER;
//     field->setDefaultTextFormat(format);
//     field->setAutoSize(TextField::AutoSize::CENTER);
//     field->setText("Hey!");
class TextField : public CustomDrawing {
public:
    using Format = TextFieldFormat;
    using Align = TextFieldFormat::Align;
    using LineMetrics = TextFieldLineMetrics;
    enum class AutoSize { NONE, LEFT, CENTER, RIGHT };

    static constexpr double GUTTER = TextFieldLayout::GUTTER;

    TextField();
    ~TextField() override;

    // --- text ------------------------------------------------------------
    const std::string& text() const { return layout_.text(); }
    // Replaces the text; the whole text takes the default format.
    void setText(const std::string& text);
    // Adds to the end of the text, keeping the current format.
    void appendText(const std::string& text);
    // Number of characters (code points).
    int length() const;

    // --- format ----------------------------------------------------------
    // The format that setText applies.
    const Format& defaultTextFormat() const { return defaultFormat_; }
    void setDefaultTextFormat(const Format& format);
    // The format the text shows in now; setting it formats the whole text
    // (until the next setText, which brings back the default format).
    const Format& getTextFormat() const { return format_; }
    void setTextFormat(const Format& format);
    // The colour of the text now and of text set later.
    std::uint32_t textColor() const { return format_.color; }
    void setTextColor(std::uint32_t rgb);

    // --- box ---------------------------------------------------------------
    bool multiline() const { return multiline_; }
    void setMultiline(bool value) { multiline_ = value; }
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool value);
    AutoSize autoSize() const { return autoSize_; }
    void setAutoSize(AutoSize value);

    // The box in the field's own units.
    double fieldWidth() const { return boxWidth_; }
    double fieldHeight() const { return boxHeight_; }
    // Setting width or height of a text field resizes its box (the display
    // size divided by the field's scale), unlike other nodes, which scale.
    void setWidth(double value);
    void setHeight(double value);

    // --- measures --------------------------------------------------------
    // Width of the widest line and height of all lines, without the gutter.
    double textWidth() const { return layout_.textWidth(); }
    double textHeight() const { return layout_.textHeight(); }
    int numLines() const { return static_cast<int>(layout_.lines().size()); }
    // The text of a line, its closing line break included. Throws
    // std::out_of_range for a line the field does not have.
    std::string getLineText(int lineIndex) const;
    LineMetrics getLineMetrics(int lineIndex) const;
    // Where a line is drawn in the field's box, aligned and scrolled: its
    // logical extent (advance widths by ascent plus descent), and the ink of
    // its glyphs, which may reach past that. Parts outside the box are cut
    // off when drawn.
    geom::Rectangle getLineBounds(int lineIndex) const;
    geom::Rectangle getLineInkBounds(int lineIndex) const;
    // Character index of a line's first character, and the line's length in
    // characters (its line break included).
    int getLineOffset(int lineIndex) const;
    int getLineLength(int lineIndex) const;
    // The line that holds a character, or -1 for an index outside the text.
    int getLineIndexOfChar(int charIndex) const;

    // --- scrolling -------------------------------------------------------
    // The first line shown (1-based), the last scroll position that still
    // fills the box, and the last line wholly in view.
    int scrollV() const;
    void setScrollV(int line);
    int maxScrollV() const;
    int bottomScrollV() const;
    // Horizontal scroll in units, 0 .. maxScrollH.
    double scrollH() const;
    void setScrollH(double value);
    double maxScrollH() const;

    // --- display node ----------------------------------------------------
    geom::Rectangle localBounds() const override;
    bool hitTestLocal(const geom::Point& local) const override;
    void paint(cairo_t* cr) const override;
    std::uint64_t contentRevision() const override { return revision_; }

private:
    void relayout();
    void relayout(const std::string& text);
    const TextFieldLayout::Line& lineAt(int lineIndex) const;

    TextFieldLayout layout_;
    Format defaultFormat_;
    Format format_;
    bool multiline_ = false;
    bool wordWrap_ = false;
    AutoSize autoSize_ = AutoSize::NONE;
    double boxWidth_ = 100;
    double boxHeight_ = 100;
    int scrollV_ = 1;
    double scrollH_ = 0;
    std::uint64_t revision_ = 0;
};

}  // namespace runtime::display
