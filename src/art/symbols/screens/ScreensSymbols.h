#pragma once

namespace art {
class ArtLibrary;
}

namespace art::symbols::screens {

// The art of the app's own screens: the title screen with its logo and
// promotion strip, the settings panel, the yes/no popups, the save warning
// strip, and the paged help window.
class ScreensSymbols {
public:
    // The dot pattern of the title screen repeats every this many units
    // vertically, so moving it up by one period looks like no move at all.
    static constexpr double DOT_PERIOD = 17.5;
    // Width of the help window's title field.
    static constexpr double HELP_TITLE_WIDTH = 220;

    static void define(ArtLibrary& lib);
};

}  // namespace art::symbols::screens
