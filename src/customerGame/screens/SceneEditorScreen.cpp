/*
 * Builds, lays out, saves and tears down the editor in which figures, bubbles and a background are
 * arranged into a scene. Set-up creates the display tree, reads or starts the scene record and
 * rebuilds the views from it; views and record entries sit in parallel lists, so one index
 * addresses both. Notices from the bus then change the two together. Saving takes depths from the
 * display order, draws the holder into an image and passes record and pictures to the store.
 * Teardown marks the screen destroyed before releasing anything, so handlers that test the flag
 * return at once.
 */
#include "customerGame/screens/SceneEditorScreen.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/GameData.h"
#include "customerGame/data/MissingContent.h"
#include "customerGame/data/RecordObject.h"
#include "customerGame/data/SceneData.h"
#include "customerGame/data/WorkerData.h"
#include "customerGame/events/AdDimensionEvent.h"
#include "customerGame/events/ChangeNameEvent.h"
#include "customerGame/managers/IdentifierClock.h"
#include "customerGame/managers/SceneManager.h"
#include "customerGame/managers/SoundManager.h"
#include "customerGame/managers/TaviManager.h"
#include "customerGame/models/ClothesHUD.h"
#include "customerGame/models/ColorOverlay.h"
#include "customerGame/models/Customer.h"
#include "customerGame/models/ExternalClip.h"
#include "customerGame/models/FinishPanel.h"
#include "customerGame/models/SceneBubble.h"
#include "customerGame/models/SceneFigure.h"
#include "customerGame/models/SceneHUD.h"
#include "customerGame/models/ScrollingTileSet.h"
#include "customerGame/models/TextPanel.h"
#include "customerGame/screens/ScreenSetUp.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/geom/Matrix.h"
#include "runtime/events/Event.h"
#include "runtime/events/PointerEvent.h"
#include "wendmoor/api/utils/NumberUtility.h"
#include "wendmoor/api/utils/Tracer.h"
#include "wendmoor/api/utils/ValueText.h"

using runtime::display::Container;
using runtime::events::Event;
using runtime::events::PointerEvent;
using wendmoor::api::utils::NumberUtility;
using wendmoor::api::utils::Tracer;
using wendmoor::api::utils::ValueText;

namespace customerGame::screens {

namespace {

// Falls back to 286 without game data, so the layout still has a side length to divide by.
double sceneSizeOf(const core::GameModule* game) { return game && game->gameData ? game->gameData->defaultSceneSize : 286; }

// Rotations are kept in -180..180 when they are applied.
double normalised(double degrees) {
    // fmod keeps the sign, so one correction is enough: 450 becomes 90, 270 becomes -90 and -180
    // becomes 180. The result lies above -180 and goes up to and including 180.
    double d = std::fmod(degrees, 360);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

}  // namespace

SceneEditorScreen::SceneEditorScreen(core::GameModule* gameObj, const data::RecordObject* sceneObject)
    : gameObj(gameObj) {
    // While the constructor runs no shared pointer owns the screen yet, so nothing in set-up may
    // lead to closeEditorScreen, which calls shared_from_this().
    setUpOrRelease(*this, [&] { setupScreen(sceneObject); });
}

// Stores the game pointer and nothing else. The screen has no clip, holder or record until
// setupScreen has been run.
SceneEditorScreen::SceneEditorScreen(core::GameModule* gameObj, bool) : gameObj(gameObj) {}

SceneEditorScreen::~SceneEditorScreen() {
    // The qualified call names this class's version outright, since the derived parts are already
    // gone in a destructor. After an earlier destroy() there is nothing left to do.
    if (!destroyed) SceneEditorScreen::destroy();
}

// ---------------------------------------------------------------------------
// set-up

void SceneEditorScreen::setupScreen(const data::RecordObject* sceneObject) {
    // The scene size and the banner height come first because updateOverlay works out the scale
    // and the scene box from both.
    setSceneSize();
    usingAdHeight = gameObj->adAreaHeight;

    clip = std::make_shared<Container>();
    clip->setName("sceneEditor");
    clip->graphics().beginFill(0xEFEFEF);
    clip->graphics().drawRect(-20, -80, 360, 640);
    clip->graphics().endFill();
    if (gameObj->gameStage) gameObj->gameStage->addChild(clip);
    const bool isExistingScene = sceneObject != nullptr;

    holder = std::make_shared<Container>();
    holder->setName("holder");
    // Presses are listened for on the holder itself, so the figures and bubbles inside it are shut
    // out as targets of their own.
    holder->setMouseChildren(false);
    clip->addChild(holder);
    bubbleHolder = std::make_shared<Container>();
    bubbleHolder->setMouseEnabled(false);
    bubbleHolder->setMouseChildren(false);
    holder->addChild(bubbleHolder);
    overlay = std::make_shared<Container>();
    overlay->setMouseEnabled(false);
    overlay->setMouseChildren(false);
    // Added after the holder, so its bars cover whatever hangs out of the scene box; the colour
    // overlay's holder and the menu holder come later and lie above the bars.
    clip->addChild(overlay);

    setupOverlay(true);
    updateOverlay();

    colorOverlayHolder = std::make_shared<Container>();
    clip->addChild(colorOverlayHolder);
    menuHolder = std::make_shared<Container>();
    menuHolder->setMouseEnabled(false);
    menuHolder->setX(gameObj->OFFSCREEN_LEFT);
    menuHolder->setY(gameObj->OFFSCREEN_TOP + usingAdHeight + gameObj->screenPaddingTop);
    clip->addChild(menuHolder);

    clearFingers();

    // The listeners are registered under this screen, and destroy() removes them all with one
    // removeListenersOf call, so a listener added here needs no removal of its own.
    if (auto& bus = gameObj->apiHelper) {
        bus->addEventListener("showScroller", this, &SceneEditorScreen::onShowScroller);
        bus->addEventListener("removeScroller", this, &SceneEditorScreen::onRemoveScroller);
        bus->addEventListener("clickedScroller", this, &SceneEditorScreen::onChooseScroller);
        bus->addEventListener("startEditingClothing", this, &SceneEditorScreen::startEditingClothing);
        bus->addEventListener("updateEmote", this, &SceneEditorScreen::onUpdateEmote);
        bus->addEventListener("changePose", this, &SceneEditorScreen::onChangePose);
        bus->addEventListener("changeProp", this, &SceneEditorScreen::onChangeProp);
        bus->addEventListener("changeCustomerStyle", this, &SceneEditorScreen::onChangeCustomerStyle);
        bus->addEventListener("selectTavi", this, &SceneEditorScreen::onSelectTavi);
        bus->addEventListener("changeText", this, &SceneEditorScreen::onChangeBubbleText);
        bus->addEventListener("changeBubbleStyle", this, &SceneEditorScreen::onChangeBubbleStyle);
        bus->addEventListener("changeBubblePosition", this, &SceneEditorScreen::onChangeBubblePosition);
        bus->addEventListener("changeFont", this, &SceneEditorScreen::onChangeBubbleFont);
        bus->addEventListener("selectBubble", this, &SceneEditorScreen::onSelectBubble);
        bus->addEventListener("openedTextInput", this, &SceneEditorScreen::onOpenedTextInput);
        bus->addEventListener(events::ChangeNameEvent::CHANGE_NAME, this, &SceneEditorScreen::onChangeName);
        bus->addEventListener("clickedFinish", this, &SceneEditorScreen::onClickedFinish);
    }

    tavis.clear();
    bubbles.clear();
    // Has to exist before the background and the saved models are built, as both are read from it.
    // A new scene starts from an empty object's defaults.
    sceneData = sceneObject ? std::make_shared<data::SceneData>(*sceneObject) : std::make_shared<data::SceneData>();

    setBackground(sceneData->background, true, sceneData->bgX, sceneData->bgY, sceneData->bgScale);

    hud = std::make_shared<models::SceneHUD>(gameObj, clip, this, isExistingScene);

    clip->addEventListener(Event::ENTER_FRAME, this, &SceneEditorScreen::onEnterFrame);

    // This second group waits until the menu exists, since its handlers work with it: adding a
    // bubble, for one, ends in selectBubble, which switches the menu's section.
    if (auto& bus = gameObj->apiHelper) {
        bus->addEventListener(events::AdDimensionEvent::DIMENSIONS, this, &SceneEditorScreen::onAdDimensions);
        bus->addEventListener("screenResized", this, &SceneEditorScreen::onScreenResized);
        bus->addEventListener("clickedBack", this, &SceneEditorScreen::onClickedBack);
        bus->addEventListener("clickedRemoveTavi", this, &SceneEditorScreen::onClickedRemoveTavi);
        bus->addEventListener("clickedAddBubble", this, &SceneEditorScreen::onClickedAddBubble);
        bus->addEventListener("clickedRemoveBubble", this, &SceneEditorScreen::onClickedRemoveBubble);
    }

    gameObj->showBannerPlaceholder();
    // The listener for the banner's dimensions is already attached, so a height reported during
    // this call is not missed.
    if (gameObj->apiHelper) gameObj->apiHelper->refreshBannerAd();

    buildExistingModels();

    // Both the touch and the mouse path arrive as pointer events; the
    // difference is whether fingers are told apart by their identifiers.
    holder->addEventListener(PointerEvent::POINTER_DOWN, this, &SceneEditorScreen::clickScreen);
    // Releases are taken from the whole clip and not just the holder, so a drag that ends over the
    // bars still reaches releaseScreenOn.
    clip->addEventListener(PointerEvent::POINTER_UP, this, &SceneEditorScreen::releaseScreenOn);

    if (isExistingScene && hud) hud->setSection("moveperson");

    // A missing manager counts as having no scenes, here as in closeEditorScreen.
    const bool noScenes = !gameObj->sceneManager || gameObj->sceneManager->getTotalScenes() == 0;
    if (noScenes && !isTrovecardEditor) showInitialTraining();
}

void SceneEditorScreen::setSceneSize() {
    // The scene is a square in this class. updateOverlay still treats width and height separately,
    // so another shape only needs other values here.
    defaultSceneSize = sceneSizeOf(gameObj);
    defaultSceneSizeHeight = defaultSceneSize;
}

// Does nothing in this class; set-up calls it with true before the first updateOverlay, and
// destroy() calls it with false.
void SceneEditorScreen::setupOverlay(bool) {}

// Places the scene box between banner and menu and covers everything around it. It must run again
// whenever the banner height or the visible edges change, because the bounds it stores feed
// toolsLeftEdge and getSceneImage.
void SceneEditorScreen::updateOverlay() {
    const auto& g = *gameObj;
    const double freeHeight = g.OFFSCREEN_BOTTOM - g.OFFSCREEN_TOP - hudHeight - usingAdHeight -
                              g.screenPaddingBottom - g.screenPaddingTop;
    const double freeWidth = g.OFFSCREEN_RIGHT - g.OFFSCREEN_LEFT;
    // The largest box of the scene's shape that fits the free area, standing
    // on the menu: the colour buttons and the panels rise from the menu's
    // edge, so on a screen taller than the scene the spare height goes above
    // it, under the banner, and nothing hangs over the scene's lower edge.
    const double across = defaultSceneSize, down = defaultSceneSizeHeight;
    // The tighter direction decides. A scene of 286 by 286 in a free area 320 wide and 400 high
    // gets 320 / 286, about 1.12, and so measures 320 by 320; the spare 80 goes above it.
    const double scale = std::min(freeWidth / across, freeHeight / down);
    const double w = across * scale, h = down * scale;
    const double top = g.OFFSCREEN_TOP + usingAdHeight + g.screenPaddingTop + (freeHeight - h);
    // Centred on x 160, the middle of the grey base that setupScreen draws from -20 to 340.
    const double left = 160 - w / 2;
    sceneBoundsLeft = left;
    sceneBoundsTop = top;
    sceneBoundsRight = left + w;
    sceneBoundsBottom = top + h;
    holder->setScaleX(scale);
    holder->setScaleY(scale);
    holder->setX(left);
    holder->setY(top);

    auto& bars = overlay->graphics();
    // The bars are drawn afresh on each call, so the old ones have to go or they would cover parts
    // of a box that has grown.
    bars.clear();
    bars.beginFill(0x161616);
    const double width = g.OFFSCREEN_RIGHT - g.OFFSCREEN_LEFT;
    bars.drawRect(g.OFFSCREEN_LEFT, g.OFFSCREEN_TOP, width, sceneBoundsTop - g.OFFSCREEN_TOP);
    bars.drawRect(g.OFFSCREEN_LEFT, sceneBoundsBottom, width, g.OFFSCREEN_BOTTOM - sceneBoundsBottom);
    // The side bars begin 2 above the box and are 4 taller than it, so they overlap the top and
    // bottom bars and leave no gap at the corners.
    bars.drawRect(g.OFFSCREEN_LEFT, sceneBoundsTop - 2, sceneBoundsLeft - g.OFFSCREEN_LEFT,
                  sceneBoundsBottom - sceneBoundsTop + 4);
    bars.drawRect(sceneBoundsRight, sceneBoundsTop - 2, g.OFFSCREEN_RIGHT - sceneBoundsRight,
                  sceneBoundsBottom - sceneBoundsTop + 4);
    bars.endFill();
}

// The left edge the colour buttons stand in from. A bar beside the scene no
// wider than twice their padding (the design frame's) leaves them at the
// view's edge, their rims just over its inner side; on a wider window they
// would hang on the bar, so they stand in from the scene's own edge.
double SceneEditorScreen::toolsLeftEdge() const {
    const double view = gameObj->OFFSCREEN_LEFT;
    // Before the overlay exists a padding of 10 is assumed. With a view edge at -20 and the scene
    // at 0 the bar is 20 wide, not more than twice 10, so -20 is kept; with the scene at 5 the
    // result is 5.
    const double padding = colorOverlay ? colorOverlay->panelPadding : 10;
    return sceneBoundsLeft - view > 2 * padding ? sceneBoundsLeft : view;
}

// ---------------------------------------------------------------------------
// background

void SceneEditorScreen::setBackground(const std::string& tag, bool shouldSetNewValues, double setX, double setY,
                                      double setScale, bool shouldScaleToFit) {
    double x = 0, y = 0, scale = 1;
    // Place and scale are read before the old clip is destroyed, so a call without new values puts
    // the next background where the last one was.
    if (backgroundClip) {
        x = backgroundClip->x();
        y = backgroundClip->y();
        scale = backgroundClip->scaleX();
        if (backgroundClip->parent()) backgroundClip->parent()->removeChild(backgroundClip);
        backgroundClip->destroy();
        backgroundClip.reset();
    }
    if (shouldSetNewValues) {
        x = setX;
        y = setY;
        scale = setScale;
    }
    try {
        // A key the table lacks draws the default background; the record keeps
        // its key. Only table keys ever reach the file path.
        std::string drawn = tag;
        if (gameObj->gameData && !gameObj->gameData->hasBackground(tag)) {
            data::MissingContent::report("background", tag);
            drawn = gameObj->gameData->backgroundOrDefault(tag);
        }
        const std::string path = (gameObj->gameData ? gameObj->gameData->pathToBG : std::string("backgrounds/")) + drawn;
        backgroundClip = models::ExternalClip::create(
            path, nullptr, x, y, false, defaultSceneSizeHeight, defaultSceneSizeHeight, false, "svg", false, true,
            scale, false, shouldScaleToFit);
        backgroundClip->setMouseEnabled(true);
        // Index 0 puts the background behind the figures and the bubble holder.
        // buildExistingModels counts on this when it gives the figures indexes from 1 upwards.
        holder->addChildAt(backgroundClip, 0);
        // Loading starts last, when the clip is stored and on display, because setBackgroundLoaded
        // reads the member and would return early without it.
        backgroundClip->startLoading(guarded([this] { setBackgroundLoaded(); }),
                                     guarded([this] { setBackgroundFailed(); }));
    } catch (const std::exception& error) {
        Tracer::error("ERROR: Could not set bg for ", tag, " ", ValueText::of(x), ",", ValueText::of(y), " ",
                      ValueText::of(scale), " ", error.what());
        // The scene goes on without a picture behind it; the key in the record is left alone.
        backgroundClip.reset();
        setBackgroundFailed();
    }
}

void SceneEditorScreen::setBackgroundFailed() {}

void SceneEditorScreen::setBackgroundLoaded() {
    if (destroyed || !backgroundClip) return;
    // Scaling to fit may have moved or resized the clip, so the record takes its real place and
    // scale once it has loaded. The broadcast follows, so listeners find the record up to date.
    sceneData->bgX = backgroundClip->x();
    sceneData->bgY = backgroundClip->y();
    sceneData->bgScale = backgroundClip->scaleX();
    if (gameObj->apiHelper) gameObj->apiHelper->broadcastEvent("editorBackgroundLoaded");
}

// ---------------------------------------------------------------------------
// rebuilding a saved scene

double SceneEditorScreen::storedBubbleType(const data::SceneBubbleData& entry) const {
    // Chooses the kind to draw with; the entry is not changed, so saving again keeps an unknown
    // kind. Without game data there is nothing to check against and the kind is used as it stands.
    if (!gameObj->gameData || gameObj->gameData->hasBubbleType(entry.type)) return entry.type;
    data::MissingContent::report("bubble kind", ValueText::of(entry.type));
    return 1;
}

std::string SceneEditorScreen::storedFont(const data::SceneBubbleData& entry) const {
    const std::string font = entry.font.value_or("");
    // No font at all is normal and takes the default silently; only a font that is named but
    // unknown is reported.
    if (font.empty()) return defaultFont;
    if (!gameObj->gameData || gameObj->gameData->hasFont(font)) return font;
    data::MissingContent::report("font", font);
    return defaultFont;
}

int SceneEditorScreen::storedPose(const data::SceneTaviData& entry) const {
    // NaN has to be turned away before the cast at the end, which has no defined result for it.
    if (std::isnan(entry.pose)) return static_cast<int>(defaultPose);
    // Robots are checked against poses of their own, and only a roster figure, stored with worker
    // identifier -1, can be one.
    const bool robot = entry.workerID == -1 && models::Customer::isRobot(entry.customerType.value_or(""));
    if (gameObj->gameData && !gameObj->gameData->hasPose(entry.pose, robot)) {
        data::MissingContent::report("pose", ValueText::of(entry.pose));
        return static_cast<int>(defaultPose);
    }
    return static_cast<int>(entry.pose);
}

void SceneEditorScreen::buildExistingModels() {
    // Pairs a list index with its stored depth. Only these pairs are sorted, so the views stay in
    // the record's order and an index keeps its meaning in both lists.
    std::vector<std::pair<int, double>> depths;
    for (std::size_t i = 0; i < sceneData->tavis.size(); ++i) {
        auto& entry = sceneData->tavis[i];
        std::shared_ptr<models::SceneFigure> figure;
        // Worker identifier -1 marks a customer, which is rebuilt from its roster id and style
        // number; any other entry is rebuilt from its outfit snapshot.
        if (entry.workerID == -1) {
            figure = models::SceneFigure::create(gameObj, holder, entry.x, entry.y, entry.scale, false, nullptr,
                                                 entry.customerType);
            figure->setCustomerStyle(entry.clothingData ? std::atof(entry.clothingData->c_str()) : 1);
        } else {
            auto object = managers::TaviManager::getDataFromSceneString(entry.clothingData);
            data::WorkerData record = object ? data::WorkerData(*object) : data::WorkerData();
            // A snapshot that is missing or lacks an identifier takes the one from the entry, and
            // the snapshot is rewritten at once so that later reads find it there.
            if (record.workerID == -1) {
                record.workerID = entry.workerID;
                entry.clothingData = managers::TaviManager::createSceneString(record.getDataToSave());
            }
            figure = models::SceneFigure::create(gameObj, holder, entry.x, entry.y, entry.scale, true, &record,
                                                 std::nullopt);
        }
        figure->clip->setRotation(std::isnan(entry.rotation) ? 0 : normalised(entry.rotation));
        figure->setFlipped(entry.flipped);
        // The pose goes before the face because setting it may change the eyes and mouth, as
        // onChangePose shows. The stored face then overrides the pose's own, and an unset number
        // is drawn as 1.
        figure->setPose(storedPose(entry));
        figure->updateEmote(std::isnan(entry.eyeEmote) ? 1 : entry.eyeEmote,
                            std::isnan(entry.mouthEmote) ? 1 : entry.mouthEmote);
        figure->setProp(entry.prop);
        figure->setSitting(entry.sitting);
        tavis.push_back(figure);
        depths.emplace_back(static_cast<int>(i), entry.depth);
    }
    try {
        // A stable sort leaves entries of equal depth in the record's order.
        std::stable_sort(depths.begin(), depths.end(), [](auto& a, auto& b) { return a.second < b.second; });
        // Rank k goes to child k + 1 because child 0 is the background. Figures with depths 5, 1
        // and 2 land at indexes 3, 1 and 2. Going upwards from the back, each move leaves the ones
        // already placed where they are.
        for (std::size_t k = 0; k < depths.size(); ++k)
            holder->setChildIndex(tavis[depths[k].first]->clip, static_cast<int>(k) + 1);
    } catch (const std::exception& error) {
        Tracer::error("Error depth-sorting loaded tavis: ", error.what());
    }

    depths.clear();
    for (std::size_t i = 0; i < sceneData->bubbles.size(); ++i) {
        const auto& entry = sceneData->bubbles[i];
        auto bubble = std::make_shared<models::SceneBubble>(
            gameObj, bubbleHolder, entry.x, entry.y, entry.scale, normalised(entry.rotation), entry.position,
            storedBubbleType(entry), entry.text.value_or(""), storedFont(entry), entry.bubbleID);
        bubbles.push_back(bubble);
        depths.emplace_back(static_cast<int>(i), entry.depth);
    }
    try {
        // The bubbles have a holder to themselves with no background in it, so their ranks count
        // from 0.
        std::stable_sort(depths.begin(), depths.end(), [](auto& a, auto& b) { return a.second < b.second; });
        for (std::size_t k = 0; k < depths.size(); ++k)
            bubbleHolder->setChildIndex(bubbles[depths[k].first]->clip, static_cast<int>(k));
    } catch (const std::exception& error) {
        Tracer::error("Error depth-sorting loaded bubbles: ", error.what());
    }
}

// ---------------------------------------------------------------------------
// banner height

void SceneEditorScreen::onAdDimensions(Event& event) {
    auto* dims = dynamic_cast<events::AdDimensionEvent*>(&event);
    if (!dims) return;
    const double height = gameObj->adHeightInUnits(*dims);
    // Stored before anything is laid out, because updateOverlay and gridViewHeight both read it.
    usingAdHeight = height;
    // Kept in the game as well, so that an editor opened later starts from this height in
    // setupScreen.
    gameObj->adAreaHeight = height;
    gameObj->updateBannerPlaceholder(height);
    updateOverlay();
    menuHolder->setY(gameObj->OFFSCREEN_TOP + height + gameObj->screenPaddingTop);
    if (scrollingTiles) scrollingTiles->adjustViewHeight(gridViewHeight());
}

// After a resize the scene area takes the new free area, and the menus, the
// colour overlay and a grid on view follow the visible edges.
void SceneEditorScreen::onScreenResized(Event&) {
    if (destroyed || !gameObj || !clip) return;
    auto keep = weak_from_this().lock();
    // Runs first because toolsLeftEdge further down depends on the new scene bounds.
    updateOverlay();
    menuHolder->setX(gameObj->OFFSCREEN_LEFT);
    menuHolder->setY(gameObj->OFFSCREEN_TOP + usingAdHeight + gameObj->screenPaddingTop);
    if (hud) hud->layoutHUD();
    // Laying out a menu can lead to the screen being destroyed. keep holds the memory, but the
    // members may be gone, so the flag is tested after each menu.
    if (destroyed) return;
    if (clothesHUD) clothesHUD->layoutHUD();
    if (destroyed) return;
    if (colorOverlay) {
        colorOverlay->setLeftEdge(toolsLeftEdge());
        colorOverlay->layoutOverlay();
    }
    if (scrollingTiles) {
        scrollingTiles->adjustViewWidth();
        scrollingTiles->adjustViewHeight(gridViewHeight());
    }
}

// ---------------------------------------------------------------------------
// prompts, new bubble, leaving

void SceneEditorScreen::onClickedBack(Event&) {
    if (gameObj->soundManager) gameObj->soundManager->playCachedSound("talkbubble.wav");
    // Stays closed while the prompt is up. Answering no opens it again; answering yes leaves the
    // editor, and stayAfterFailedLeave opens it if that does not work out.
    preventClickingScreen();
    // Identifier -1 means the scene was never stored, so leaving loses all of it and not just the
    // latest changes. The other kind of editor always gets the second text.
    const std::string text = !isTrovecardEditor && sceneData->sceneID == -1
                                 ? "Are you sure you want to exit? Your scene won't be saved!"
                                 : "Are you sure you want to exit? Any changes will be lost!";
    gameObj->showPopupScreen(
        text, guarded([this] { clickConfirmBack(); }),
        guarded([this] { allowClickingScreen(); }));
}

void SceneEditorScreen::onClickedRemoveTavi(Event&) {
    if (gameObj->soundManager) gameObj->soundManager->playCachedSound("talkbubble.wav");
    preventClickingScreen();
    // Yes leads to trashTavi, which opens the gate itself, so both answers end with the screen
    // taking presses again.
    gameObj->showPopupScreen(
        "Remove this Tavi from the scene?", guarded([this] { trashTavi(); }),
        guarded([this] { allowClickingScreen(); }));
}

void SceneEditorScreen::onClickedRemoveBubble(Event&) {
    if (gameObj->soundManager) gameObj->soundManager->playCachedSound("talkbubble.wav");
    preventClickingScreen();
    gameObj->showPopupScreen(
        "Remove this Bubble from the scene?", guarded([this] { trashBubble(); }),
        guarded([this] { allowClickingScreen(); }));
}

void SceneEditorScreen::onClickedAddBubble(Event&) {
    if (gameObj->soundManager) gameObj->soundManager->playButtonClick();
    // One identifier goes to the view and to the record, so that a choice naming it can be matched
    // to this bubble.
    const double id = sceneData->newBubbleID(managers::IdentifierClock::nowMilliseconds());
    auto bubble = std::make_shared<models::SceneBubble>(gameObj, bubbleHolder, 160, 140, 0.5, 0, 1, 1, "Hey!",
                                                        defaultFont, id);
    bubbles.push_back(bubble);
    // The values must match those of the view just made, or the saved scene would differ from what
    // was shown. Both go to the end of their lists, which keeps the indexes in step.
    sceneData->addBubble(160, 140, 0.5, 0, 1, std::string("Hey!"), defaultFont, id);
    selectBubble(static_cast<int>(bubbles.size()) - 1);
}

void SceneEditorScreen::clickConfirmBack() {
    // No press may reach the editor during the transition; if the next screen does not come up,
    // stayAfterFailedLeave undoes this.
    clip->setMouseEnabled(false);
    clip->setMouseChildren(false);
    gameObj->showTransitionScreen(gameObj->gameOverlay, false,
                                  guarded([this] { transitionReady(); }), true);
}

void SceneEditorScreen::transitionReady() { closeEditorScreen(); }

void SceneEditorScreen::closeEditorScreen() {
    // Removing the screen from the game may drop its last owner while this method is still
    // running, so it holds itself until the end.
    auto keep = shared_from_this();
    // Copied because destroy() sets the member to null.
    auto* game = gameObj;
    const bool noScenes = !game->sceneManager || game->sceneManager->getTotalScenes() == 0;
    bool arrived = false;
    // The store's count is asked first. After a first scene is saved the count is 1 while the
    // record still has -1, so the way leads to the scene selection; a scene opened from the store
    // returns to its preview.
    if (noScenes) arrived = game->showCharacterSelectScreen();
    else if (sceneData->sceneID == -1) arrived = game->showSceneSelectScreen();
    else arrived = game->showScenePreviewScreen(sceneData->sceneID);
    // This screen is removed only when the next one has arrived, so the player is never left
    // without a screen and unsaved work stays.
    if (!arrived) {
        stayAfterFailedLeave();
        return;
    }
    game->removeSceneEditorScreen();
}

void SceneEditorScreen::stayAfterFailedLeave() {
    takePressesAgain(clip.get());
    allowClickingScreen();
}

void SceneEditorScreen::showInitialTraining() {
    gameObj->showPopupWindow("Creating Scenes", "videos/training_scenes_01.svg", false);
}

// ---------------------------------------------------------------------------
// click gate

void SceneEditorScreen::preventClickingScreen() {
    canClickScreen = false;
    // An opening that is still pending has to be stopped too, or it would open the gate behind a
    // prompt.
    if (waitClickTimer) gameObj->stopTimer(waitClickTimer);
    waitClickTimer = 0;
}

void SceneEditorScreen::allowClickingScreen() {
    // Each call starts the wait of 250 ms afresh: calls at 0 and at 100 ms open the gate once, at
    // 350 ms. The delay keeps the press that answered a prompt apart from presses on the scene.
    if (waitClickTimer) gameObj->stopTimer(waitClickTimer);
    waitClickTimer = gameObj->startTimer(250, guarded([this] {
        // Cleared first, so that no later call tries to stop a timer that has already run.
        waitClickTimer = 0;
        canClickScreen = true;
    }));
    // Without an event loop no timer runs: open the gate at once.
    if (!waitClickTimer) canClickScreen = true;
}

void SceneEditorScreen::onOpenedTextInput(Event&) { preventClickingScreen(); }

// ---------------------------------------------------------------------------
// finishing

void SceneEditorScreen::onChangeName(Event& event) {
    auto* change = dynamic_cast<events::ChangeNameEvent*>(&event);
    if (!change || destroyed) return;
    sceneData->sceneTitle = change->newName;
    // The gate was closed by onOpenedTextInput when the name field was opened.
    allowClickingScreen();
}

void SceneEditorScreen::onClickedFinish(Event&) {
    if (destroyed) return;
    // Finishing is final: nothing on the screen reacts until it is removed.
    preventClickingScreen();
    clip->setMouseEnabled(false);
    clip->setMouseChildren(false);

    if (!writeScene()) {
        // Nothing was kept (the message bar says why): stay, so the scene
        // is not lost and Save can be tried again.
        clip->setMouseEnabled(true);
        clip->setMouseChildren(true);
        allowClickingScreen();
        if (gameObj->apiHelper) gameObj->apiHelper->broadcastEvent(models::FinishPanel::SAVE_FAILED);
        return;
    }

    gameObj->showTransitionScreen(gameObj->gameOverlay, false, guarded([this] { transitionReady(); }), true);
}

bool SceneEditorScreen::writeScene() {
    // Depths have to be written into the record before getDataToSave copies it, or the scene would
    // be saved with its old stacking order.
    setSpriteDepths();
    const int imageSize = static_cast<int>(gameObj->gameData ? gameObj->gameData->sceneImageSize : 1024);
    auto image = getSceneImage(imageSize);
    std::shared_ptr<runtime::display::PixelBuffer> thumb;
    // A failed thumbnail does not stop the save; the store is then given a null one.
    try {
        if (gameObj->gameData) thumb = gameObj->gameData->createSceneThumb(image);
    } catch (const std::exception& error) {
        Tracer::error("Error creating scene thumbnail: ", error.what());
    }
    // Without a scene manager nothing is stored, yet the result is true, so finishing goes on and
    // closes the editor.
    bool saved = true;
    if (gameObj->sceneManager) {
        // The store writes a new scene's identifier into this copy only: the
        // editor's record keeps -1, which decides where closing leads.
        auto object = sceneData->getDataToSave();
        saved = gameObj->sceneManager->saveScene(object, image, thumb);
    }
    // Both buffers are released here whether or not the save worked, so saveScene must be done
    // with them when it returns.
    image->dispose();
    if (thumb) thumb->dispose();
    return saved;
}

void SceneEditorScreen::setSpriteDepths() {
    // Pairs a child index with a list index. Sorting by child index and numbering the result
    // closes gaps: figures at child indexes 4, 1 and 2 get depths 3, 1 and 2, the same places
    // buildExistingModels gives them.
    std::vector<std::pair<int, int>> order;
    for (std::size_t i = 0; i < tavis.size(); ++i)
        order.emplace_back(holder->getChildIndex(tavis[i]->clip), static_cast<int>(i));
    std::sort(order.begin(), order.end());
    for (std::size_t k = 0; k < order.size(); ++k) sceneData->setTaviDepth(order[k].second, static_cast<double>(k) + 1);

    order.clear();
    for (std::size_t j = 0; j < bubbles.size(); ++j)
        order.emplace_back(bubbleHolder->getChildIndex(bubbles[j]->clip), static_cast<int>(j));
    std::sort(order.begin(), order.end());
    // Bubble depths begin at 0 where figure depths begin at 1, matching the child indexes used
    // when a scene is rebuilt.
    for (std::size_t k = 0; k < order.size(); ++k) sceneData->setBubbleDepth(order[k].second, static_cast<double>(k));
}

std::shared_ptr<runtime::display::PixelBuffer> SceneEditorScreen::getSceneImage(int size) {
    auto image = std::make_shared<runtime::display::PixelBuffer>(size, size, false, 0xFFFFFFFF);
    const double boxWidth = sceneBoundsRight - sceneBoundsLeft;
    const double holderScale = holder->scaleX();
    // The box width divided by the holder's scale is the scene's own width, so this comes to image
    // size per scene unit. With a box of 320 at scale 320 / 286 and a size of 1024 it is 1024 /
    // 286, about 3.58, whatever the window's size.
    const double upscale = size / boxWidth * holderScale;
    // Drawn in the holder's own coordinates: scene point (0, 0) is pixel
    // (0, 0) and the buffer's edge cuts off whatever lies beyond the box.
    image->draw(*holder, runtime::geom::Matrix::scaling(upscale, upscale), runtime::geom::ColorTransform(), true,
                runtime::render::Quality::Best);
    Tracer::log("Current Holder Width: " + ValueText::of(boxWidth) + ", Target Image Size: " + std::to_string(size) +
                ", Upscale: " + ValueText::of(upscale) + ", Holder Scale: " + ValueText::of(holderScale));
    return image;
}

// ---------------------------------------------------------------------------
// selection

void SceneEditorScreen::selectTavi(int index, bool shouldUpdateHUD) {
    const bool changed = index != selectedTaviIndex;
    selectedTaviIndex = index;
    // Selecting the same figure again leaves the menu as it is. Clearing the selection switches
    // the section too, except in the other kind of editor.
    if (shouldUpdateHUD && changed && (index != -1 || !isTrovecardEditor) && hud) hud->setSection("moveperson");
}

void SceneEditorScreen::selectBubble(int index, bool shouldUpdateHUD) {
    const bool changed = index != selectedBubbleIndex;
    selectedBubbleIndex = index;
    // Unlike selectTavi, a newly selected bubble switches the menu even when shouldUpdateHUD is
    // false; the flag decides only for clearing the selection.
    if (changed && (index != -1 || shouldUpdateHUD) && hud) hud->setSection("talk");
}

void SceneEditorScreen::hideTaviSelector() {}

std::string SceneEditorScreen::currentSection() const {
    // Without a menu or an open section this reads "", so callers can compare it with a section
    // name directly.
    return hud ? hud->currentSection.value_or("") : std::string();
}
std::string SceneEditorScreen::currentSubSection() const {
    return hud ? hud->currentSubSection.value_or("") : std::string();
}

// ---------------------------------------------------------------------------
// per frame

void SceneEditorScreen::updateScreen(Event*) {
    if (destroyed) return;
    // Only the menu in use is updated: the scene menu rests while an outfit is edited, and the
    // clothes menu runs just then.
    if (hud && !isEditingClothing) hud->updateScreen();
    if (scrollingTiles) scrollingTiles->updateScreen();
    if (colorOverlay) colorOverlay->updateScreen();
    if (clothesHUD && isEditingClothing) clothesHUD->updateScreen();
    // Runs only while at least one finger is held down.
    if (!touchPointIDs.empty()) updateWhileClicking();
}

// ---------------------------------------------------------------------------
// teardown

void SceneEditorScreen::destroy() {
    if (destroyed) return;
    // Set before anything is released, so a destroy() reached from one of the steps below returns
    // at once.
    destroyed = true;
    *alive = false;
    setupOverlay(false);
    // Listeners go before the views they work on, so no notice sent during the teardown finds half
    // of them gone.
    if (gameObj && gameObj->apiHelper) gameObj->apiHelper->removeListenersOf(this);
    if (waitClickTimer && gameObj) gameObj->stopTimer(waitClickTimer);
    waitClickTimer = 0;
    if (clip) clip->removeListenersOf(this);
    if (holder) holder->removeListenersOf(this);
    removeScrollingTiles();
    if (hud) hud->destroy();
    hud.reset();
    // Leaving while an outfit is edited (the app shutting down) must leave
    // no outfit listener behind, neither the editor's nor its menus'.
    if (isEditingClothing) subscribeOutfitEvents(false);
    // The clothes menu and the colour overlay were given a pointer to a figure's record, so both
    // go before the figures.
    if (clothesHUD) clothesHUD->destroy();
    clothesHUD.reset();
    if (colorOverlay) colorOverlay->destroy();
    colorOverlay.reset();
    endOutfitEditing();
    for (auto& figure : tavis) figure->destroy();
    tavis.clear();
    for (auto& bubble : bubbles) bubble->destroy();
    bubbles.clear();
    if (backgroundClip) backgroundClip->destroy();
    backgroundClip.reset();
    if (clip && clip->parent()) clip->parent()->removeChild(clip);
    // Cleared last, because the timer, the bus and subscribeOutfitEvents are all reached through
    // it above.
    gameObj = nullptr;
}

}  // namespace customerGame::screens
