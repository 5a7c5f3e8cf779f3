#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "customerGame/data/RecordValue.h"
#include "customerGame/models/ScrollDrag.h"

namespace runtime::display {
class Clip;
class Container;
}  // namespace runtime::display
namespace runtime::events {
class Event;
class PointerEvent;
}  // namespace runtime::events
namespace customerGame::core {
class GameModule;
}

namespace customerGame::models {

class ScrollingThumb;

// The horizontal strip chooser under a menu's tab rows: a row of square
// thumbs that the user drags, flings and taps. It is virtualised: at most
// seven thumbs exist, and a thumb that leaves one end jumps to the other and
// is redrawn with the item that belongs there. Concrete strips fill in the
// hooks (`updatePanel` draws a slot, `selectedThumb` reports a choice on the
// bus, the insets and the first item shown).
//
// Input: only the band takes presses; the release and the moves of a drag
// are heard on the game module, so a drag ends wherever the finger lifts.
// A tap is decided by how far the row moved and by the nearest thumb centre,
// never by hit tests. Speed is sampled once per frame in updateScreen.
//
// Construction is two-phase: make a strip with create<T>(...), which builds
// the object (a subclass stores what its hooks need in its constructor) and
// then runs the set-up that calls the hooks. A choice's listener may destroy
// the strip: the strip stays a valid object until the handler that sent the
// choice has returned, and touches none of its parts afterwards.
class ScrollingSet : public std::enable_shared_from_this<ScrollingSet> {
public:
    using Items = std::vector<data::RecordValue>;

    template <class T, class... Args>
    static std::shared_ptr<T> create(Args&&... args) {
        auto strip = std::make_shared<T>(std::forward<Args>(args)...);
        strip->construct();
        return strip;
    }

    // Stores the arguments; `items` is the owner's own list, kept, not copied.
    ScrollingSet(core::GameModule* gameObj, std::shared_ptr<runtime::display::Container> container,
                 std::shared_ptr<Items> items, double selectedIndex = 0);
    virtual ~ScrollingSet();
    ScrollingSet(const ScrollingSet&) = delete;
    ScrollingSet& operator=(const ScrollingSet&) = delete;

    // The second phase: the first item to show, then the set-up. Runs once.
    void construct();

    virtual void setupScreen();
    virtual double getOffsetX();
    virtual double getOffsetRightX();
    virtual double adjustStartingIndex(double index);
    virtual void clickScroller(runtime::events::Event& event);
    virtual void releaseScroller(runtime::events::Event& event);
    virtual void selectNearestThumb(double x, double y);
    virtual void selectedThumb(int slot);
    virtual void updateScreen();
    virtual void updateScrolling(bool force = false);
    virtual void updatePanel(int slot);
    virtual void destroy();

    // Follows a new visible width (a resized window): the band, the bounds,
    // the scroll bar and the slots in view are worked out again for it.
    void adjustViewWidth();

    // Whether destroy() has run.
    bool isDestroyed() const { return destroyed; }
    // The number of items (0 once the list is dropped).
    int itemCount() const;

    core::GameModule* gameObj = nullptr;
    std::shared_ptr<runtime::display::Container> clip;
    std::shared_ptr<runtime::display::Container> container;
    std::shared_ptr<runtime::display::Container> holder;
    double startingIndex = 0;
    double screenWidth = 0;
    std::vector<std::shared_ptr<ScrollingThumb>> thumbs;
    std::vector<int> panelIndexes;
    struct Sorter {
        int slot = 0;
        double x = 0;
    };
    std::vector<Sorter> sorters;
    double selectedPanelIndex = -1;
    int numPanels = 7;
    double panelStartX = 10;
    double panelStartY = 10;
    double panelSpacing = 67;
    double thumbSize = 57;
    bool isScrolling = false;
    double lastScrollX = 0;
    double scrollSpeed = 0;
    int framesAtZero = 0;
    double clickX = 0;
    double maxFreeScrollSpeed = 50;
    double scrollDecay = 0.95;
    double boundsLeft = 0;
    double boundsRight = 0;
    std::shared_ptr<runtime::display::Container> scrollbar;
    std::shared_ptr<runtime::display::Clip> scrollbarLeft;
    std::shared_ptr<runtime::display::Clip> scrollbarRight;
    std::shared_ptr<runtime::display::Clip> scrollbarMiddle;
    double scrollbarWidth = 0;
    double scrollbarStartX = 0;
    double scrollbarRange = 10;
    std::shared_ptr<Items> workingArray;

protected:
    // Whether the item at `index` exists and may be chosen (not "disabled").
    bool isSelectableItem(int index) const;
    void moveHolderWithPointer(runtime::events::PointerEvent& event);
    void placeScrollbar(bool log = false);

private:
    void dragScroller(runtime::events::Event& event);
    void recycle(bool force);
    void dealSlots(double direction, bool force);
    void buildScrollbar();
    void drawBand();
    // The release and the moves of a drag are heard on the game module.
    void listenForRelease(bool on);

    bool constructed = false;
    bool destroyed = false;
    bool listeningForRelease = false;
    ScrollDrag drag{ScrollDrag::Axis::X};
    // The holder's x at the last recycling pass.
    double recycledAtX = 0;
};

}  // namespace customerGame::models
