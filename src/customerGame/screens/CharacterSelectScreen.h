#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "customerGame/models/ScrollDrag.h"
#include "runtime/geom/ColorTransform.h"
#include "customerGame/screens/FittedText.h"

namespace runtime::display {
class Clip;
class Container;
class DisplayObject;
}  // namespace runtime::display
namespace runtime::events {
class Event;
}
namespace customerGame::core {
class GameModule;
}
namespace customerGame::data {
class WorkerData;
}
namespace customerGame::events {
class AdDimensionEvent;
}
namespace customerGame::models {
class WorkerTavi;
class SceneBubble;
}  // namespace customerGame::models

namespace customerGame::screens {

// The carousel of saved Tavis: a horizontal strip of live, animated figures
// that the user drags and flings. The figure nearest the centre line is the
// centred Tavi: its name shows in the bottom bar, its outfit tints the
// backdrop and it reacts when it arrives. From here the user makes a new
// Tavi, edits the centred or a tapped one, opens the scenes or the centred
// Tavi's card, goes back to the title or opens the help. With no Tavi saved
// the drum mascot greets the user instead.
//
// At most three figures live at once however many Tavis are saved: slots
// that leave the screen are recycled to the other end of the strip, and a
// record is read only when its slot is made. Its figure follows on the
// screen's frames, one a frame, nearest the centre line first, so that
// opening the strip never holds up a frame. The screen never writes a
// record.
class CharacterSelectScreen : public std::enable_shared_from_this<CharacterSelectScreen> {
public:
    static constexpr double taviCenterX = 92;
    static constexpr double taviSpacingX = 158;
    static constexpr double taviWidth = 128;
    static constexpr double taviScale = 0.8;
    static constexpr double taviMinY = 50;
    static constexpr double taviMaxOffsetY = -260;
    static constexpr double hudHeight = 100;
    static constexpr double topFloatPadding = 10;
    static constexpr double maxFreeScrollSpeed = 50;
    static constexpr double scrollDecay = 0.95;
    static constexpr double scrollbarOffsetY = -7;
    // A release after less strip travel than this is a tap.
    static constexpr double tapTravel = 5;
    // A release at this speed or slower stops the strip instead of gliding.
    static constexpr double slowRelease = 3;
    static constexpr std::uint32_t emptyTint = 0xE6730C;
    static inline const std::string emptyName = "Create a new Tavi!";

    explicit CharacterSelectScreen(core::GameModule* gameObj, double selectWhichWorkerID = -1);
    ~CharacterSelectScreen();
    CharacterSelectScreen(const CharacterSelectScreen&) = delete;
    CharacterSelectScreen& operator=(const CharacterSelectScreen&) = delete;

    void setupScreen();
    void setupTavis(bool build = true);
    void loadTavi(int index, double x);
    // Builds the figure of the slot nearest the centre line that lacks one.
    void buildNextFigure();
    void clickScroller(runtime::events::Event& event);
    void dragScroller(runtime::events::Event& event);
    void releaseScroller(runtime::events::Event& event);
    void updateScrolling();
    void selectNearestTavi(double x, double y);
    void updateScreen(runtime::events::Event& event);
    void determineColor(const data::WorkerData& workerData);
    void updateColors();
    void clickNew(runtime::events::Event& event);
    void clickEdit(runtime::events::Event& event);
    void clickScenes(runtime::events::Event& event);
    void clickTrovecard(runtime::events::Event& event);
    void clickBack(runtime::events::Event& event);
    void clickHelp(runtime::events::Event& event);
    void closeScreen();
    void onAdDimensions(events::AdDimensionEvent& event);
    void destroy();

    // The backdrop colour that a Tavi's outfit gives (0xFFFFFF: no tint).
    static std::uint32_t tintColorFor(std::uint32_t dominantColor);
    // The record index the strip opens on, and the slots it makes for it.
    static int startIndex(const core::GameModule* gameObj, double selectWhichWorkerID);
    static std::vector<int> startSlots(int numTavis, int startIndex);
    // Steps that ready what a carousel opening on that Tavi will build, for
    // the cover's frames before it (GameTransition::whileClosing).
    static std::vector<std::function<void()>> preparation(core::GameModule* gameObj, double selectWhichWorkerID);

    core::GameModule* gameObj = nullptr;
    double selectWhichWorkerID = -1;
    std::shared_ptr<runtime::display::Clip> clip;

    // The slots, in the order they were made (not in strip order): the
    // record index each shows (-1: empty), its record, its figure (null
    // until built) and its container on the strip.
    std::vector<int> currentTaviIndexes;
    std::vector<std::unique_ptr<data::WorkerData>> currentTaviData;
    std::vector<std::shared_ptr<models::WorkerTavi>> currentTavis;
    std::vector<std::shared_ptr<runtime::display::Container>> currentTaviHolders;

    int numTavis = 0;
    double boundsLeft = 0;
    double boundsRight = 0;
    double taviTargetY = taviMinY;

    bool isScrolling = false;
    double clickX = 0;
    double lastScrollX = 0;
    double scrollSpeed = 0;
    int framesAtZero = 0;

    int centeredIndex = -1;
    double centeredWorkerID = -1;
    std::string centeredName;
    int clickedTaviIndex = -1;
    // "none", "new", "edit", "editclick", "scenes", "trovecard" or "back".
    std::string clickedWhichMode = "none";

    runtime::geom::ColorTransform targetColor;
    runtime::geom::ColorTransform currentColor;
    runtime::geom::ColorTransform currentScrollbarColor;

    std::shared_ptr<runtime::display::Container> scrollbar;
    std::shared_ptr<runtime::display::Clip> scrollbarLeft;
    std::shared_ptr<runtime::display::Clip> scrollbarRight;
    std::shared_ptr<runtime::display::Clip> scrollbarMiddle;
    double scrollbarWidth = 0;
    double scrollbarStartX = 0;
    double scrollbarRange = 0;

    std::shared_ptr<runtime::display::Clip> grumoClip;
    std::unique_ptr<models::SceneBubble> grumoBubble;

    bool didReloadBanner = false;
    double lastAdHeight = 50;

    // Draws r in [0, 1) for the arrival reaction; tests may replace it.
    std::function<double()> random;

private:
    std::shared_ptr<runtime::display::Clip> child(const char* name) const;
    std::shared_ptr<runtime::display::Clip> hudChild(const char* name) const;
    std::shared_ptr<runtime::display::Container> strip() const;
    void startMove(const std::string& mode);
    void listenForRelease(bool on);
    void followPointer(const runtime::events::PointerEvent& event);
    void setName(const std::string& name);
    void placeFloatingButtons(double adHeight);
    void layoutScreen();
    void placeScrollbar();
    void onScreenResized(runtime::events::Event& event);
    void removeSlot(std::size_t place);
    void recycleSlots();
    void disableButton(const char* name);

    // Per slot: the greeting owed to a Tavi centred before its figure stood,
    // and whether its figure could not be built (not tried again).
    struct FigureWait {
        std::string greeting;
        bool failed = false;
    };
    std::vector<FigureWait> figureWaits;
    // Frames without a figure build before the next one: one after each
    // build, and the screen's first frame, which makes the pictures of its
    // own art.
    static constexpr int FIGURE_SPACING = 1;
    int framesSinceFigure = 0;

    models::ScrollDrag drag{models::ScrollDrag::Axis::X};
    // The strip's x at the last recycling pass.
    double recycledAtX = 0;
    bool listeningForRelease = false;
    bool hasTavis = false;
    FittedText nameText;
};

}  // namespace customerGame::screens
