#pragma once

#include <memory>
#include <string>

namespace runtime::display {
class DisplayObject;
class TextField;
}
namespace customerGame::data {
class TrovecardData;
}

namespace customerGame::screens {

// A card on screen: the largest box of the card's 286 by 400 shape that fits
// the free area, as the preview and the card-back editor show it.
struct CardBox {
    double width = 0;
    double height = 0;
};

inline CardBox fitCardBox(double freeWidth, double freeHeight) {
    const double widthForHeight = freeHeight * 286 / 400;
    if (widthForHeight <= freeWidth) return {widthForHeight, freeHeight};
    return {freeWidth, freeWidth * 400 / 286};
}

// Shows a card's information text in the back's box: from the art's size it
// shrinks until the longest text fits (the preview, the editor and the
// exported back show the same).
void showCardInfoText(runtime::display::TextField& field, const std::string& text);

// The size every one-line text of the card's back starts from.
inline constexpr double CARD_LINE_SIZE = 32;

// Shows one of a card's one-line texts (a home town, an occupation) in its
// box, starting from `size` with the box's top at `top`: a text that fits at
// a readable size stays on one line, shrunk as far as it must; a longer one
// takes two lines, centred in the box, at the largest size at which both fit
// without breaking a word. A text that two lines cannot help (one long word)
// shrinks on one line.
void showCardLineText(runtime::display::TextField& field, const std::string& text, double size, double top);

// Lays out every text of a card's back (the art `trovecard_card_back`): the
// Tavi's name, the five one-line texts from their rows and the information
// text; the editor, the preview and the exported back show the same.
void showCardBackTexts(const std::shared_ptr<runtime::display::DisplayObject>& back, const data::TrovecardData& card,
                       const std::string& taviName);

}  // namespace customerGame::screens
