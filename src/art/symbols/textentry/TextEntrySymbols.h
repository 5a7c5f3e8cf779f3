#pragma once

namespace art {
class ArtLibrary;
}

namespace art::symbols::textentry {

// The text-entry art: the three input screens (`textInputScreenMC`,
// `trovecardInputScreenMC`, `bubbleInputScreenMC`), each a full-bleed
// backdrop that takes every press, a panel, the field's place `name_txt`
// (hidden at run time; the runtime's entry field is laid over it) and a
// `done_btn`; and the menu panels that open them: `text_panel` and
// `short_text_panel` (a tappable `textbox` holding `bubble_txt`) and
// `finish_panel` (`textbox` holding `name_txt`, and `save_btn`).
class TextEntrySymbols {
public:
    static void define(ArtLibrary& lib);
};

}  // namespace art::symbols::textentry
