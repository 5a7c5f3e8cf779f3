#pragma once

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

}  // namespace customerGame::screens
