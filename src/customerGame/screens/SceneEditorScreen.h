#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace runtime::display {
class Container;
class PixelBuffer;
}
namespace runtime::events {
class Event;
class PointerEvent;
}  // namespace runtime::events
namespace customerGame::core {
class GameModule;
}
namespace customerGame::data {
class BookmarkedOutfit;
class RecordObject;
class SceneBubbleData;
class SceneData;
class SceneTaviData;
}  // namespace customerGame::data
namespace customerGame::events {
class AdDimensionEvent;
class BookmarkEvent;
class ChangeClothingEvent;
}  // namespace customerGame::events
namespace customerGame::models {
class ClothesHUD;
class ColorOverlay;
class ExternalClip;
class SceneBubble;
class SceneFigure;
class SceneHUD;
class ScrollingTileSet;
}  // namespace customerGame::models

namespace customerGame::screens {

// The screen on which one scene is composed: a box of 286 by 286 scene units
// showing a background, placed figures and speech bubbles, edited by touch
// and through the scene menu.
//
// Display layers, bottom up, in `clip`: the holder (the scene, scaled from
// scene units to design units; background at index 0, figures, then the
// bubble layer last), the overlay with the bars that hide everything outside
// the box, the colour-overlay holder, the grid-chooser holder and the menu.
//
// `tavis` and `bubbles` run parallel to the record's `tavis` and `bubbles`
// lists: one index addresses a view and its entry.
//
// Make it with std::make_shared (its handlers keep it alive while they run,
// so a handler may have the game module remove the screen).
class SceneEditorScreen : public std::enable_shared_from_this<SceneEditorScreen> {
public:
    using Container = runtime::display::Container;

    SceneEditorScreen(core::GameModule* gameObj, const data::RecordObject* sceneObject = nullptr);
    virtual ~SceneEditorScreen();
    SceneEditorScreen(const SceneEditorScreen&) = delete;
    SceneEditorScreen& operator=(const SceneEditorScreen&) = delete;

    // --- set-up and the operations a card-front editor overrides --------
    void setupScreen(const data::RecordObject* sceneObject);
    virtual void setSceneSize();
    virtual void setupOverlay(bool adding = true);
    virtual void updateOverlay();
    double toolsLeftEdge() const;
    virtual void closeEditorScreen();
    virtual void destroy();

    // --- background, rebuilding, layout ----------------------------------
    void setBackground(const std::string& tag, bool shouldSetNewValues = false, double setX = 0, double setY = 0,
                       double setScale = 1, bool shouldScaleToFit = false);
    void setBackgroundLoaded();
    // The background's failure callback: the box stays without a background.
    virtual void setBackgroundFailed();
    void buildExistingModels();
    // The pose a saved figure is shown in: its own when the catalogue has it
    // (for a robot, among the robot's poses), else the default pose.
    int storedPose(const data::SceneTaviData& entry) const;
    // A saved bubble's kind and font, or the first kind and the default font
    // for those the catalogue lacks.
    double storedBubbleType(const data::SceneBubbleData& entry) const;
    std::string storedFont(const data::SceneBubbleData& entry) const;
    void onAdDimensions(runtime::events::Event& event);
    void onScreenResized(runtime::events::Event& event);

    // --- prompts, new bubble, leaving -----------------------------------
    void onClickedBack(runtime::events::Event& event);
    void onClickedRemoveTavi(runtime::events::Event& event);
    void onClickedAddBubble(runtime::events::Event& event);
    void onClickedRemoveBubble(runtime::events::Event& event);
    void clickConfirmBack();
    void transitionReady();
    // The screen it was leaving for did not open (the game module told the
    // user): the editor stays, open to input again.
    void stayAfterFailedLeave();
    void trashTavi();
    void trashBubble();
    void showInitialTraining();

    // --- choices ---------------------------------------------------------
    void onShowScroller(runtime::events::Event& event);
    void onRemoveScroller(runtime::events::Event& event);
    void onChooseScroller(runtime::events::Event& event);
    void addTavi(int storeIndex);
    void addCustomer(const std::string& rosterId);
    void onUpdateEmote(runtime::events::Event& event);
    void onChangePose(runtime::events::Event& event);
    void onChangeProp(runtime::events::Event& event);
    void checkForSittingProp(const std::optional<std::string>& oldProp, const std::optional<std::string>& newProp);
    void onChangeCustomerStyle(runtime::events::Event& event);
    void sitTavi();
    void flipTavi();
    void onChangeBubbleStyle(runtime::events::Event& event);
    void onChangeBubblePosition(runtime::events::Event& event);
    void onChangeBubbleFont(runtime::events::Event& event);
    void onChangeBubbleText(runtime::events::Event& event);
    void onSelectTavi(runtime::events::Event& event);
    void onSelectBubble(runtime::events::Event& event);
    void removeTavi(double workerID = -1, const std::optional<std::string>& customerType = std::nullopt);
    void removeBubbleAt(int index);
    void removeScrollingTiles();

    // --- click gate -------------------------------------------------------
    void preventClickingScreen();
    void allowClickingScreen();
    void onOpenedTextInput(runtime::events::Event& event);

    // --- finishing --------------------------------------------------------
    // A card-front editor replaces both.
    virtual void onChangeName(runtime::events::Event& event);
    virtual void onClickedFinish(runtime::events::Event& event);
    // Fixes the depths, draws the picture and its thumbnail and hands the
    // record and both pictures to the scene store (the save of finishing);
    // false when nothing could be kept.
    bool writeScene();
    // Writes the figures' (1..n) and bubbles' (0..m-1) on-screen order, back
    // to front, into the record.
    void setSpriteDepths();
    // An opaque white size-by-size picture of the scene box alone.
    std::shared_ptr<runtime::display::PixelBuffer> getSceneImage(int size);

    // --- outfit editing of an own Tavi -------------------------------------
    // Every change goes into the figure's copy of the record; the entry's
    // snapshot is rewritten when editing ends, the Tavi store never.
    void startEditingClothing(runtime::events::Event& event);
    void stopEditingClothing();
    void cancelEditingClothing();
    void checkForUpdatedClothing(int index);
    void restoreLastOutfit();
    void setOutfit(const data::BookmarkedOutfit& outfit);
    void setColorsFromOutfit(const std::string& sku);
    void showColorPanel(const std::string& sku);
    void hideColorPanel();
    void onChangeClothes(events::ChangeClothingEvent& event);
    void onChangeClothesSection(events::ChangeClothingEvent& event);
    void onSaveBookmark(events::BookmarkEvent& event);
    void onLoadBookmark(events::BookmarkEvent& event);
    void onLoadNewestOutfit(events::BookmarkEvent& event);
    void onCancelBookmark(events::BookmarkEvent& event);
    void onConfirmBookmark(events::BookmarkEvent& event);

    // --- selection --------------------------------------------------------
    void selectTavi(int index, bool shouldUpdateHUD = true);
    void selectBubble(int index, bool shouldUpdateHUD = true);
    void hideTaviSelector();

    // --- touch editing ----------------------------------------------------
    void clickScreen(runtime::events::Event& event);
    void movingOnScreen(runtime::events::Event& event);
    void releaseScreen(runtime::events::Event* event = nullptr);
    void releaseScreenOn(runtime::events::Event& event) { releaseScreen(&event); }
    void updateWhileClicking();
    bool selectBubbleOnScreen(double x, double y, bool shouldUpdateHUD = true);
    bool selectTaviOnScreen(double x, double y, double globalX = -1, double globalY = -1);

    // --- per frame --------------------------------------------------------
    void updateScreen(runtime::events::Event* event = nullptr);
    void onEnterFrame(runtime::events::Event& event) { updateScreen(&event); }

    // The section and sub-section of the menu that decide what a touch does.
    std::string currentSection() const;
    std::string currentSubSection() const;

    // --- fields -----------------------------------------------------------
    core::GameModule* gameObj = nullptr;
    std::shared_ptr<Container> clip;
    std::shared_ptr<data::SceneData> sceneData;
    std::shared_ptr<models::SceneHUD> hud;
    std::shared_ptr<models::ExternalClip> backgroundClip;
    double backgroundClipSize = 360;
    std::shared_ptr<Container> holder;
    std::shared_ptr<Container> overlay;
    std::shared_ptr<Container> bubbleHolder;
    std::shared_ptr<Container> colorOverlayHolder;
    std::shared_ptr<Container> menuHolder;

    double sceneBoundsLeft = 0;
    double sceneBoundsRight = 0;
    double sceneBoundsTop = 0;
    double sceneBoundsBottom = 0;
    double defaultSceneSize = 0;
    double defaultSceneSizeHeight = 0;
    double usingAdHeight = 50;
    double hudHeight = 145;

    double defaultPose = 539;
    double taviMinScale = 0.1;
    double taviMaxScale = 3;
    double bubbleMinScale = 0.1;
    double bubbleMaxScale = 2;
    std::string defaultFont = "Bramblyn Regular";

    std::vector<double> touchPointIDs;
    std::vector<double> touchPointStartX;
    std::vector<double> touchPointStartY;
    std::vector<double> touchPointCurrentX;
    std::vector<double> touchPointCurrentY;

    bool canClickScreen = true;
    std::uint64_t waitClickTimer = 0;
    std::shared_ptr<models::ScrollingTileSet> scrollingTiles;

    std::vector<std::shared_ptr<models::SceneFigure>> tavis;
    int selectedTaviIndex = -1;
    std::vector<std::shared_ptr<models::SceneBubble>> bubbles;
    int selectedBubbleIndex = -1;
    bool shouldLockBG = false;

    bool isEditingClothing = false;
    int editingTaviIndex = -1;
    std::shared_ptr<models::ClothesHUD> clothesHUD;
    std::shared_ptr<models::ColorOverlay> colorOverlay;
    // The record's object form when editing began (only its nine slots are used).
    std::shared_ptr<data::RecordObject> outfitBeforeEditing;
    // The undo point of an outfit loaded from the strip, until it is confirmed or cancelled.
    std::shared_ptr<data::BookmarkedOutfit> lastOutfit;

    bool isTrovecardEditor = false;

    // Below this starting distance (scene units) two fingers give no ratio
    // and no turn: they landed on one point.
    static constexpr double MIN_FINGER_DISTANCE = 1e-6;

protected:
    // For a subclass that sets its own fields before the set-up runs.
    explicit SceneEditorScreen(core::GameModule* gameObj, bool deferSetup);

private:
    struct Carried {
        double dx = 0, dy = 0;
    };
    void commitDisplayState(bool includeCarried);
    void commitFigure(int index);
    void commitBubble(int index);
    void coverClamp(bool horizontal, bool vertical);
    bool backgroundCovers() const;
    void fitBackground();
    bool isCaption(int bubbleIndex) const;
    void startMoveListening();
    void stopMoveListening();
    void clearFingers();
    std::vector<Carried> carriedOffsets() const;
    bool followsTouchPoints() const;
    bool hasSelectedTavi() const;
    bool hasSelectedBubble() const;
    double gridViewHeight() const;
    // The figure whose outfit is being edited, or null.
    models::SceneFigure* editingFigure() const;
    void subscribeOutfitEvents(bool on);
    // Rebuilds the figure's clothing groups after a whole outfit changed.
    void refreshEditedFigure();
    // Shows the entry's expression and sitting again and re-fits a prop that
    // hangs on the rebuilt clothing.
    void restoreFigureAfterClothing(models::SceneFigure& figure);
    void endOutfitEditing();

    // A callback that runs only while the editor has not been destroyed
    // (timers, loads and popups may outlive it).
    template <typename F>
    std::function<void()> guarded(F f) {
        return [alive = alive, f = std::move(f)] {
            if (*alive) f();
        };
    }

    bool destroyed = false;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    bool listeningToMoves = false;
};

}  // namespace customerGame::screens
