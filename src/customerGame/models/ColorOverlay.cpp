/*
 * Shows the colour buttons of a tinted clothing item and the sliding palette from which a new
 * colour is picked. showColorPanel reads the item's colours into currentColor1 to currentColor4; a
 * press on a button opens the palette for that channel, which marks its swatches from those
 * values. A press on a swatch sends SET_TINT_GROUP on the bus and closes the palette, and the
 * overlay itself changes no clothing record. updateScreen must be called repeatedly for the
 * palette to slide into view.
 */
#include "customerGame/models/ColorOverlay.h"

#include <cmath>
#include <utility>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/data/ClothingItem.h"
#include "customerGame/data/WorkerData.h"
#include "customerGame/events/AdDimensionEvent.h"
#include "customerGame/events/ColorEvent.h"
#include "customerGame/managers/SoundManager.h"
#include "customerGame/models/ContentRelease.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/events/PointerEvent.h"
#include "wendmoor/api/utils/ClipUtility.h"
#include "wendmoor/api/utils/Tracer.h"

using runtime::display::Clip;
using runtime::events::PointerEvent;
using wendmoor::api::utils::ClipUtility;
using wendmoor::api::utils::Tracer;

namespace customerGame::models {

namespace {

constexpr double kButtonPitch = 41;
constexpr int kRowLength = 7;
constexpr double kColumnPitch = 45;
constexpr double kRowPitch = 29;
// The panel's origin lies this far above the visible bottom, before the paddings are taken off.
constexpr double kPanelRise = 370;
constexpr double kThumbCentre = 30;
constexpr double kThumbFit = 52;
constexpr double kSnap = 1.1;

// Writes whole numbers without decimals, 12 as "12", and others as to_string does, 2.5 as
// "2.500000". The limit keeps the cast within the range of long long.
std::string valueText(double v) {
    if (v == std::floor(v) && std::abs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    return std::to_string(v);
}

}  // namespace

ColorOverlay::ColorOverlay(core::GameModule* gameObj, std::shared_ptr<runtime::display::Container> container,
                           data::WorkerData* workerData)
    : gameObj(gameObj), container(std::move(container)), workerData(workerData) {
    setupScreen();
}

ColorOverlay::~ColorOverlay() { destroy(); }

// Finds the button by its child name, "color1" to "color4". The result is null once the panel is
// gone or when the child is no Clip, so callers test it before use.
std::shared_ptr<Clip> ColorOverlay::button(int channel) const {
    if (!colorpanel) return nullptr;
    return std::dynamic_pointer_cast<Clip>(colorpanel->getChildByName("color" + std::to_string(channel)));
}

// Returns a reference so that showColorPanel can write through it. Numbers other than 1 to 3 land
// on the fourth colour, so pass only 1 to 4.
double& ColorOverlay::currentColor(int channel) {
    switch (channel) {
        case 1: return currentColor1;
        case 2: return currentColor2;
        case 3: return currentColor3;
        default: return currentColor4;
    }
}

void ColorOverlay::setupScreen() {
    clip = std::make_shared<runtime::display::Container>();
    if (container) container->addChild(clip);
    colorpanel = ClipUtility::getNewMovieClip("editor_colorpanel");
    placePanel();
    colorpanel->setVisible(false);
    if (auto thumb = colorpanel->getChildByName("thumb")) {
        if (auto* holder = thumb->asContainer()) {
            // The thumb is only a picture, so neither it nor its children take presses.
            holder->setMouseEnabled(false);
            holder->setMouseChildren(false);
        }
    }
    for (int k = 1; k <= 4; ++k) {
        if (auto b = button(k)) b->addEventListener(PointerEvent::POINTER_DOWN, this, &ColorOverlay::clickChooseColor);
    }
    clip->addChild(colorpanel);
    if (gameObj && gameObj->apiHelper) {
        gameObj->apiHelper->addEventListener(events::AdDimensionEvent::DIMENSIONS, this, &ColorOverlay::onAdDimensions);
    }
}

// The colour buttons against the visible bottom left corner, the palette's
// rows under the banner strip.
void ColorOverlay::placePanel() {
    topPadding = gameObj ? gameObj->adAreaHeight + gameObj->screenPaddingTop : 50;
    colorPaletteTargetY = gameObj ? gameObj->OFFSCREEN_TOP : 0;
    // An edge given through setLeftEdge wins over the game's own and holds for later layouts too.
    const double left = leftEdge ? *leftEdge : gameObj ? gameObj->OFFSCREEN_LEFT : 0;
    const double bottom = gameObj ? gameObj->OFFSCREEN_BOTTOM : 480;
    const double padBottom = gameObj ? gameObj->screenPaddingBottom : 0;
    colorpanel->setX(left + panelPadding);
    // With a bottom of 480 and no paddings the panel's origin is at 480 - 370 = 110.
    colorpanel->setY(bottom - kPanelRise - panelPadding - padBottom);
}

void ColorOverlay::setLeftEdge(double left) {
    leftEdge = left;
    if (!destroyed && colorpanel) placePanel();
}

void ColorOverlay::layoutOverlay() {
    if (destroyed || !colorpanel) return;
    placePanel();
    if (!paletteOpen()) return;
    // An open palette is laid out again for the new height, where it stands.
    const double x = colorPalette->x();
    // Opening the palette puts it back at its off-screen start, so the x read before is restored
    // afterwards; otherwise a new layout would make it slide in again.
    showColorPalette(colorPaletteColor, currentColorClothingSKU);
    if (colorPalette) colorPalette->setX(x);
}

void ColorOverlay::removeHint() {
    if (!hiliter) return;
    hiliter->gotoAndStop(1);
    ContentRelease::detach(hiliter);
    hiliter.reset();
}

// Sets up the buttons, the stored colours and the thumb for one SKU. Run it before a palette is
// opened, since the palette takes both its SKU and its marks from here.
void ColorOverlay::showColorPanel(const std::string& sku, bool pulse) {
    if (destroyed || !colorpanel || !gameObj || !gameObj->clothingData) return;
    auto& clothing = *gameObj->clothingData;
    colorpanel->setVisible(true);
    const auto item = clothing.getItemFromSKU(sku);
    currentColorClothingSKU = sku;
    for (int k = 1; k <= 4; ++k) {
        // Buttons go back to their home places first, because the shifts below are added to the
        // current y and would pile up from one call to the next.
        if (auto b = button(k)) b->setY(homeY(k));
    }
    if (!item || !item->isTinting()) {
        Tracer::error("Error with showing color panel for " + sku + ", hide it instead.");
        hideColorPanel();
        return;
    }
    const auto codes = clothing.getAllColorsFromSKU(sku);
    // A shown channel without a valid code counts as colour 0, while a channel without a button
    // gets -1 below.
    const auto colour = [&](std::size_t k) { return k < codes.size() && codes[k] >= 0 ? static_cast<double>(codes[k]) : 0.0; };
    // A forced channel takes its colour from the others, so it gets no button even though the item
    // tints it.
    const bool shown[] = {item->tintColor1, item->tintColor2 && !item->isForcingColor(2),
                          item->tintColor3 && !item->isForcingColor(3),
                          item->tintDecalColor && !item->isForcingColor(4)};
    for (int k = 1; k <= 4; ++k) {
        auto b = button(k);
        const bool on = shown[k - 1];
        if (b) b->setVisible(on);
        if (on) {
            currentColor(k) = colour(static_cast<std::size_t>(k - 1));
            if (b) b->setColorTransform(data::ClothingData::createColorTransform(currentColor(k)));
        } else {
            // The -1 keeps a hidden channel from marking a swatch as in use.
            currentColor(k) = -1;
        }
    }
    // The shown buttons take the lowest places, in channel order from the bottom up.
    for (int hidden = 1; hidden <= 3; ++hidden) {
        if (shown[hidden - 1]) continue;
        // A hidden channel moves the buttons after it down one place. With only 2 hidden, 3 and 4
        // move by 41; with 2 and 3 hidden, 4 moves by 82.
        for (int k = hidden + 1; k <= 4; ++k) {
            if (auto b = button(k)) b->setY(b->y() + kButtonPitch);
        }
    }

    // The last item's thumb is released before the pointer is reused, so pictures do not pile up
    // in the holder.
    if (currentColorThumb) ContentRelease::release(currentColorThumb);
    currentColorThumb.reset();
    const std::string gender = workerData ? workerData->gender : data::WorkerData::GENDER_MALE;
    const std::uint32_t hair = workerData ? workerData->hairColor : 0xFF0000;
    currentColorThumb =
        clothing.generateClothingThumbBitmap(sku, gender, kThumbCentre, kThumbCentre, kThumbFit, kThumbFit, hair);
    if (auto thumb = colorpanel->getChildByName("thumb")) {
        if (auto* holder = thumb->asContainer()) holder->addChild(currentColorThumb);
    }

    if (pulse) {
        // The old hint goes first, so repeated calls with pulse leave only one.
        removeHint();
        hiliter = ClipUtility::getNewMovieClip("palette_hilite_pulse", false, false);
        hiliter->setX(button(1) ? button(1)->x() : 0);
        // Button 1 is never shifted by the loop above, so its home is also its present place.
        hiliter->setY(homeY(1));
        colorpanel->addChild(hiliter);
    } else {
        removeHint();
    }
}

// Hides the buttons, the hint and the thumb but leaves an open palette as it is.
void ColorOverlay::hideColorPanel() {
    if (colorpanel) colorpanel->setVisible(false);
    removeHint();
    if (currentColorThumb) ContentRelease::release(currentColorThumb);
    currentColorThumb.reset();
}

// The palette clip is kept after closing for the next use, so the pointer alone does not tell; it
// must also have a parent and be visible.
bool ColorOverlay::paletteOpen() const { return colorPalette && colorPalette->parent() && colorPalette->visible(); }

void ColorOverlay::clickChooseColor(runtime::events::Event& event) {
    if (destroyed) return;
    int channel = 0;
    for (int k = 1; k <= 4; ++k) {
        if (event.currentTarget() == button(k).get()) channel = k;
    }
    if (channel == 0) return;
    Tracer::log("CLICK COLOR: " + std::to_string(channel));
    removeHint();
    if (gameObj && gameObj->soundManager) gameObj->soundManager->playButtonClick();
    // While the palette is open, a press on any of the buttons only closes it, even one for
    // another channel. Its swatches stay on the hidden clip until showColorPalette clears them at
    // the next opening.
    if (paletteOpen()) {
        colorPalette->setVisible(false);
        Tracer::log("HIDE PALETTE");
        return;
    }
    showColorPalette(channel, currentColorClothingSKU);
}

// The sheet fills the view from just below the banner strip to the menu and
// past both visible edges, so nothing of the screen beneath peeks out round
// it, whatever the banner's height and the screen's shape.
void ColorOverlay::fitPaletteSheet() {
    auto bg = colorPalette ? colorPalette->getChildByName("bg") : nullptr;
    if (!bg) return;
    constexpr double GAP = 2, BLEED = 30;
    bg->setScaleX(1);
    bg->setScaleY(1);
    // The bounds are in the sheet's own coordinates, so the placing below has to allow for the
    // art's offset and the new scale.
    const auto art = bg->getBounds(bg.get());
    const double top = topPadding + GAP;
    // The palette clip sits at OFFSCREEN_TOP, so heights inside it count from there. A view from 0
    // to 480 with a menu of 100 and no padding gives 480 - 100 - 2 = 378.
    const double bottom = gameObj->OFFSCREEN_BOTTOM - gameObj->OFFSCREEN_TOP - gameObj->standardHUDHeight -
                          gameObj->screenPaddingBottom - GAP;
    const double left = gameObj->OFFSCREEN_LEFT - BLEED, right = gameObj->OFFSCREEN_RIGHT + BLEED;
    // Empty art would divide by zero, and a view without room would give a zero or negative scale;
    // the sheet then stays at scale 1.
    if (art.width <= 0 || art.height <= 0 || bottom <= top) return;
    bg->setScaleX((right - left) / art.width);
    bg->setScaleY((bottom - top) / art.height);
    // The art's left edge must land on left, not the clip's origin: with an art.x of 5 and a scale
    // of 2 the clip goes 10 further left.
    bg->setX(left - art.x * bg->scaleX());
    bg->setY(top - art.y * bg->scaleY());
}

void ColorOverlay::showColorPalette(int channel, const std::string& sku) {
    if (destroyed || !gameObj || !gameObj->clothingData) return;
    // The swatches of the last opening are taken off first, so the new ones start from an empty
    // list.
    removeColorPalette();
    if (!colorPalette) colorPalette = ClipUtility::getNewMovieClip("shop_palette");
    fitPaletteSheet();
    colorPalette->setVisible(true);
    // The palette starts off screen, and updateScreen moves it in from there.
    colorPalette->setX(colorPaletteOffscreenX);
    colorPalette->setY(gameObj->OFFSCREEN_TOP);
    if (container) container->addChild(colorPalette);
    colorPaletteColor = channel;
    colorPaletteData = gameObj->clothingData->getMainPalette(sku, channel);

    const double own = currentColor(channel);
    const double worn[] = {currentColor1, currentColor2, currentColor3, currentColor4};
    const int n = static_cast<int>(colorPaletteData.size());
    // Rounds up to full rows of seven: 17 colours give 3 rows with 3 in the last, 14 give 2 rows
    // with 7 in the last.
    const int rows = (n + kRowLength - 1) / kRowLength;
    const int lastRow = n % kRowLength == 0 ? kRowLength : n % kRowLength;
    const double available = (gameObj->OFFSCREEN_BOTTOM - gameObj->OFFSCREEN_TOP) - topPadding -
                             gameObj->standardHUDHeight - gameObj->screenPaddingBottom;
    const double used = rows * kRowPitch - 6;
    // Half the spare height goes above the rows. Three rows use 3 * 29 - 6 = 81, so 200 available
    // gives a nudge of 59.
    const double nudge = std::floor((available - used) / 2);
    Tracer::log("Vertical Space Available: " + valueText(available) + ", Used: " + valueText(used) +
                ", Nudge: " + valueText(nudge));
    for (int i = 0; i < n; ++i) {
        const double color = colorPaletteData[static_cast<std::size_t>(i)];
        auto swatch = ClipUtility::getNewMovieClip("shop_colorswatchsmall");
        if (auto bg = swatch->getChildByName("bg")) {
            bg->setColorTransform(data::ClothingData::createColorTransform(color));
            if (auto* bgClip = bg->asClip()) bgClip->gotoAndStop(1);
        }
        bool other = false;
        // Channels at -1 are left out, so only colours the item really shows can mark a swatch.
        for (double w : worn) other = other || (w >= 0 && w == color);
        const struct {
            const char* name;
            bool on;
        } marks[] = {{"owned", own >= 0 && own == color}, {"othercolor", other}, {"unavailable", false}};
        for (const auto& mark : marks) {
            if (auto m = swatch->getChildByName(mark.name)) {
                m->setVisible(mark.on);
                if (auto* c = m->asContainer()) {
                    c->setMouseEnabled(false);
                    c->setMouseChildren(false);
                }
            }
        }
        const int row = i / kRowLength;
        const int column = i % kRowLength;
        const int inRow = row == rows - 1 ? lastRow : kRowLength;
        // A short last row is centred: with three swatches the first stands at 6 + 4 * 45 / 2 = 96
        // and the next at 141 and 186.
        swatch->setX(6 + (kRowLength - inRow) * kColumnPitch / 2 + column * kColumnPitch);
        swatch->setY(topPadding + row * kRowPitch + nudge);
        swatch->addEventListener(PointerEvent::POINTER_DOWN, this, &ColorOverlay::clickColorPaletteSwatch);
        colorPalette->addChild(swatch);
        // Swatches are stored in palette order, because clickColorPaletteSwatch uses the same
        // index for colorSwatches and colorPaletteData.
        colorSwatches.push_back(std::move(swatch));
    }
}

void ColorOverlay::clickColorPaletteSwatch(runtime::events::Event& event) {
    if (destroyed || !gameObj) return;
    if (gameObj->soundManager) gameObj->soundManager->playButtonClick();
    // The size stands for no match, so a press from something that is no current swatch fails the
    // range test below.
    std::size_t at = colorSwatches.size();
    for (std::size_t i = 0; i < colorSwatches.size(); ++i) {
        if (colorSwatches[i].get() == event.currentTarget()) at = i;
    }
    if (at >= colorPaletteData.size()) return;
    // Only the chosen channel's colour is sent; the other three values are -1.
    events::ColorEvent chosen(events::ColorEvent::SET_TINT_GROUP, currentColorClothingSKU, colorPaletteColor,
                              colorPaletteData[at], -1, -1, -1, true);
    gameObj->apiHelper->dispatchEvent(chosen);
    // A listener may call destroy during the dispatch, and that has already taken the palette
    // down.
    if (!destroyed) removeColorPalette();
}

// Empties and detaches the palette but keeps its clip, so the next opening need not make a new
// one.
void ColorOverlay::removeColorPalette() {
    if (!colorPalette) return;
    colorPalette->setVisible(false);
    for (int i = static_cast<int>(colorSwatches.size()) - 1; i >= 0; --i) {
        auto& swatch = colorSwatches[static_cast<std::size_t>(i)];
        // Each swatch has its own try, so one that fails to come off is logged and the rest are
        // still removed.
        try {
            swatch->removeEventListener(PointerEvent::POINTER_DOWN, this, &ColorOverlay::clickColorPaletteSwatch);
            colorPalette->removeChild(swatch.get());
        } catch (const std::exception& e) {
            Tracer::error(" ------ ERROR REMOVING A COLOR SWATCH: " + std::to_string(i) + " --- " + e.what() +
                          " Clip: " + (swatch ? swatch->name() : "null"));
            if (swatch) Tracer::error(" ---- >> Parent? :" + std::string(swatch->parent() ? swatch->parent()->name() : "null"));
        }
    }
    colorSwatches.clear();
    if (colorPalette->parent()) colorPalette->parent()->removeChild(colorPalette.get());
}

void ColorOverlay::updateScreen() {
    if (destroyed || !paletteOpen()) return;
    const double x = colorPalette->x();
    if (x == colorPaletteTargetX) return;
    const double next = x + (colorPaletteTargetX - x) / 2;
    // Each call halves the distance and the last bit is jumped: from 10 away it goes to 5, 2.5 and
    // 1.25, and then, as 0.625 is under 1.1, onto the target. Halving alone would creep towards it
    // in ever smaller steps.
    colorPalette->setX(std::abs(colorPaletteTargetX - next) < kSnap ? colorPaletteTargetX : next);
}

// Stores the new banner height in gameObj, which others share, but moves nothing here.
// layoutOverlay places the panel and an open palette by it.
void ColorOverlay::onAdDimensions(events::AdDimensionEvent& event) {
    if (destroyed || !gameObj) return;
    const double h = gameObj->adHeightInUnits(event);
    gameObj->adAreaHeight = h;
    gameObj->updateBannerPlaceholder(h);
    topPadding = h + gameObj->screenPaddingTop;
}

// Safe to call again, since the flag ends the second run at once. The order matters: button()
// finds its clips through colorpanel, so their listeners come off before that is dropped, and
// removeColorPalette needs the palette clip to unhook the swatches. gameObj is cleared last.
void ColorOverlay::destroy() {
    if (destroyed) return;
    destroyed = true;
    if (gameObj && gameObj->apiHelper) {
        gameObj->apiHelper->removeEventListener(events::AdDimensionEvent::DIMENSIONS, this,
                                                &ColorOverlay::onAdDimensions);
    }
    removeHint();
    for (int k = 1; k <= 4; ++k) {
        if (auto b = button(k)) b->removeEventListener(PointerEvent::POINTER_DOWN, this, &ColorOverlay::clickChooseColor);
    }
    ContentRelease::detach(colorpanel);
    colorpanel.reset();
    if (currentColorThumb) ContentRelease::release(currentColorThumb);
    currentColorThumb.reset();
    removeColorPalette();
    colorPalette.reset();
    colorSwatches.clear();
    ContentRelease::detach(clip);
    clip.reset();
    container.reset();
    workerData = nullptr;
    gameObj = nullptr;
}

}  // namespace customerGame::models
