#pragma once

namespace runtime::render {

// Drawing quality: Low draws without antialiasing and without bitmap
// smoothing; Medium uses Cairo's fast antialiasing; High its good one; Best
// its best.
enum class Quality { Low, Medium, High, Best };

}  // namespace runtime::render
