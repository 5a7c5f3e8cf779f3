#pragma once

namespace art {
class ArtLibrary;
}

namespace art::symbols::menus {

// The art of the Tavi editor's menus: `bookmark_panel` (the saved-outfit
// panel on the strip row with `back_btn`, `trash_btn` and `confirm_btn`,
// each 60 by 56 from its top-left corner) and `button_filter` (the clothes
// menu's filter button beside the strip: frame 1 a funnel, frame 2 lit with
// the chosen filter's icon in its child `holder`); the colour overlay's
// `editor_colorpanel` (buttons `color1`..`color4`, holder `thumb`),
// `palette_hilite_pulse`, `shop_palette` (backing `bg`) and
// `shop_colorswatchsmall` (`bg` and the marks `owned`, `othercolor`,
// `unavailable`).
class MenusSymbols {
public:
    static void define(ArtLibrary& lib);
};

}  // namespace art::symbols::menus
