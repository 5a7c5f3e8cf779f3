#pragma once

namespace art {
class ArtLibrary;
}

namespace art::symbols::widgets {

// The editor widgets: the tabbed menu (backgrounds, marching patterns,
// dividers, highlights), every tab icon, the strip chooser's box, frame,
// pack badge and scroll bar, and the grid chooser's tiles and title bar.
//
// Tab icons are centred on x 0 and stand from y 0 to about 26, drawn white
// with ink outlines so the menu's tints colour them; frame 2 is the
// disabled look.
class WidgetsSymbols {
public:
    static void define(ArtLibrary& lib);
};

}  // namespace art::symbols::widgets
