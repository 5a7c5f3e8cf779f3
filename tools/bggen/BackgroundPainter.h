#pragma once

#include <string>

#include "ContentGenerator.h"

namespace bggen {

// Paints one background picture: a square SVG of the row's place, in the
// house style. The same row always gives the same file.
class BackgroundPainter {
public:
    static std::string paint(const contentgen::ContentGenerator::BackgroundRow& row);
};

}  // namespace bggen
