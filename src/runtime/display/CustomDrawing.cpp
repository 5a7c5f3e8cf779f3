/*
 * Defines the constructor and destructor of the base class for custom-drawn nodes.
 */
#include "runtime/display/CustomDrawing.h"

namespace runtime::display {

CustomDrawing::CustomDrawing() = default;
CustomDrawing::~CustomDrawing() = default;

}  // namespace runtime::display
