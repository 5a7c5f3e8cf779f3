/*
 * Switches the filter button between a plain face and a filtered one that carries an icon fitted
 * and centred inside it; the caller keeps the icon's pointer between calls.
 */
#include "customerGame/models/FilterButton.h"

#include <algorithm>
#include <exception>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "wendmoor/api/utils/ClipUtility.h"
#include "wendmoor/api/utils/Tracer.h"

namespace customerGame::models {

using wendmoor::api::utils::ClipUtility;
using wendmoor::api::utils::Tracer;

void FilterButton::show(runtime::display::Clip& button, std::shared_ptr<runtime::display::Clip>& icon,
                        const std::string& filterKey, bool filtered) {
    // The old icon goes first in both cases, or a change of filter would leave it lying beside the
    // new one.
    if (icon && icon->parent()) icon->parent()->removeChild(icon.get());
    icon.reset();
    if (!filtered) {
        button.gotoAndStop(1);
        return;
    }
    button.gotoAndStop(2);
    auto holder = button.getChildByName("holder");
    auto* box = holder ? holder->asContainer() : nullptr;
    try {
        icon = ClipUtility::getNewMovieClip("icon_filter_" + filterKey, false, false);
        icon->gotoAndStop(1);
        // The grid's icons are tile-sized: inside the 32-unit face they fit
        // 26 units, centred on the holder.
        constexpr double ICON_SIZE = 26;
        const auto b = icon->getBounds(icon.get());
        const double longer = std::max(b.width, b.height);
        const double scale = longer > ICON_SIZE ? ICON_SIZE / longer : 1;
        icon->setScaleX(scale);
        icon->setScaleY(scale);
        // Bounds of x 0 and width 52 give scale 0.5 and x -13, so the icon spans -13 to 13 about
        // the holder's origin; counting b.x in also centres art that isn't drawn from 0.
        icon->setX(-(b.x + b.width / 2) * scale);
        icon->setY(-(b.y + b.height / 2) * scale);
        if (box) box->addChild(icon);
    } catch (const std::exception& e) {
        Tracer::error(std::string("Error showing filter icon: ") + e.what());
        icon.reset();
    }
}

}  // namespace customerGame::models
