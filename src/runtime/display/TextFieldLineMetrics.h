#pragma once

namespace runtime::display {

// Measures of one laid-out line of a text field, in the field's units.
// `x` is where the line's text starts, measured from the field's left edge
// (the 2-unit gutter and the alignment included); `width` is the width of the
// line's text; `height` = ascent + descent + leading.
struct TextFieldLineMetrics {
    double x = 0;
    double width = 0;
    double height = 0;
    double ascent = 0;
    double descent = 0;
    double leading = 0;
};

}  // namespace runtime::display
