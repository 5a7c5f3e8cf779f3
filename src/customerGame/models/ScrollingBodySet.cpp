/*
 * Fills a strip with the choices for one body part and reports the one tapped. The bodyType text
 * steers it: it decides whether an item is read as a clothing key to draw or as a color number,
 * and it goes out with the tapped value in a CHANGE_CLOTHING event. Panels are pooled, so a tap is
 * traced from slot to item through panelIndexes.
 */
#include "customerGame/models/ScrollingBodySet.h"

#include <cstdint>
#include <utility>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/events/ChangeClothingEvent.h"
#include "customerGame/models/StripPanel.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Shape.h"
#include "wendmoor/api/utils/ClipUtility.h"
#include "wendmoor/api/utils/Tracer.h"

namespace customerGame::models {

namespace {

constexpr double kFit = 52;
constexpr double kCentre = 28;
constexpr double kBox = 57;

std::shared_ptr<runtime::display::DisplayObject> noneArt() {
    auto clip = wendmoor::api::utils::ClipUtility::getNewMovieClip("clothesthumb_none", false, false);
    clip->setX(kCentre);
    clip->setY(kCentre);
    return clip;
}

// The item's number is cut to its low 24 bits, so 0xFF112233 fills with 0x112233. It must be
// within the unsigned 32-bit range before the cast. The square starts at the corner and covers the
// whole box, unlike the thumbs, which are placed at kCentre.
std::shared_ptr<runtime::display::DisplayObject> swatch(double color) {
    auto square = std::make_shared<runtime::display::Shape>();
    square->graphics().beginFill(static_cast<std::uint32_t>(color) & 0xFFFFFF, 1);
    square->graphics().drawRect(0, 0, kBox, kBox);
    square->graphics().endFill();
    return square;
}

// The eye frame held in the gender field; an unreadable one means the rig's default.
int eyeFrameOf(const std::string& text) {
    try {
        // Leading digits are enough, so "12abc" gives 12, while "abc" throws and ends up as -1.
        return std::stoi(text);
    } catch (const std::exception&) {
        return -1;
    }
}

}  // namespace

ScrollingBodySet::ScrollingBodySet(core::GameModule* gameObj, std::shared_ptr<runtime::display::Container> container,
                                   std::shared_ptr<Items> items, std::string gender, std::string bodyType,
                                   double hairColor, double selectedIndex)
    : ScrollingSet(gameObj, std::move(container), std::move(items), selectedIndex),
      gender(std::move(gender)),
      bodyType(std::move(bodyType)),
      hairColor(hairColor) {}

void ScrollingBodySet::updatePanel(int slot) {
    StripPanel::update(*this, slot, [this](int i) -> StripPanel::Content {
        const auto& item = (*workingArray)[static_cast<std::size_t>(i)];
        const auto& clothing = *gameObj->clothingData;
        // The hair color is passed as the tint for each bitmap thumb below, eyes and freckles
        // included.
        const auto tint = static_cast<std::uint32_t>(hairColor);
        if (bodyType == "hair" || bodyType == "bangs" || bodyType == "facialhair") {
            return {clothing.generateClothingThumbBitmap(item.toText(), gender, kCentre, kCentre, kFit, kFit, tint)};
        }
        // For eye styles the gender field carries a frame number, so it can't be passed on as a
        // gender; a fixed "male" is used instead. A field of "3" asks for eye frame 3.
        if (bodyType == "eyeStyle") {
            return {clothing.generateClothingThumbBitmap(item.toText(), "male", kCentre, kCentre, kFit, kFit, tint,
                                                         true, eyeFrameOf(gender))};
        }
        if (bodyType == "hairColor" || bodyType == "skinTone" || bodyType == "eyeColor") {
            // Only eye colors reserve item 0 for the "none" picture; the first hair color or skin
            // tone is drawn as a swatch like the rest.
            if (bodyType == "eyeColor" && i == 0) return {noneArt()};
            return {swatch(item.toNumber())};
        }
        if (bodyType == "freckles") {
            // Item 0 stands for no freckles, so its text is never used as a clothing key here.
            if (i == 0) return {noneArt()};
            return {clothing.generateClothingThumbBitmap(item.toText(), gender, kCentre, kCentre, kFit, kFit, tint,
                                                         false, -1, true)};
        }
        // A bodyType not handled above gets empty content, so a new body part needs its own
        // branch.
        return {};
    });
}

void ScrollingBodySet::selectedThumb(int slot) {
    // The item's own text is sent, even for item 0 with its "none" picture, so listeners must
    // recognise that entry by its value and bodyType.
    const std::string value =
        (*workingArray)[static_cast<std::size_t>(panelIndexes[static_cast<std::size_t>(slot)])].toText();
    wendmoor::api::utils::Tracer::log("Clicked: " + value);
    events::ChangeClothingEvent event(events::ChangeClothingEvent::CHANGE_CLOTHING, value, bodyType, true);
    gameObj->apiHelper->dispatchEvent(event);
}

}  // namespace customerGame::models
