/*
 * Builds small bubble pictures by taking a new bubble clip, choosing its frames, then scaling and
 * placing it inside the thumb square. Both thumb builders start from newBubble, which leaves the
 * tail in its first place or hidden; kindThumb then fits the whole bubble to the box, while
 * tailThumb moves the tail and uses a fixed scale. The two caption kinds are instead stretched to
 * a bar and set against an edge or corner. The background's frame is set before it is measured,
 * because its size can depend on the frame shown.
 */
#include "customerGame/models/BubbleThumbArt.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/Clip.h"
#include "wendmoor/api/utils/ClipUtility.h"

namespace customerGame::models {

using runtime::display::Clip;
using wendmoor::api::utils::ClipUtility;

namespace {

// The pictures keep 2.5 units clear of the 57-unit thumb's edge, as every
// strip picture does, so the box's rounded corners cut nothing off.
constexpr double kThumb = 57;
constexpr double kInset = 2.5;
constexpr double kBox = kThumb - 2 * kInset;
constexpr double kBarHeight = kBox * 0.3;
constexpr double kCornerWidth = kBox * 0.6;

Clip* child(Clip& clip, const char* name) { return dynamic_cast<Clip*>(clip.getChildByName(name).get()); }

std::shared_ptr<Clip> newBubble(int t, int backgroundFrame) {
    auto clip = ClipUtility::getNewMovieClip("bubble_clip", false, false);
    if (auto text = clip->getChildByName("bubble_txt")) text->setVisible(false);
    if (Clip* tail = child(*clip, "tail")) {
        // The tailed balloons show their own tail style, the shout the first;
        // the captions and the text-only kinds have none.
        if (t >= 1 && t <= 4) {
            tail->gotoAndStop(t);
        } else if (t == 7) {
            tail->gotoAndStop(1);
        }
        if ((t >= 1 && t <= 4) || t == 7) {
            // A shown tail rests where tail position 1 puts it, under the box.
            if (Clip* bg = child(*clip, "bg")) {
                bg->gotoAndStop(backgroundFrame);
                tail->setX(std::floor(bg->width() / 5));
                tail->setY(std::floor(bg->height() / 2));
            }
        } else {
            tail->stop();
            tail->setVisible(false);
        }
    }
    // Reaches the kinds the tail branch did not handle, and a clip without a tail; for the others
    // it sets the same frame again.
    if (Clip* bg = child(*clip, "bg")) bg->gotoAndStop(backgroundFrame);
    return clip;
}

// The background's size as shown in the thumb (its own size times the
// bubble's scale).
double shownBackgroundWidth(Clip& clip) {
    Clip* bg = child(clip, "bg");
    return bg ? bg->width() * std::abs(clip.scaleX()) : 0;
}
double shownBackgroundHeight(Clip& clip) {
    Clip* bg = child(clip, "bg");
    return bg ? bg->height() * std::abs(clip.scaleY()) : 0;
}

}  // namespace

int BubbleThumbArt::kindBackgroundFrame(int t) {
    switch (t) {
        case 5: return 2;
        case 6: return 3;
        case 7: return 4;
        case 8: return 6;
        case 9: return 7;
        default: return 1;
    }
}

int BubbleThumbArt::tailBackgroundFrame(int t) {
    switch (t) {
        case 5: return 2;
        case 6: return 3;
        case 7: return 4;
        case 8:
        case 9: return 5;
        default: return 1;
    }
}

std::shared_ptr<Clip> BubbleThumbArt::kindThumb(int t) {
    auto clip = newBubble(t, kindBackgroundFrame(t));
    const double larger = std::max(clip->width(), clip->height());
    if (larger > 0) {
        // One factor for both axes keeps the proportions: a bubble 260 by 130 gets 52 / 260 = 0.2
        // and shows as 52 by 26.
        clip->setScaleX(kBox / larger);
        clip->setScaleY(kBox / larger);
    }
    // The bubble with its tail stands in the middle of the thumb.
    const auto b = clip->matrix().transformRect(clip->localBounds());
    // A tail can make the bounds lopsided about the clip's origin, so the centre of the bounds is
    // what gets centred: if it lies at y 3.5, the clip goes to 28.5 - 3.5 = 25. The sum holds for
    // a clip that still stands at 0, 0.
    clip->setX(kThumb / 2 - (b.x + b.width / 2));
    clip->setY(kThumb / 2 - (b.y + b.height / 2));
    if (t == 5) {
        clip->setWidth(kBox);
        clip->setHeight(kBarHeight);
        clip->setX(kThumb / 2);
        // Read after the resize, as the shown height depends on the new scale; for art centred on
        // its origin this puts the top edge on the inset.
        clip->setY(kInset + shownBackgroundHeight(*clip) / 2);
    } else if (t == 6) {
        clip->setWidth(kCornerWidth);
        clip->setHeight(kBarHeight);
        clip->setX(kInset + shownBackgroundWidth(*clip) / 2);
        clip->setY(kInset + shownBackgroundHeight(*clip) / 2);
    }
    return clip;
}

std::shared_ptr<Clip> BubbleThumbArt::tailThumb(int t, int n) {
    auto clip = newBubble(t, tailBackgroundFrame(t));
    if (t == 5) {
        clip->setWidth(kBox);
        clip->setHeight(kBarHeight);
        clip->setX(kThumb / 2);
        const double half = shownBackgroundHeight(*clip) / 2;
        clip->setY(n == 2 ? kThumb - kInset - half : kInset + half);
        return clip;
    }
    if (t == 6) {
        clip->setWidth(kCornerWidth);
        clip->setHeight(kBarHeight);
        const double halfW = shownBackgroundWidth(*clip) / 2;
        const double halfH = shownBackgroundHeight(*clip) / 2;
        // 1 top-left, 2 top-right, 3 bottom-left, 4 bottom-right.
        const bool right = n == 2 || n == 4;
        const bool bottom = n == 3 || n == 4;
        clip->setX(right ? kThumb - kInset - halfW : kInset + halfW);
        clip->setY(bottom ? kThumb - kInset - halfH : kInset + halfH);
        return clip;
    }
    if (Clip* tail = child(*clip, "tail")) {
        if (n == 9 || t == 8 || t == 9) {
            tail->stop();
            tail->setVisible(false);
        } else {
            const bool even = n == 2 || n == 4 || n == 6 || n == 8;
            // Even places use a second set of tail frames, four further on: kind 3 shows frame 3
            // at place 1 and frame 7 at place 2. The shout keeps frame 5 throughout.
            tail->gotoAndStop(t == 7 ? 5 : (even ? t + 4 : t));
            Clip* bg = child(*clip, "bg");
            const double W = bg ? bg->width() : 0;
            const double H = bg ? bg->height() : 0;
            struct Place {
                double rotation;
                bool mirrored;
                double x;
                double y;
            };
            // In the bubble's own units, before the 0.2 scale below. The places run from below
            // right, round by the left and the top, to the right side; with W 200, places 1 and 3
            // stand at 40 and -40, and place 4 at -97.
            const Place places[] = {
                {0, false, std::floor(W / 5), std::floor(H / 2)},
                {0, false, 0, std::floor(H / 2)},
                {0, true, -std::floor(W / 5), std::floor(H / 2)},
                {90, false, -std::floor(W / 2) + 3, 0},
                {180, false, -std::floor(W / 5), -std::floor(H / 2)},
                {180, false, 0, -std::floor(H / 2)},
                {180, true, std::floor(W / 5), -std::floor(H / 2)},
                {-90, false, std::floor(W / 2) - 3, 0},
            };
            if (n >= 1 && n <= 8) {
                const Place& p = places[n - 1];
                tail->setScaleX(p.mirrored ? -1 : 1);
                tail->setRotation(p.rotation);
                tail->setX(p.x);
                tail->setY(p.y);
            }
        }
    }
    // A fixed scale, unlike the fit in kindThumb, keeps the box the same size and in the same spot
    // whichever side the tail is on.
    clip->setScaleX(0.2);
    clip->setScaleY(0.2);
    clip->setX(28);
    clip->setY(28);
    return clip;
}

}  // namespace customerGame::models
