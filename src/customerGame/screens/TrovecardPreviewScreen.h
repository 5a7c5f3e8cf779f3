#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "customerGame/data/TrovecardData.h"

namespace runtime::display {
class Bitmap;
class Clip;
class Container;
class DisplayObject;
class PixelBuffer;
}  // namespace runtime::display
namespace runtime::events {
class Event;
class PointerEvent;
}  // namespace runtime::events
namespace runtime::render {
class PerspectiveView;
}
namespace customerGame::core {
class GameModule;
}
namespace customerGame::data {
class RecordObject;
}
namespace customerGame::events {
class AdDimensionEvent;
class SaveImageEvent;
}  // namespace customerGame::events

namespace customerGame::screens {

class TrovecardEditorScreen;

// One Tavi's card, turning in 3D: it spins in once its front has been drawn,
// follows horizontal drags on the shading layer, flips to the other side when
// dragged 100 units and settles on the side chosen. Edit opens the editor of
// the settled side, Photo and Share hand on a picture of that side, Back
// returns to the carousel centred on the Tavi.
//
// The two sides are shown through perspective views in `holder`; the front
// picture is drawn once from a card-front editor built for it and destroyed
// as soon as its background has loaded or failed to.
class TrovecardPreviewScreen : public std::enable_shared_from_this<TrovecardPreviewScreen> {
public:
    static constexpr double CARD_WIDTH = 730;
    static constexpr double CARD_HEIGHT = 1024;
    static constexpr double FLIP_DISTANCE = 100;
    static constexpr double DRAG_DEGREES_PER_UNIT = 0.7;

    TrovecardPreviewScreen(core::GameModule* gameObj, const data::RecordObject* taviData);
    ~TrovecardPreviewScreen();
    TrovecardPreviewScreen(const TrovecardPreviewScreen&) = delete;
    TrovecardPreviewScreen& operator=(const TrovecardPreviewScreen&) = delete;

    void setupScreen();
    void setupTrovecardData();
    void destroy();

    // --- per frame ------------------------------------------------------
    void updateScreen(runtime::events::Event* event = nullptr);
    void rotateCard();
    void updateCardWhileClicking();

    // --- input ------------------------------------------------------------
    void clickCard(runtime::events::PointerEvent& event);
    void releaseCard(runtime::events::PointerEvent& event);
    void clickEdit(runtime::events::Event& event);
    void clickPhoto(runtime::events::Event& event);
    void clickShare(runtime::events::Event& event);
    void clickBack(runtime::events::Event& event);
    void closeScreen();

    // --- bus --------------------------------------------------------------
    void onAdDimensions(events::AdDimensionEvent& event);
    void onSaveImageSuccess(events::SaveImageEvent& event);
    void onSaveImageError(events::SaveImageEvent& event);
    void onSaveImageDenied(events::SaveImageEvent& event);
    void showMessage(const std::string& text);

    // --- the card's pictures ------------------------------------------
    void createPreview(bool create = true);
    void onPreviewReady(runtime::events::Event& event);
    void sizePreview();
    void createShareablePhoto();
    void createShareableBackPhoto();
    // The bit strip: columns of `rows` cells from the bottom right, each cell
    // cellWidth by cellHeight pixels, black for a set bit on 0xCFCFCF.
    static std::shared_ptr<runtime::display::PixelBuffer> createBinaryCode(const std::string& bits,
                                                                           int cellWidth = 2, int cellHeight = 1,
                                                                           int maxColumns = 110, int rows = 45);

    // --- fields -------------------------------------------------------------
    core::GameModule* gameObj = nullptr;
    std::shared_ptr<runtime::display::Clip> clip;
    double workerID = -1;
    std::string clickedWhichMode = "none";
    std::optional<data::TrovecardData> trovecardData;
    double lastAdHeight = 50;
    double hudHeight = 109;
    std::string previewTitle;
    std::shared_ptr<runtime::display::Clip> previewClip, previewClipBack;
    std::shared_ptr<runtime::display::Clip> trovecardBadge;
    double pinBgSize = 157;
    std::shared_ptr<runtime::display::PixelBuffer> previewBMP, shareBMP, shareBackBMP;
    std::shared_ptr<runtime::display::Bitmap> previewBitmap;
    std::shared_ptr<TrovecardEditorScreen> previewEditor;
    bool previewIsLoaded = false;
    bool frontOnTop = false;
    double currentRotation = 450;
    double targetRotation = 0;
    bool isSpinningIn = true;
    bool isClickingCard = false;
    double clickX = 0;
    bool isShowingFront = true;
    int numTimesDenied = 0;
    // The two sides as they turn; the views are what `holder` holds.
    std::shared_ptr<runtime::render::PerspectiveView> frontView, backView;
    // Where the pointer is now, in stage coordinates, while a drag runs.
    double pointerStageX = 0, pointerStageY = 0;

private:
    void onPointerMove(runtime::events::Event& event);
    void onScreenResized(runtime::events::Event& event);
    void layoutBar();
    void subscribeButtons(bool add);
    void subscribeCard(bool add);
    void subscribeBus(bool add);
    std::shared_ptr<runtime::display::Container> holder() const;
    std::shared_ptr<runtime::display::DisplayObject> tinter() const;
    std::shared_ptr<runtime::display::Clip> hud() const;
    void leave(const std::string& mode, bool checkForAds);
    std::shared_ptr<runtime::display::PixelBuffer> pictureOfSettledSide();
    double pointerXInTinter() const;
    void flipTo(bool front);
    bool tickSubscribed = false;
    std::uint64_t tickId = 0;
    bool busSubscribed = false;
    bool cardSubscribed = false;
};

}  // namespace customerGame::screens
