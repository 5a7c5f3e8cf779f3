/*
 * Fills a scrolling grid with small standing figures, either Tavis or customers depending on
 * isCustomers, and reports a tapped one with its category. The scrolling, the tile pool and the
 * search for the tapped tile come from ScrollingTileSet, which calls back into updatePanel and
 * selectedThumb. updatePanel renders a figure to a picture and, for a customer, paints the name
 * strip into the same pixels, so a tile still holds one content object. selectedThumb maps the
 * pool index through panelIndexes to the item.
 */
#include "customerGame/models/ScrollingTaviTileSet.h"

#include <cmath>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/GameData.h"
#include "customerGame/events/ShowScrollerEvent.h"
#include "customerGame/managers/TaviManager.h"
#include "customerGame/models/ChooserItemText.h"
#include "customerGame/models/FigureThumb.h"
#include "customerGame/models/ThumbnailPicture.h"
#include "customerGame/models/TilePanel.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/display/TextField.h"
#include "runtime/geom/Matrix.h"
#include "wendmoor/api/utils/ClipUtility.h"
#include "wendmoor/api/utils/StringUtility.h"

namespace customerGame::models {

namespace {

// Side of the square picture in design units, before the upscale factor is applied.
constexpr double kPicture = 89;
constexpr double kFigureScale = 0.25;
// The figure fills the picture, less a margin, and below the name strip on
// a customer's tile.
constexpr double kMargin = 4;
constexpr double kNameStrip = 17;

}  // namespace

ScrollingTaviTileSet::ScrollingTaviTileSet(core::GameModule* gameObj,
                                           std::shared_ptr<runtime::display::Container> container,
                                           std::shared_ptr<Items> items, double startingIndex, double viewHeight,
                                           bool useLabel, std::optional<std::string> labelText, bool isCustomers)
    : ScrollingTileSet(gameObj, std::move(container), std::move(items), startingIndex, viewHeight, useLabel,
                       std::move(labelText)),
      isCustomers(isCustomers) {}

void ScrollingTaviTileSet::setupScreen() {
    // This must come before the base setup, which passes the flag to the tiles as it builds them.
    useGrayPanels = true;
    ScrollingTileSet::setupScreen();
}

void ScrollingTaviTileSet::updatePanel(int poolIndex) {
    TilePanel::update(*this, poolIndex, [this](int k) -> std::shared_ptr<runtime::display::DisplayObject> {
        // `k` is the item's position in workingArray, while poolIndex names the tile that shows
        // it.
        const auto& item = (*workingArray)[static_cast<std::size_t>(k)];
        std::unique_ptr<FigureThumb> figure;
        if (isCustomers) {
            figure = FigureThumb::customer(gameObj, item.toText(), 1, 26, 10, kFigureScale);
        } else {
            std::optional<data::RecordObject> record;
            const double position = item.toNumber();
            // The position is tested for being finite before the cast, because converting NaN or
            // infinity to int is undefined. Without a usable position the figure is made from an
            // empty record.
            if (gameObj && gameObj->taviManager && std::isfinite(position)) {
                record = gameObj->taviManager->getDataForIndex(static_cast<int>(position));
            }
            figure = FigureThumb::tavi(gameObj, record, 26, 10, kFigureScale);
        }
        const double u = gameObj ? gameObj->upscaleAmount : 1;
        // A customer's figure starts at 17 + 2 = 19 and gets 89 - 4 - 19 = 66 units of height. A
        // Tavi's starts at 4 and gets 81. Both are 81 wide.
        const double top = isCustomers ? kNameStrip + 2 : kMargin;
        auto picture = ThumbnailPicture::fitted(*figure->clip, u, kPicture,
                                                {kMargin, top, kPicture - 2 * kMargin, kPicture - kMargin - top});
        if (isCustomers) {
            const std::string id = item.toText();
            // The roster id stands in for the name when there is no game data to look it up in.
            const std::string name = gameObj && gameObj->gameData ? gameObj->gameData->getCustomerName(id) : id;
            auto title = wendmoor::api::utils::ClipUtility::getNewMovieClip("customer_thumb_title", false, false);
            // The cast gives null when the child is absent or is no text field; the strip is then
            // drawn with its text as it stands.
            if (auto* field = dynamic_cast<runtime::display::TextField*>(title->getChildByName("name_txt").get())) {
                wendmoor::api::utils::StringUtility::resizeTextToFit(*field, name);
            }
            // The strip is drawn after the figure, so it lies over it. The matrix scales it by
            // `u`, the same factor the picture was fitted with.
            picture->bitmapData()->draw(*title, runtime::geom::Matrix(u, 0, 0, u, 0, 0),
                                        runtime::geom::ColorTransform(), true);
        }
        picture->setX(2);
        picture->setY(2);
        return picture;
    });
}

void ScrollingTaviTileSet::selectedThumb(int poolIndex) {
    const int k = panelIndexes[static_cast<std::size_t>(poolIndex)];
    // -1 marks a tile that has not been given an item.
    if (k == -1) return;
    const std::string sku = ChooserItemText::of((*workingArray)[static_cast<std::size_t>(k)]);
    // The category tells the listener how to read the sku: as a customer or as a Tavi.
    events::ShowScrollerEvent event(events::ShowScrollerEvent::CLICKED_SCROLLER,
                                    std::string(isCustomers ? "customer" : "tavi"), sku, true);
    gameObj->apiHelper->dispatchEvent(event);
}

}  // namespace customerGame::models
