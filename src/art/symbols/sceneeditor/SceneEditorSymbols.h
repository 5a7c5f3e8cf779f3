#pragma once

namespace art {
class ArtLibrary;
}

namespace art::symbols::sceneeditor {

// The scene menu's buttons and panels, drawn to sit in the menu's content
// row (77 units high). Buttons are 32 by 56 with their origin at the top
// left; panels start at their top left too.
class SceneEditorSymbols {
public:
    static void define(ArtLibrary& lib);
};

}  // namespace art::symbols::sceneeditor
