// Touch editing of the scene editor: picking a bubble or a figure on a press,
// and moving, scaling and turning it (or panning and zooming the background)
// with one or two fingers. Every position here is in scene units, the
// holder's own coordinates.

#include <algorithm>
#include <cmath>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/GameData.h"
#include "customerGame/data/SceneData.h"
#include "customerGame/models/ExternalClip.h"
#include "customerGame/models/SceneBubble.h"
#include "customerGame/models/SceneFigure.h"
#include "customerGame/models/SceneHUD.h"
#include "customerGame/models/TextPanel.h"
#include "customerGame/screens/SceneEditorScreen.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/events/PointerEvent.h"
#include "wendmoor/api/utils/NumberUtility.h"

using runtime::events::Event;
using runtime::events::PointerEvent;
using wendmoor::api::utils::NumberUtility;

namespace customerGame::screens {

namespace {

// Folds a finite angle into the range above -180 and up to 180. fmod keeps the sign of its
// argument, so its result lies strictly between -360 and 360 and one correction is enough: 200
// becomes -160, -190 becomes 170, and -180 itself becomes 180.
double normalised(double degrees) {
    double d = std::fmod(degrees, 360);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

// Displayed size of the background: art size times scale, also before the
// art has arrived (so the clamps do not pull an empty clip into the box).
double bgWidth(const models::ExternalClip& b, double artSize) {
    return b.isLoaded ? b.width() : artSize * std::abs(b.scaleX());
}
double bgHeight(const models::ExternalClip& b, double artSize) {
    return b.isLoaded ? b.height() : artSize * std::abs(b.scaleY());
}

}  // namespace

// Decides how fingers are told apart. When true, each finger is tracked under its own pointer ID;
// when false, clickScreen gives every press the ID -1, so a second press counts as already tracked
// and no two-finger gesture can begin.
bool SceneEditorScreen::followsTouchPoints() const { return gameObj && gameObj->isMultiTouch; }

// An index outside the record's list, such as the -1 of no selection, is not a caption. Without
// game data, types 5 and 6 count as captions. The gesture step asks here before it moves, scales
// or turns a bubble, because captions stay where they are.
bool SceneEditorScreen::isCaption(int index) const {
    if (index < 0 || index >= static_cast<int>(sceneData->bubbles.size())) return false;
    const double type = sceneData->bubbles[index].type;
    return gameObj->gameData ? gameObj->gameData->bubbleIsCaption(type) : (type == 5 || type == 6);
}

// The five lists run in parallel, one place per finger in order of landing, so they must be filled
// and emptied together.
void SceneEditorScreen::clearFingers() {
    touchPointIDs.clear();
    touchPointStartX.clear();
    touchPointStartY.clear();
    touchPointCurrentX.clear();
    touchPointCurrentY.clear();
}

// Called for every finger that lands; the flag lets only the first call add the listener, so that
// the single removal in stopMoveListening matches it.
void SceneEditorScreen::startMoveListening() {
    if (listeningToMoves) return;
    listeningToMoves = true;
    holder->addEventListener(PointerEvent::POINTER_MOVE, this, &SceneEditorScreen::movingOnScreen);
}

void SceneEditorScreen::stopMoveListening() {
    if (!listeningToMoves) return;
    listeningToMoves = false;
    holder->removeEventListener(PointerEvent::POINTER_MOVE, this, &SceneEditorScreen::movingOnScreen);
}

// ---------------------------------------------------------------------------
// press

void SceneEditorScreen::clickScreen(Event& event) {
    auto* pointer = dynamic_cast<PointerEvent*>(&event);
    if (!pointer || destroyed) return;
    // The selection calls below may end in this screen being destroyed. The shared pointer keeps
    // the object in memory until this method returns, so that the later test of destroyed still
    // reads a live member.
    auto keep = weak_from_this().lock();
    if (hud && hud->textPanel && hud->textPanel->isEditingText) return;
    if (!canClickScreen) return;

    const double id = followsTouchPoints() ? pointer->pointerId() : -1;
    // A press whose ID is already tracked is dropped, or one finger would fill two places and look
    // like a pinch.
    if (std::find(touchPointIDs.begin(), touchPointIDs.end(), id) != touchPointIDs.end()) return;
    const auto local = pointer->pointIn(*holder);

    // Only the first finger picks. A second one joins the gesture on whatever the first selected,
    // even if it lands on another item. Bubbles are tried before figures, and a press that hits
    // neither turns to moving the background.
    if (touchPointIDs.empty() && !isEditingClothing && currentSection() != "addperson") {
        if (!selectBubbleOnScreen(local.x, local.y, false)) {
            if (!selectTaviOnScreen(local.x, local.y, pointer->stageX(), pointer->stageY()) && hud) {
                hud->setSection("bg");
                hud->setSubSection("move_bg");
            }
        }
    }
    if (destroyed) return;

    touchPointIDs.push_back(id);
    touchPointStartX.push_back(local.x);
    touchPointStartY.push_back(local.y);
    touchPointCurrentX.push_back(local.x);
    touchPointCurrentY.push_back(local.y);
    startMoveListening();

    // The second finger turns a drag into a pinch, which measures from the record and the start
    // points, so both are brought up to now. If finger one dragged the background from x 0 to -60,
    // the record takes -60 and the finger's start becomes its present place; otherwise the
    // background would jump back. Carried items can wait for the release: a drag leaves their
    // scale alone, and their places are read from the clips.
    if (touchPointIDs.size() == 2) {
        touchPointStartX[0] = touchPointCurrentX[0];
        touchPointStartY[0] = touchPointCurrentY[0];
        commitDisplayState(false);
    }
}

// Bubbles may overlap, so all are tested and the hit with the highest child index, the one drawn
// on top, wins. A miss clears the selection and returns false, which lets clickScreen go on to the
// figures.
bool SceneEditorScreen::selectBubbleOnScreen(double x, double y, bool shouldUpdateHUD) {
    int hit = -1;
    int hitDepth = -1;
    for (int i = 0; i < static_cast<int>(bubbles.size()); ++i) {
        if (!bubbles[i]->doesIntersect(x, y)) continue;
        const int depth = bubbleHolder->getChildIndex(bubbles[i]->clip);
        if (depth > hitDepth) {
            hitDepth = depth;
            hit = i;
        }
    }
    if (hit == -1) {
        selectBubble(-1, shouldUpdateHUD);
        return false;
    }
    selectBubble(hit);
    // Raised to the last place in its holder, so the picked bubble is drawn over the other bubbles
    // and wins the next press on a shared spot.
    bubbleHolder->setChildIndex(bubbles[hit]->clip, bubbleHolder->numChildren() - 1);
    return true;
}

// Works like selectBubbleOnScreen, but tests figures against stage coordinates; the holder
// coordinates in the first two parameters are not used.
bool SceneEditorScreen::selectTaviOnScreen(double, double, double globalX, double globalY) {
    int hit = -1;
    int hitDepth = -1;
    for (int i = 0; i < static_cast<int>(tavis.size()); ++i) {
        if (!tavis[i]->doesIntersect(globalX, globalY)) continue;
        const int depth = holder->getChildIndex(tavis[i]->clip);
        if (depth > hitDepth) {
            hitDepth = depth;
            hit = i;
        }
    }
    if (hit == -1) {
        selectTavi(-1, true);
        return false;
    }
    selectTavi(hit);
    // The figure goes to the place just under the last one, which leaves the top of the holder to
    // another child.
    holder->setChildIndex(tavis[hit]->clip, holder->numChildren() - 2);
    return true;
}

// ---------------------------------------------------------------------------
// move and release

void SceneEditorScreen::movingOnScreen(Event& event) {
    // Only notes where the finger is now. The clips are moved by updateWhileClicking, so several
    // moves between two steps cost one update. Without touch points the single tracked finger is
    // at place 0; with them, a pointer that was never tracked is ignored.
    auto* pointer = dynamic_cast<PointerEvent*>(&event);
    if (!pointer || touchPointIDs.empty()) return;
    std::size_t finger = 0;
    if (followsTouchPoints()) {
        auto found = std::find(touchPointIDs.begin(), touchPointIDs.end(), double(pointer->pointerId()));
        if (found == touchPointIDs.end()) return;
        finger = static_cast<std::size_t>(found - touchPointIDs.begin());
    }
    const auto local = pointer->pointIn(*holder);
    touchPointCurrentX[finger] = local.x;
    touchPointCurrentY[finger] = local.y;
}

// Lifting any one tracked finger ends the gesture for all of them, so a finger still down after a
// pinch does nothing until it is pressed again. A null event, as sent by updateWhileClicking,
// takes the branch that clears everything.
void SceneEditorScreen::releaseScreen(Event* event) {
    if (destroyed) return;
    auto* pointer = dynamic_cast<PointerEvent*>(event);
    if (pointer && followsTouchPoints()) {
        const double id = pointer->pointerId();
        if (std::find(touchPointIDs.begin(), touchPointIDs.end(), id) != touchPointIDs.end()) {
            clearFingers();
            stopMoveListening();
        }
        // A finger that was never tracked (pressed on the menu, say) leaves
        // the gesture running, so the tracked fingers go on moving the item.
    } else {
        clearFingers();
        stopMoveListening();
    }
    commitDisplayState(true);
}

// ---------------------------------------------------------------------------
// committing what is shown into the record

void SceneEditorScreen::commitFigure(int index) {
    // The same index addresses the clip and its record entry, so both lists must keep the same
    // order. An index of -1 does nothing, and the scale is stored without its sign.
    if (index < 0 || index >= static_cast<int>(tavis.size())) return;
    auto& entry = sceneData->tavis[index];
    const auto& c = *tavis[index]->clip;
    entry.x = c.x();
    entry.y = c.y();
    entry.scale = std::abs(c.scaleX());
    entry.rotation = c.rotation();
}

void SceneEditorScreen::commitBubble(int index) {
    if (index < 0 || index >= static_cast<int>(bubbles.size())) return;
    auto& entry = sceneData->bubbles[index];
    const auto& c = *bubbles[index]->clip;
    entry.x = c.x();
    entry.y = c.y();
    entry.scale = std::abs(c.scaleX());
    entry.rotation = c.rotation();
}

// Writes to the record just what the current section can have changed. The record is the base from
// which the gesture step measures, so it must not be written on each step, or the same finger
// distance would be added again and again.
void SceneEditorScreen::commitDisplayState(bool includeCarried) {
    const std::string section = currentSection();
    if (section == "bg" && currentSubSection() == "move_bg") {
        if (backgroundClip) {
            sceneData->bgX = backgroundClip->x();
            sceneData->bgY = backgroundClip->y();
            sceneData->bgScale = backgroundClip->scaleX();
        }
        // While the items are locked to the background, moving it has moved them too, so a
        // finished gesture stores them along with it.
        if (includeCarried && shouldLockBG) {
            for (int i = 0; i < static_cast<int>(tavis.size()); ++i) commitFigure(i);
            for (int i = 0; i < static_cast<int>(bubbles.size()); ++i) commitBubble(i);
        }
    } else if (section == "moveperson") {
        commitFigure(selectedTaviIndex);
    } else if (section == "talk" && !isCaption(selectedBubbleIndex)) {
        commitBubble(selectedBubbleIndex);
    }
}

// ---------------------------------------------------------------------------
// the gesture step

std::vector<SceneEditorScreen::Carried> SceneEditorScreen::carriedOffsets() const {
    // Must run before the background moves in a step, since it keeps each item's distance from the
    // background's present corner. Figures come first, then bubbles, so bubble i is found at the
    // number of figures plus i. Captions get an entry as well, which keeps that sum right although
    // callers skip them.
    std::vector<Carried> offsets;
    const double bx = backgroundClip->x(), by = backgroundClip->y();
    for (const auto& figure : tavis) offsets.push_back({figure->clip->x() - bx, figure->clip->y() - by});
    for (const auto& bubble : bubbles) offsets.push_back({bubble->clip->x() - bx, bubble->clip->y() - by});
    return offsets;
}

// Keeps the art over the scene box: x may run from S - w to 0. With S 300 and w 400 that is -100
// to 0, so -150 becomes -100 and 20 becomes 0. Art narrower than the box ends up flush with the
// far edge and leaves a gap, which backgroundCovers then reports.
void SceneEditorScreen::coverClamp(bool horizontal, bool vertical) {
    auto& b = *backgroundClip;
    const double S = defaultSceneSize, H = defaultSceneSizeHeight;
    const double w = bgWidth(b, backgroundClipSize), h = bgHeight(b, backgroundClipSize);
    if (horizontal) {
        if (b.x() + w < S) b.setX(S - w);
        else if (b.x() > 0) b.setX(0);
    }
    if (vertical) {
        if (b.y() + h < H) b.setY(H - h);
        else if (b.y() > 0) b.setY(0);
    }
}

bool SceneEditorScreen::backgroundCovers() const {
    const auto& b = *backgroundClip;
    const double w = bgWidth(b, backgroundClipSize), h = bgHeight(b, backgroundClipSize);
    return !(b.x() + w < defaultSceneSize || b.x() > 0 || b.y() + h < defaultSceneSizeHeight || b.y() > 0);
}

// Used when a pinch has shrunk the art below the box. The shorter side of the art is matched to
// its side of the box and the other follows from the aspect: art of 1500 by 1000 with H 400
// becomes 600 by 400. Sizes are set before the position because the edge tests read the new width
// or height. Art without a known content size is left as it is.
void SceneEditorScreen::fitBackground() {
    auto& b = *backgroundClip;
    const double S = defaultSceneSize, H = defaultSceneSizeHeight;
    if (b.contentWidth <= 0 || b.contentHeight <= 0) return;
    const double aspect = b.contentWidth / b.contentHeight;
    if (aspect > 1) {
        b.setHeight(H);
        b.setWidth(H * aspect);
        b.setY(0);
        if (b.x() > 0) b.setX(0);
        else if (b.x() + b.width() < S) b.setX(S - b.width());
    } else if (aspect < 1) {
        b.setWidth(S);
        b.setHeight(S / aspect);
        b.setX(0);
        if (b.y() > 0) b.setY(0);
        else if (b.y() + b.height() < H) b.setY(H - b.height());
    } else {
        // Square art takes the longer side of the box, so it covers both directions.
        const double side = std::max(S, H);
        b.setWidth(side);
        b.setHeight(side);
        b.setX(0);
        b.setY(0);
    }
}

// Applies the current finger positions to the one thing being edited. Each step starts again from
// the record and the fingers' start points, not from the last step, so rounding does not build up
// and clamped movement is not lost. At least one finger must be tracked, because place 0 is read.
void SceneEditorScreen::updateWhileClicking() {
    // A third finger ends the gesture and stores what is shown.
    if (touchPointIDs.size() > 2) {
        releaseScreen(nullptr);
        return;
    }
    const std::string section = currentSection();
    const std::string sub = currentSubSection();
    const bool movingBackground = section == "bg" && sub == "move_bg" && backgroundClip;
    const bool movingFigure = section == "moveperson" && !isEditingClothing && selectedTaviIndex >= 0 &&
                              selectedTaviIndex < static_cast<int>(tavis.size());
    const bool movingBubble = section == "talk" && selectedBubbleIndex >= 0 &&
                              selectedBubbleIndex < static_cast<int>(bubbles.size()) &&
                              !isCaption(selectedBubbleIndex);
    const int figureCount = static_cast<int>(tavis.size());

    if (touchPointIDs.size() == 2) {
        const double d0x = touchPointStartX[0] - touchPointStartX[1];
        const double d0y = touchPointStartY[0] - touchPointStartY[1];
        const double d1x = touchPointCurrentX[0] - touchPointCurrentX[1];
        const double d1y = touchPointCurrentY[0] - touchPointCurrentY[1];
        const double startLength = std::hypot(d0x, d0y);
        // Fingers that landed on one point give neither a ratio nor a turn.
        const bool degenerate = startLength < MIN_FINGER_DISTANCE;
        // The pinch is the change of the line between the fingers: 100 units apart at the start
        // and 150 now give a ratio of 1.5, so a recorded scale of 0.8 is shown as 1.2, limits
        // permitting.
        const double ratio = degenerate ? 1 : std::hypot(d1x, d1y) / startLength;
        const double turn =
            degenerate ? 0
                       : NumberUtility::getAngularDistance(NumberUtility::radsToDegrees(std::atan2(d0y, d0x)),
                                                           NumberUtility::radsToDegrees(std::atan2(d1y, d1x)));
        if (movingBackground) {
            auto& b = *backgroundClip;
            std::vector<Carried> offsets;
            // The scale shown before this step, read before it is overwritten, since the offsets
            // taken next belong to it.
            const double prevScale = b.scaleX();
            if (shouldLockBG) offsets = carriedOffsets();
            const double scale = sceneData->bgScale * ratio;
            b.setScaleX(scale);
            b.setScaleY(scale);
            // Scales about the middle of the art, although the clip is placed by its corner. With
            // a size of 1000, bgX -100 and bgScale 1 the middle is at 400; at scale 1.2 the corner
            // goes to -100 + 500 - 600 = -200, and the middle is still at 400.
            const double half = backgroundClipSize / 2;
            b.setX(sceneData->bgX + sceneData->bgScale * half - scale * half);
            b.setY(sceneData->bgY + sceneData->bgScale * half - scale * half);
            coverClamp(true, true);
            if (!backgroundCovers()) fitBackground();
            if (shouldLockBG && prevScale != 0 && sceneData->bgScale != 0) {
                // Two factors, because the bases differ: recorded item scales belong to the
                // recorded background, while offsets were measured on the previous step. With
                // bgScale 1, prevScale 1.25 and 1.5 now, k is 1.5 and carry is 1.2, so an offset
                // of 50 becomes 60. The scale is read back from the clip because fitBackground may
                // have changed it.
                const double k = b.scaleX() / sceneData->bgScale;
                const double carry = b.scaleX() / prevScale;
                for (int i = 0; i < figureCount; ++i) {
                    auto& c = *tavis[i]->clip;
                    const double s = std::abs(sceneData->tavis[i].scale) * k;
                    c.setScaleX(s);
                    c.setScaleY(s);
                    c.setX(b.x() + offsets[i].dx * carry);
                    c.setY(b.y() + offsets[i].dy * carry);
                }
                for (int i = 0; i < static_cast<int>(bubbles.size()); ++i) {
                    if (isCaption(i)) continue;
                    auto& c = *bubbles[i]->clip;
                    const double s = std::abs(sceneData->bubbles[i].scale) * k;
                    c.setScaleX(s);
                    c.setScaleY(s);
                    c.setX(b.x() + offsets[figureCount + i].dx * carry);
                    c.setY(b.y() + offsets[figureCount + i].dy * carry);
                }
            }
        } else if (movingFigure) {
            const auto& entry = sceneData->tavis[selectedTaviIndex];
            auto& c = *tavis[selectedTaviIndex]->clip;
            // A pinch scales and turns a figure but leaves its position alone. The limits apply to
            // the result and not to the ratio, so closing the fingers again responds as soon as
            // the result is back in range.
            const double s = std::clamp(entry.scale * ratio, taviMinScale, taviMaxScale);
            c.setScaleX(s);
            c.setScaleY(s);
            c.setRotation(normalised(entry.rotation + turn));
        } else if (movingBubble) {
            const auto& entry = sceneData->bubbles[selectedBubbleIndex];
            auto& c = *bubbles[selectedBubbleIndex]->clip;
            const double s = std::clamp(entry.scale * ratio, bubbleMinScale, bubbleMaxScale);
            c.setScaleX(s);
            c.setScaleY(s);
            c.setRotation(normalised(entry.rotation + turn));
        }
        return;
    }

    const double dx = touchPointCurrentX[0] - touchPointStartX[0];
    const double dy = touchPointCurrentY[0] - touchPointStartY[0];
    if (movingBackground) {
        auto& b = *backgroundClip;
        std::vector<Carried> offsets;
        // Taken before the background moves. A drag changes no scale, so the offsets are added
        // back as they are, and items stop with the background when the clamp holds it.
        if (shouldLockBG) offsets = carriedOffsets();
        b.setX(sceneData->bgX + dx);
        coverClamp(true, false);
        b.setY(sceneData->bgY + dy);
        coverClamp(false, true);
        if (shouldLockBG) {
            for (int i = 0; i < figureCount; ++i) {
                tavis[i]->clip->setX(b.x() + offsets[i].dx);
                tavis[i]->clip->setY(b.y() + offsets[i].dy);
            }
            for (int i = 0; i < static_cast<int>(bubbles.size()); ++i) {
                if (isCaption(i)) continue;
                bubbles[i]->clip->setX(b.x() + offsets[figureCount + i].dx);
                bubbles[i]->clip->setY(b.y() + offsets[figureCount + i].dy);
            }
        }
    } else if (movingFigure) {
        const auto& entry = sceneData->tavis[selectedTaviIndex];
        double x = entry.x + dx, y = entry.y + dy;
        // Here the figure's own position point is held inside the scene box, so part of its art
        // may still reach over the edge. In other editors a figure can be dragged out freely.
        if (isTrovecardEditor) {
            x = std::clamp(x, 0.0, defaultSceneSize);
            y = std::clamp(y, 0.0, defaultSceneSizeHeight);
        }
        tavis[selectedTaviIndex]->clip->setX(x);
        tavis[selectedTaviIndex]->clip->setY(y);
    } else if (movingBubble) {
        const auto& entry = sceneData->bubbles[selectedBubbleIndex];
        bubbles[selectedBubbleIndex]->clip->setX(entry.x + dx);
        bubbles[selectedBubbleIndex]->clip->setY(entry.y + dy);
    }
}

}  // namespace customerGame::screens
