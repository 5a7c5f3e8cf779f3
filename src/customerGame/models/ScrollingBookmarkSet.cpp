/*
 * Draws and answers the thumbs of a strip whose list mixes fixed words with bookmark ids. Drawing
 * and tapping both start from the same item text: updatePanel turns it into an icon or a dressed
 * figure, and selectedThumb turns it into a BookmarkEvent sent through apiHelper. A new fixed word
 * has to be handled in both methods, or it is taken for a bookmark id. Figures come from
 * ClothingData by way of picture(), whose second argument says who wears the outfit.
 */
#include "customerGame/models/ScrollingBookmarkSet.h"

#include "customerGame/data/WorkerData.h"

#include <utility>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/events/BookmarkEvent.h"
#include "customerGame/events/IdentifierText.h"
#include "customerGame/managers/BookmarkManager.h"
#include "customerGame/managers/TaviManager.h"
#include "customerGame/models/StripPanel.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "wendmoor/api/utils/ClipUtility.h"
#include "wendmoor/api/utils/Tracer.h"

namespace customerGame::models {

namespace {

// Fit size and centre, used for both axes: 52 around 28 reaches from 2 to 54.
constexpr double kFit = 52;
constexpr double kCentre = 28;

std::shared_ptr<runtime::display::DisplayObject> icon(const std::string& name) {
    return wendmoor::api::utils::ClipUtility::getNewMovieClip(name, false, false);
}

}  // namespace

ScrollingBookmarkSet::ScrollingBookmarkSet(core::GameModule* gameObj,
                                           std::shared_ptr<runtime::display::Container> container,
                                           std::shared_ptr<Items> items, std::string gender, double selectedIndex,
                                           double workerID, double hairColor, const data::WorkerData* wearer)
    : ScrollingSet(gameObj, std::move(container), std::move(items), selectedIndex),
      gender(std::move(gender)),
      workerID(workerID),
      hairColor(hairColor),
      wearer(wearer) {}

// The cast is to a signed type, so the default hairColor of -1 arrives as -1 and not as a huge
// colour number.
std::shared_ptr<runtime::display::Bitmap> ScrollingBookmarkSet::picture(std::optional<data::RecordObject> outfit,
                                                                        const data::WorkerData* on) const {
    return gameObj->clothingData->generateBookmarkThumb(std::move(outfit), gender, kCentre, kCentre, kFit, kFit,
                                                        static_cast<std::int64_t>(hairColor), on);
}

void ScrollingBookmarkSet::updatePanel(int slot) {
    StripPanel::update(*this, slot, [this](int i) -> StripPanel::Content {
        const std::string item = (*workingArray)[static_cast<std::size_t>(i)].toText();
        if (item == "save") return {icon("icon_save_bookmark")};
        if (item == "disabled") return {icon("icon_save_bookmark_disabled")};
        if (item == "newest") {
            // Looked up on each draw, so a redrawn thumb follows what is stored under workerID by
            // then.
            auto record = gameObj->taviManager->getDataForID(workerID);
            // A Tavi deleted since the scene was made leaves an empty, never-highlighted box.
            if (!record) return {nullptr, std::nullopt, false};
            // The Tavi as saved, in the outfit saved with it.
            const data::WorkerData saved(*record);
            return {picture(std::nullopt, &saved)};
        }
        // Text that gives no number is looked up as id -1. A lookup that finds nothing leaves
        // `outfit` empty, and the thumb is still drawn.
        auto outfit = gameObj->bookmarkManager->getDataForID(
            static_cast<double>(events::IdentifierText::toNumber(item).value_or(-1)));
        // A broken bookmark keeps the mannequin in its white fallback outfit.
        const data::WorkerData* on = outfit ? wearer : nullptr;
        return {picture(std::move(outfit), on)};
    });
}

void ScrollingBookmarkSet::selectedThumb(int slot) {
    const std::string item =
        (*workingArray)[static_cast<std::size_t>(panelIndexes[static_cast<std::size_t>(slot)])].toText();
    wendmoor::api::utils::Tracer::log("Clicked: " + item);
    using events::BookmarkEvent;
    // Stays empty for "disabled", so a tap on that item is logged but dispatches nothing.
    std::optional<BookmarkEvent> event;
    if (item == "save") {
        event.emplace(BookmarkEvent::SAVE_BOOKMARK, std::nullopt, true);
    } else if (item == "newest") {
        event.emplace(BookmarkEvent::LOAD_NEWEST, events::IdentifierText::fromNumber(static_cast<std::int64_t>(workerID)), true);
    } else if (item != "disabled") {
        // Everything that is not a fixed word counts as a bookmark id and goes out as the list's
        // own text.
        event.emplace(BookmarkEvent::LOAD_BOOKMARK, item, true);
    }
    if (event) gameObj->apiHelper->dispatchEvent(*event);
}

}  // namespace customerGame::models
