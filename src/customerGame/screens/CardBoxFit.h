#pragma once

#include <string>

namespace runtime::display {
class TextField;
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

}  // namespace customerGame::screens
