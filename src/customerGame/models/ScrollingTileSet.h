#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "customerGame/data/RecordValue.h"
#include "customerGame/models/ScrollDrag.h"

namespace runtime::display {
class Clip;
class Container;
class DisplayObject;
}  // namespace runtime::display
namespace runtime::events {
class Event;
class PointerEvent;
}  // namespace runtime::events
namespace customerGame::core {
class GameModule;
}

namespace customerGame::models {

class ScrollingTile;

// The vertical grid chooser: square tiles in rows, optionally under a title
// bar, dragged up and down with a release that coasts and slows, and a tap
// that the subclass turns into a bus event. Only as many tiles exist as fill
// the view plus one row; a tile that leaves one edge moves to the other with
// the item that belongs there. Subclasses fill in `updatePanel`,
// `selectedThumb` and `stoppedScrolling`, and may set the layout values in
// their constructor.
//
// Input and lifetime follow the strip chooser: only the grid area takes
// presses, the drag's moves and release are heard on the game module, speed
// is sampled per frame, and the choice's listener may destroy the grid (it
// stays valid until the release handler returns). Make one with create<T>().
class ScrollingTileSet : public std::enable_shared_from_this<ScrollingTileSet> {
public:
    using Items = std::vector<data::RecordValue>;

    template <class T, class... Args>
    static std::shared_ptr<T> create(Args&&... args) {
        auto grid = std::make_shared<T>(std::forward<Args>(args)...);
        grid->construct();
        return grid;
    }

    // Stores the arguments; `items` is the owner's own list, kept, not copied.
    ScrollingTileSet(core::GameModule* gameObj, std::shared_ptr<runtime::display::Container> container,
                     std::shared_ptr<Items> items, double startingIndex = 0, double viewHeight = 640,
                     bool useLabel = false, std::optional<std::string> labelText = std::nullopt);
    virtual ~ScrollingTileSet();
    ScrollingTileSet(const ScrollingTileSet&) = delete;
    ScrollingTileSet& operator=(const ScrollingTileSet&) = delete;

    // The second phase: runs the set-up once.
    void construct();

    void adjustViewHeight(double h);
    // Follows a new visible left edge and width (a resized window): the
    // columns stay on the design frame, the title and the scroll bar span
    // the new width.
    void adjustViewWidth();
    virtual void setupScreen();
    virtual void clickScroller(runtime::events::Event& event);
    virtual void releaseScroller(runtime::events::Event& event);
    virtual void selectNearestThumb(double x, double y);
    virtual void selectedThumb(int poolIndex);
    virtual void updateScreen();
    virtual void updateScrolling(bool force = false);
    virtual void stoppedScrolling();
    virtual void updatePanel(int poolIndex);
    virtual void destroy();

    bool isDestroyed() const { return destroyed; }
    int itemCount() const;

    core::GameModule* gameObj = nullptr;
    std::shared_ptr<runtime::display::Container> clip;
    std::shared_ptr<runtime::display::Container> container;
    std::shared_ptr<runtime::display::Container> holder;
    double startingIndex = 0;
    double screenHeight = 0;
    std::vector<std::shared_ptr<ScrollingTile>> thumbs;
    std::vector<int> panelIndexes;
    struct Sorter {
        int poolIndex = 0;
        double x = 0;
        double y = 0;
    };
    std::vector<Sorter> sorters;
    double selectedPanelIndex = 0;
    bool useGrayPanels = false;
    bool useOrangePanels = false;
    int panelsPerRow = 3;
    int numPanels = 0;
    double panelStartX = 11;
    double panelStartY = 11;
    double panelSpacing = 102;
    double thumbSize = 93;
    bool isScrolling = false;
    double lastScrollY = 0;
    double scrollSpeed = 0;
    int framesAtZero = 0;
    double clickY = 0;
    double maxFreeScrollSpeed = 50;
    double scrollDecay = 0.95;
    double boundsTop = 0;
    double boundsBottom = 0;
    double viewHeight = 640;
    std::shared_ptr<runtime::display::Container> scrollbar;
    std::shared_ptr<runtime::display::Clip> scrollbarLeft;
    std::shared_ptr<runtime::display::Clip> scrollbarRight;
    std::shared_ptr<runtime::display::Clip> scrollbarMiddle;
    double scrollbarWidth = 0;
    double scrollbarStartY = 0;
    double scrollbarRange = 10;
    bool useLabel = false;
    std::optional<std::string> labelText;
    std::shared_ptr<runtime::display::Clip> labelClip;
    double labelOffset = 0;
    bool didMoveScroller = false;
    double clickThreshold = 5;
    bool shouldOffsetToSelected = true;
    std::shared_ptr<Items> workingArray;

protected:
    bool isSelectableItem(int index) const;
    void moveHolderWithPointer(runtime::events::PointerEvent& event);
    void placeScrollbar(bool log = false);
    double computeBoundsTop() const;

private:
    void dragScroller(runtime::events::Event& event);
    void recycle(bool force);
    // How many tiles fill the view's height, plus one row; and how many the
    // pool needs (no more than the list has, in whole rows).
    int panelsFittingView() const;
    int poolSizeForView() const;
    // Gives a pool that no longer covers the view (it has grown taller) the
    // tiles it lacks, laying the whole pool out again from its top row.
    void growPoolToView();
    // The release and the moves of a drag are heard on the game module.
    void listenForRelease(bool on);
    void drawArea();
    void buildScrollbar();

    double areaWidth = 0;
    bool constructed = false;
    bool destroyed = false;
    bool listeningForRelease = false;
    ScrollDrag drag{ScrollDrag::Axis::Y};
    // The holder's y at the last recycling pass.
    double recycledAtY = 0;
    // How far right of the area's left edge the design frame's left edge was
    // when the columns were last placed.
    double builtLeftInset = 0;
    std::shared_ptr<runtime::display::DisplayObject> labelDots;
};

}  // namespace customerGame::models
