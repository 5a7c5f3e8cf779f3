// Foot props following the shoes when a figure sits down or stands up, and
// coming back into a Tavi's foot holders after its shoes were rebuilt.

#include <exception>

#include "customerGame/data/PropData.h"
#include "customerGame/models/SceneTavi.h"
#include "customerGame/models/SceneTaviModel.h"
#include "customerGame/models/WorkerTavi.h"
#include "wendmoor/api/utils/Tracer.h"

namespace customerGame::models {

using data::PropData;
using runtime::display::Clip;
using runtime::display::Container;
using runtime::display::DisplayObject;
using wendmoor::api::utils::Tracer;
using namespace scene_tavi;

namespace {

// Returns whether the clip had to be added (a shoe rebuild had taken it).
bool moveBehind(Container& holder, const std::shared_ptr<Clip>& c) {
    // Adding is kept for a clip held elsewhere; one already in this holder is only reordered, so
    // repeated calls never add it twice. Index 0 is drawn first, beneath the shoe parts.
    if (c->parent() == &holder) {
        holder.setChildIndex(c.get(), 0);
        return false;
    }
    holder.addChildAt(c, 0);
    return true;
}

// The last index is numChildren() - 1 because the clip is already counted: with three children it
// goes to index 2. A clip from elsewhere is appended, which also puts it on top.
bool moveOnTop(Container& holder, const std::shared_ptr<Clip>& c) {
    if (c->parent() == &holder) {
        holder.setChildIndex(c.get(), holder.numChildren() - 1);
        return false;
    }
    holder.addChild(c);
    return true;
}

// The placement is copied once, not linked, so it has to be copied again after each move of the
// source.
void copyTransform(Clip& c, const DisplayObject& from) {
    c.setMatrix(from.matrix());
    c.setRotation(from.rotation());
    c.setX(from.x());
    c.setY(from.y());
}

}  // namespace

// Nothing changes unless both foot holders and a prop type are present. Otherwise the prop type
// decides which clips are restacked, which shoe frame each one shows and whether it takes over a
// shoe's placement. Calling it again for the same pose leaves the same stacking.
void SceneTavi::updatePropForSitting() {
    Clip* frontFoot = holder("front_foot");
    Clip* backFoot = holder("back_foot");
    if (!frontFoot || !backFoot) return;
    const auto type = propType();
    if (!type) return;
    const int shoeF = static_cast<int>(lastFrontShoeFrame());
    const int shoeK = static_cast<int>(lastBackShoeFrame());
    // A customer's sitting moves only its two shoe parts, so the prop clips
    // follow them; a Tavi's moves every child of the foot holders.
    auto follow = [this](const std::shared_ptr<Clip>& c, bool front) {
        if (!customer || !c) return;
        const auto& shoe = front ? customer->frontShoeClip : customer->backShoeClip;
        if (shoe) copyTransform(*c, *shoe);
    };

    // Each ski is layered by its own shoe's frame: beneath the shoe on frame 1, above it on any
    // other. With front frame 1 and back frame 2, propClip3 goes to the bottom of the front holder
    // and propClip4 to the top of the back one.
    if (*type == PropData::TYPE_SKIS) {
        if (propClip3) {
            propClip3->gotoAndStop(shoeF);
            shoeF == 1 ? moveBehind(*frontFoot, propClip3) : moveOnTop(*frontFoot, propClip3);
            follow(propClip3, true);
        }
        if (propClip4) {
            propClip4->gotoAndStop(shoeK);
            shoeK == 1 ? moveBehind(*backFoot, propClip4) : moveOnTop(*backFoot, propClip4);
            follow(propClip4, false);
        }
    } else if (*type == PropData::TYPE_FEET) {
        if (!propClip) return;
        // One clip serves both feet here, so the back shoe's frame picks its holder: frame 1 puts
        // it under the back foot, anything else on top of the front foot.
        if (shoeK == 1) {
            if (moveBehind(*backFoot, propClip) && worker) Tracer::log(" -- REDO PROP -- CHANGE CONTAINER TO BACK");
            if (worker) {
                try {
                    // The prop has just been put at index 0, so index 1 is the part directly above
                    // it. Reading before the move could pick a different child. If the lookup
                    // throws, the prop keeps its old placement.
                    auto above = backFoot->getChildAt(1);
                    copyTransform(*propClip, *above);
                } catch (...) {
                    Tracer::error("ERROR aligning prop to back foot");
                }
            } else {
                follow(propClip, false);
            }
            propClip->gotoAndStop(shoeK);
        } else {
            if (moveOnTop(*frontFoot, propClip) && worker) Tracer::log(" -- REDO PROP -- CHANGE CONTAINER TO FRONT");
            if (worker) {
                try {
                    // The prop is now on top, so index 0 is the lowest shoe part, unless the prop
                    // is the holder's only child and is read itself.
                    auto lowest = frontFoot->getChildAt(0);
                    copyTransform(*propClip, *lowest);
                } catch (...) {
                    Tracer::error("ERROR aligning prop to front foot");
                }
            } else {
                follow(propClip, true);
            }
            // Frame 1 is used for the back foot position, so front shoe frames are shifted by one:
            // shoe frame 1 shows prop frame 2.
            propClip->gotoAndStop(shoeF + 1);
        }
    } else if (*type == PropData::TYPE_FRONTFOOT) {
        if (!propClip) return;
        // Only the frame and the layer change for this type; no placement is copied from the shoe.
        propClip->gotoAndStop(shoeF);
        moveOnTop(*frontFoot, propClip);
    } else if (*type == PropData::TYPE_BEHINDFEET) {
        if (!propClip) return;
        propClip->gotoAndStop(1);
        moveBehind(*backFoot, propClip);
        try {
            if (Clip* counter = namedChild(*propClip, "counterrotate")) {
                // Cancels the turn of both the prop and the foot holder: at 10 and 20 degrees the
                // child is set to -30, so it keeps its upright angle while the foot tilts.
                counter->setRotation(-propClip->rotation() - backFoot->rotation());
            }
        } catch (...) {
        }
    } else if (*type == PropData::TYPE_STILTS) {
        // Stilts wrap each shoe between two clips, propClip and propClip2 for the front, propClip3
        // and propClip4 for the back. Each is checked separately, so a missing one doesn't hold up
        // the others.
        if (propClip) {
            propClip->gotoAndStop(shoeF);
            moveBehind(*frontFoot, propClip);
            follow(propClip, true);
        }
        if (propClip2) {
            propClip2->gotoAndStop(shoeF);
            moveOnTop(*frontFoot, propClip2);
            follow(propClip2, true);
        }
        if (propClip3) {
            propClip3->gotoAndStop(shoeK);
            moveBehind(*backFoot, propClip3);
            follow(propClip3, false);
        }
        if (propClip4) {
            propClip4->gotoAndStop(shoeK);
            moveOnTop(*backFoot, propClip4);
            follow(propClip4, false);
        }
    }
}

}  // namespace customerGame::models
