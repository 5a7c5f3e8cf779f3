/*
 * Breaks a text into lines with Pango, records their measures in field units and draws them with
 * Cairo. update() must run before the other methods have anything to work on: it keeps the text
 * and format, fills the Pango layout and copies each line's position out of it. lineX() applies
 * alignment later from the box width, so a box without word wrap can change width without new line
 * breaks. draw() walks the Pango lines again in step with the stored ones.
 */
#include "runtime/display/TextFieldLayout.h"

#include <pango/pangocairo.h>

#include <algorithm>

namespace runtime::display {

namespace {

// One measuring context per thread, with hinting off so that text measures
// the same at every scale it is later drawn at (a field shown at 2x or drawn
// into a 1024-pixel picture keeps its line breaks).
PangoContext* sharedContext() {
    // The lambda runs once per thread, on first use.
    thread_local PangoContext* context = [] {
        PangoFontMap* map = pango_cairo_font_map_get_default();
        PangoContext* created = pango_font_map_create_context(map);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(created, options);
        // The context keeps its own copy of the options.
        cairo_font_options_destroy(options);
        // Rounded glyph positions would make advances depend on whole pixels and so on the scale.
        pango_context_set_round_glyph_positions(created, FALSE);
        return created;
    }();
    return context;
}

// Pango counts in 1/1024ths of a unit: 1536 becomes 1.5.
double units(int pangoUnits) { return static_cast<double>(pangoUnits) / PANGO_SCALE; }

bool isSpace(char c) { return c == ' ' || c == '\t'; }

}  // namespace

TextFieldLayout::TextFieldLayout() : layout(pango_layout_new(sharedContext())) {}

// Drops the one reference taken at construction; copying is deleted, so no second owner exists.
TextFieldLayout::~TextFieldLayout() {
    if (layout) g_object_unref(layout);
}

// Replaces the whole layout state; references into lines() from before the call no longer hold.
void TextFieldLayout::update(const std::string& text, const TextFieldFormat& format, double wrapWidth) {
    // Pango needs valid UTF-8. Bad bytes are replaced, so text() can differ from what was passed
    // in, and all offsets refer to the repaired text.
    if (g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) {
        laidText = text;
    } else {
        gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
        laidText = valid;
        g_free(valid);
    }
    // Kept because lineX() and draw() read the alignment and colour after this call.
    laidFormat = format;
    wraps = wrapWidth > 0;

    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, format.font.c_str());
    pango_font_description_set_weight(description, format.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // Fonts too small to lay out are clamped to a tenth of a unit rather than
    // letting Pango fall back to its default size.
    const double size = std::max(format.size, 0.1);
    // An absolute size is not scaled by the font map's resolution, so size 12 stays 12 units.
    pango_font_description_set_absolute_size(description, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, description);
    pango_font_description_free(description);

    // Pango always aligns left here; lineX() does the real alignment.
    pango_layout_set_alignment(layout, PANGO_ALIGN_LEFT);
    pango_layout_set_spacing(layout, static_cast<int>(format.leading * PANGO_SCALE));
    if (wraps) {
        // A tiny width would truncate to 0, so at least one Pango unit is kept.
        pango_layout_set_width(layout, std::max(1, static_cast<int>(wrapWidth * PANGO_SCALE)));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    } else {
        pango_layout_set_width(layout, -1);
    }
    pango_layout_set_text(layout, laidText.data(), static_cast<int>(laidText.size()));

    laidLines.clear();
    width = 0;
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    // A do-while, since Pango gives even an empty text one line; laidLines is therefore never
    // empty after an update.
    do {
        PangoLayoutLine* pangoLine = pango_layout_iter_get_line_readonly(iter);
        PangoRectangle ink;
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(iter, &ink, &logical);
        const int baseline = pango_layout_iter_get_baseline(iter);

        Line line;
        line.offset = static_cast<std::size_t>(pangoLine->start_index);
        line.top = units(logical.y);
        line.baseline = units(baseline);
        line.metrics.x = units(logical.x);
        line.metrics.width = units(logical.width);
        // Pango's y grows downwards. With a line top at 0, baseline at 11 and height 14, ascent is
        // 11 and descent 3.
        line.metrics.ascent = units(baseline - logical.y);
        line.metrics.descent = units(logical.y + logical.height - baseline);
        line.metrics.leading = format.leading;
        line.metrics.height = units(logical.height) + format.leading;
        line.inkX = units(ink.x - logical.x);
        line.inkTop = units(ink.y);
        line.inkWidth = units(ink.width);
        line.inkHeight = units(ink.height);

        // A wrapped line keeps the space it broke at; it must not count
        // towards the line's width or shift a centred line.
        if (wraps && pangoLine->length > 0) {
            // For "Hey you " (8 bytes) end steps back from 8 to 7, and the width is then measured
            // from the line's start to byte 7. The stored text and offsets keep the space.
            int end = pangoLine->start_index + pangoLine->length;
            while (end > pangoLine->start_index && isSpace(laidText[static_cast<std::size_t>(end - 1)])) --end;
            if (end < pangoLine->start_index + pangoLine->length) {
                int from = 0;
                int to = 0;
                pango_layout_line_index_to_x(pangoLine, pangoLine->start_index, FALSE, &from);
                pango_layout_line_index_to_x(pangoLine, end, FALSE, &to);
                line.metrics.width = units(std::max(0, to - from));
            }
        }
        laidLines.push_back(line);
        width = std::max(width, line.metrics.width);
    } while (pango_layout_iter_next_line(iter));
    pango_layout_iter_free(iter);

    // Pango's line length leaves out the line break, so lengths come from the gap to the next
    // offset. "Hey\nyou" has offsets 0 and 4, giving lengths 4 and 3; the last line runs to the
    // end of the text.
    for (std::size_t i = 0; i < laidLines.size(); ++i) {
        const std::size_t end = i + 1 < laidLines.size() ? laidLines[i + 1].offset : laidText.size();
        laidLines[i].length = end - laidLines[i].offset;
    }
    PangoRectangle total;
    // Pango's total includes the spacing between lines.
    pango_layout_get_extents(layout, nullptr, &total);
    height = units(total.height);
}

int TextFieldLayout::lineIndexOfChar(std::size_t charIndex) const {
    const auto charCount = static_cast<std::size_t>(g_utf8_strlen(laidText.data(), static_cast<gssize>(laidText.size())));
    if (charIndex >= charCount) return -1;
    const char* at = g_utf8_offset_to_pointer(laidText.data(), static_cast<glong>(charIndex));
    const auto byte = static_cast<std::size_t>(at - laidText.data());
    for (std::size_t i = laidLines.size(); i-- > 0;) {
        if (laidLines[i].offset <= byte) return static_cast<int>(i);
    }
    return -1;
}

// Converts the line's byte offset to code points; a line that does not exist gives 0.
std::size_t TextFieldLayout::lineCharOffset(std::size_t line) const {
    if (line >= laidLines.size()) return 0;
    return static_cast<std::size_t>(g_utf8_pointer_to_offset(laidText.data(), laidText.data() + laidLines[line].offset));
}

double TextFieldLayout::lineX(std::size_t line, double boxWidth) const {
    if (line >= laidLines.size()) return GUTTER;
    const double lineWidth = laidLines[line].metrics.width;
    switch (laidFormat.align) {
        case TextFieldFormat::Align::CENTER:
            return (boxWidth - lineWidth) / 2;
        case TextFieldFormat::Align::RIGHT:
            return boxWidth - GUTTER - lineWidth;
        case TextFieldFormat::Align::LEFT:
        default:
            return GUTTER;
    }
}

void TextFieldLayout::draw(cairo_t* cr, double boxWidth, double boxHeight, double scrollX, double scrollY) const {
    if (laidText.empty() || boxWidth <= 0 || boxHeight <= 0) return;
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, boxWidth, boxHeight);
    cairo_clip(cr);
    const std::uint32_t c = laidFormat.color;
    // Unpacks 0xRRGGBB into Cairo's 0 to 1 channels.
    cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    std::size_t index = 0;
    do {
        PangoLayoutLine* pangoLine = pango_layout_iter_get_line_readonly(iter);
        // update() stored one entry per iterator step, so index and iterator name the same line.
        // It must advance for skipped lines too.
        const Line& line = laidLines[index];
        const double top = GUTTER + line.top - scrollY;
        // Lines run downwards, so the walk can stop at the first one below the box.
        if (top > boxHeight) break;
        if (top + line.metrics.height >= 0) {
            // The line's own logical x is subtracted so that its text starts at lineX.
            cairo_move_to(cr, lineX(index, boxWidth) - line.metrics.x - scrollX, GUTTER + line.baseline - scrollY);
            pango_cairo_show_layout_line(cr, pangoLine);
        }
        ++index;
    } while (pango_layout_iter_next_line(iter) && index < laidLines.size());
    pango_layout_iter_free(iter);
    cairo_restore(cr);
}

}  // namespace runtime::display
