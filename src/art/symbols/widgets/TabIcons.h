#pragma once

namespace art {
class ArtLibrary;
}

namespace art::symbols::widgets {

// The tab icons "icon_<section>" of the body, clothes, scene and card-back
// menus. Each is white with an ink outline on a 28 by 26 cell centred on
// x 0, so the menu's tints colour it; frame 2 shows it faded for a
// disabled tab.
class TabIcons {
public:
    static void define(ArtLibrary& lib);
};

}  // namespace art::symbols::widgets
