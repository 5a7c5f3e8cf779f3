#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "customerGame/data/BookmarkedOutfit.h"
#include "customerGame/data/RecordObject.h"
#include "customerGame/data/WorkerData.h"

namespace runtime::display {
class Clip;
class Container;
}  // namespace runtime::display
namespace runtime::events {
class Event;
}
namespace customerGame::core {
class GameModule;
}
namespace customerGame::events {
class AdDimensionEvent;
class BookmarkEvent;
class ChangeClothingEvent;
class ChangeNameEvent;
class ShowScrollerEvent;
}  // namespace customerGame::events
namespace customerGame::models {
class WorkerTavi;
class ScrollingTileSet;
}  // namespace customerGame::models

namespace customerGame::screens {

class CharacterEditorMenu;
class CharacterEditorColorPanel;

// The screen on which one Tavi is made or changed: the live figure in the
// upper part, a tabbed menu along the bottom (the body menu in body mode,
// the clothes menu in clothes mode), two floating mode buttons, back, and
// delete (a saved Tavi) or help (a new one).
//
// The screen owns the Tavi record and shares it with its menus and colour
// overlay; the body menu writes gender, face and body values into it
// itself, every other change comes as a bus event that the screen writes
// into the record before it has the figure redraw the part concerned.
// Save, a confirmed Back and a confirmed Delete all leave through the
// covering transition with the interstitial check, to the carousel.
//
// The menus, the overlay and the filter grid come from CharacterEditorParts.
class CharacterEditorScreen : public std::enable_shared_from_this<CharacterEditorScreen> {
public:
    static inline const std::string MODE_BODY = "body";
    static inline const std::string MODE_CLOTHES = "clothes";
    static inline const std::string TRAINED_KEY = "create";
    static inline const std::string NEW_TAVI_EXIT_TEXT = "Are you sure you want to exit? Your tavi won't be saved!";
    static inline const std::string SAVED_TAVI_EXIT_TEXT = "Are you sure you want to exit? Any changes will be lost!";
    static inline const std::string DELETE_TEXT = "Delete this Tavi?";

    static constexpr double figureX = 96;
    static constexpr double figureY = 66;
    static constexpr double figureScale = 0.8;
    static constexpr double hudHeight = 145;
    static constexpr double topFloatPadding = 10;
    static constexpr double bottomFloatPadding = 10;

    static constexpr std::array<const char*, 8> randomGuyHair = {
        "altback1", "altfront1", "short02", "messyback2", "messyfront1", "smoothleft", "smoothback2", "wavyleft"};
    static constexpr std::array<const char*, 11> randomGirlHair = {"ponytailM", "straightM", "waveM",    "waveL",
                                                                   "flipM",     "curlM",     "swirlL",   "pigtailsS",
                                                                   "pigtailsL", "flock",     "curlback"};
    static constexpr std::array<const char*, 14> randomGirlBangs = {"arc",   "beach",  "blunt", "breeze", "cheer",
                                                                    "drape", "fringe", "hotrod", "pixie", "shy",
                                                                    "split", "sweep",  "marzelle", "clip"};
    static constexpr std::array<int, 14> randomHairColors = {4, 7, 10, 11, 12, 13, 14, 15, 18, 19, 20, 21, 22, 23};

    // data: a saved Tavi's object form, or none for a new Tavi.
    explicit CharacterEditorScreen(core::GameModule* gameObj, const data::RecordObject* data = nullptr);
    ~CharacterEditorScreen();
    CharacterEditorScreen(const CharacterEditorScreen&) = delete;
    CharacterEditorScreen& operator=(const CharacterEditorScreen&) = delete;

    void setupScreen(const data::RecordObject* data);
    void setMode(const std::string& mode);
    void updateScreen(runtime::events::Event& event);

    // The record changes of a clothing or body change, without the figure
    // and menu steps (the whole change is onChangeClothes).
    static void writeChange(data::WorkerData& worker, const std::string& clothingType,
                            const std::optional<std::string>& sku);
    // The record's field for an item slot ("hair", "bangs", "facialhair" and
    // the nine garment slots), or null for another name.
    static std::string* itemSlot(data::WorkerData& worker, const std::string& type);

    void onAdDimensions(events::AdDimensionEvent& event);
    // After a resize: every control against the visible edges, the menus,
    // the colour overlay and the filter grid are laid out again.
    void onScreenResized(runtime::events::Event& event);
    void onUpdateFace(runtime::events::Event& event);
    void onChangeClothes(events::ChangeClothingEvent& event);
    void onChangedColor(runtime::events::Event& event);
    void onChangeClothesSection(events::ChangeClothingEvent& event);
    void onChangeGender(runtime::events::Event& event);
    void onChangeName(events::ChangeNameEvent& event);
    void onSaveBookmark(events::BookmarkEvent& event);
    void onLoadBookmark(events::BookmarkEvent& event);
    void onCancelBookmark(events::BookmarkEvent& event);
    void onConfirmBookmark(events::BookmarkEvent& event);
    void onTrashBookmark(events::BookmarkEvent& event);
    void onShowScroller(events::ShowScrollerEvent& event);
    void onRemoveScroller(events::ShowScrollerEvent& event);
    void onChooseScroller(events::ShowScrollerEvent& event);
    void onClickedFinish(runtime::events::Event& event);
    void onShowingFinishPanel(runtime::events::Event& event);

    void clickBody(runtime::events::Event& event);
    void clickClothes(runtime::events::Event& event);
    void clickBack(runtime::events::Event& event);
    void clickTrash(runtime::events::Event& event);
    void clickVideo(runtime::events::Event& event);
    void clickConfirmBack();
    void clickConfirmTrash();
    void clickCancelTrash();
    void showInitialTraining();
    void showColorPanel(const std::string& sku, bool fromSection = false);
    void setOutfit(const data::BookmarkedOutfit& outfit);
    void restoreLastOutfit();
    void transitionReady();
    void closeEditorScreen();
    void destroy();

    core::GameModule* gameObj = nullptr;
    std::shared_ptr<runtime::display::Clip> clip;
    // Shared with the menus and the overlay by pointer; it lives as long as
    // the screen object.
    data::WorkerData workerData;
    std::shared_ptr<models::WorkerTavi> worker;
    std::shared_ptr<CharacterEditorMenu> bodyHUD;
    std::shared_ptr<CharacterEditorMenu> clothesHUD;
    std::shared_ptr<CharacterEditorColorPanel> colorOverlay;
    std::shared_ptr<models::ScrollingTileSet> scrollingTiles;
    bool scrollingTilesIsFilter = false;
    std::string whichMode = MODE_BODY;
    bool isEditing = false;
    bool didChangeClothing = false;
    bool didChangeColor = false;
    std::optional<data::BookmarkedOutfit> lastOutfit;
    double usingAdHeight = 50;
    double bodyButtonTargetX = 0, clothesButtonTargetX = 0;
    double bodyButtonOffscreenX = 0, clothesButtonOffscreenX = 0;
    std::shared_ptr<runtime::display::Container> colorOverlayHolder;
    std::shared_ptr<runtime::display::Container> menuHolder;

    // Draws r in [0, 1) for the random hair on a gender change; tests may
    // replace it.
    std::function<double()> random;

private:
    void placeControls();
    double gridViewHeight() const;
    std::shared_ptr<runtime::display::Clip> child(const char* name) const;
    void subscribe(bool on);
    void leave();
    void react(const char* label);
    void redoClothing(const std::string& type);
    void stopInput();
    void resumeInput();
    std::shared_ptr<CharacterEditorMenu> currentMenu() const;
    void rerunSection(const std::shared_ptr<CharacterEditorMenu>& menu, bool fromEvent = false);
    template <typename List>
    typename List::value_type pick(const List& list);
    // A random "prefix + entry" key of the list among those the catalogue
    // has; `current` when it has none of them.
    std::string pickWorn(const std::string& prefix, const char* const* first, std::size_t count,
                         const std::string& current);
};

}  // namespace customerGame::screens
