/*
 * Defaulted special members of a node whose drawing lives in its Graphics member.
 */
#include "runtime/display/Shape.h"

namespace runtime::display {

Shape::Shape() = default;
Shape::~Shape() = default;

}  // namespace runtime::display
