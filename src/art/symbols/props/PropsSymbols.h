#pragma once

#include <string>
#include <vector>

#include "art/symbols/props/PropArtRow.h"

namespace art {
class ArtLibrary;
}

namespace art::symbols::props {

// The art of every prop: one symbol per row, drawn from the row's key words,
// grip type, filters and pack when it is first made. Each pack's props (and
// the base props) form a family, "props_" + pack or "props_base", so a
// contact sheet can show one pack at a time.
//
// Where each grip type puts its grip point, relative to the prop's origin,
// is described in PropGrips.h.
class PropsSymbols {
public:
    static void define(ArtLibrary& lib, const std::vector<PropArtRow>& rows);
    static std::string familyOf(const std::string& pack);
};

}  // namespace art::symbols::props
