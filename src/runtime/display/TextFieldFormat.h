#pragma once

#include <cstdint>
#include <string>

namespace runtime::display {

// How a text field draws its text: one format applies to the field's whole
// text. Sizes are in the field's own units (a 12-unit font is 12 units from
// ascender line to descender line, give or take the face's design).
struct TextFieldFormat {
    enum class Align { LEFT, CENTER, RIGHT };

    std::string font = "Mirthwick UI";
    double size = 12;
    std::uint32_t color = 0x000000;  // 0xRRGGBB
    bool bold = false;
    Align align = Align::LEFT;
    // Extra room between lines, in field units (may be negative).
    double leading = 0;

    bool operator==(const TextFieldFormat&) const = default;
};

}  // namespace runtime::display
