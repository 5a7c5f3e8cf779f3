/*
 * Turns a card record into a scene record with one figure, lets the base scene editor work on it,
 * and turns the scene back into a card when the user finishes. Two copies live side by side
 * meanwhile: the base's `sceneData` holds what is edited, and `trovecardData` holds the worker ID,
 * the subtitle on display and the back texts. Finishing merges the first into the second, stores
 * it and starts the transition out; a refused save keeps the screen open. `cardDestroyed` and
 * `cardAlive` keep late events and timers from acting on a closed editor.
 */
#include "customerGame/screens/TrovecardEditorScreen.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/GameData.h"
#include "customerGame/data/SceneData.h"
#include "customerGame/data/WorkerData.h"
#include "customerGame/events/ChangeNameEvent.h"
#include "customerGame/managers/TaviManager.h"
#include "customerGame/managers/TrovecardManager.h"
#include "customerGame/models/FinishPanel.h"
#include "customerGame/screens/ScreenSetUp.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/TextField.h"
#include "runtime/events/Event.h"
#include "wendmoor/api/utils/ClipUtility.h"
#include "wendmoor/api/utils/StringUtility.h"
#include "wendmoor/api/utils/Tracer.h"

using runtime::display::Clip;
using runtime::display::Container;
using runtime::display::DisplayObject;
using runtime::display::TextField;
using runtime::events::Event;
using wendmoor::api::utils::ClipUtility;
using wendmoor::api::utils::StringUtility;
using wendmoor::api::utils::Tracer;

namespace customerGame::screens {

namespace {

// The frame art's own size: it is stretched from this to the box on screen.
constexpr double FRAME_WIDTH = 730;
constexpr double FRAME_HEIGHT = 1024;
// The preview puts the subtitle of its finished card at the same height, so the two values must
// change together.
constexpr double SUBTITLE_Y = 91;
// The frame's rounded corners, as the card art draws them.
constexpr double FRAME_CORNER = 44;
constexpr double FRAME_CORNER_HANDLE = 0.45;

// A key that is missing and a key that holds null both give the fallback.
double numberOr(const data::RecordObject& obj, const char* key, double fallback) {
    const auto* value = obj.find(key);
    return value && !value->isNull() ? value->toNumber() : fallback;
}

}  // namespace

TrovecardEditorScreen::TrovecardEditorScreen(core::GameModule* gameObj, const data::RecordObject& card)
    : SceneEditorScreen(gameObj, true) {
    setUpOrRelease(*this, [&] { setup(card); });
}

// Goes through the object form, so both constructors share one set-up and `trovecardData` is
// always built from a record.
TrovecardEditorScreen::TrovecardEditorScreen(core::GameModule* gameObj, const data::TrovecardData& card)
    : SceneEditorScreen(gameObj, true) {
    setUpOrRelease(*this, [&] { setup(card.getDataToSave()); });
}

// Covers an owner that drops the editor without calling destroy(). The flag keeps the teardown
// from running twice.
TrovecardEditorScreen::~TrovecardEditorScreen() {
    if (!cardDestroyed) TrovecardEditorScreen::destroy();
}

// The card's fields must all be in place before the base set-up runs: it
// calls setSceneSize, setupOverlay and updateOverlay, which read them.
void TrovecardEditorScreen::setup(const data::RecordObject& card) {
    isTrovecardEditor = true;
    trovecardData.emplace(card);
    const data::RecordObject scene = convertTrovecardDataToSceneData(card);
    // The scene record is a local, so the pointer handed over is good only for the length of this
    // call.
    setupScreen(&scene);
}

// The card's worker ID travels as the scene's ID and its subtitle as the scene's title;
// convertSceneDataToTrovecardData() maps them back, so a key changed in one must be changed in the
// other. A card without a figure gives a scene with an empty figure list.
data::RecordObject TrovecardEditorScreen::convertTrovecardDataToSceneData(const data::RecordObject& card) const {
    const double workerID = numberOr(card, "workerID", -1);
    data::RecordValue::List figures;
    if (const auto* tavi = card.find("tavi"); tavi && tavi->object()) {
        // Works on a copy, so the card passed in keeps its own snapshot.
        data::RecordObject entry = *tavi->object();
        std::optional<data::RecordObject> live;
        if (gameObj && gameObj->taviManager) live = gameObj->taviManager->getDataForID(workerID);
        // A Tavi gone from the store keeps the card's snapshot, so the card
        // still shows someone.
        if (live) entry.set("clothingData", managers::TaviManager::createSceneString(*live));
        figures.push_back(std::move(entry));
    }
    // Unlike numberOr(), this tells a missing key from a null one: missing gives the fallback,
    // null gives an empty text. A card whose subtitle was stored as null therefore shows no
    // subtitle instead of the default one.
    auto textOr = [&](const char* key, const char* fallback) {
        const auto* value = card.find(key);
        return value ? (value->isNull() ? std::string() : value->toText()) : std::string(fallback);
    };
    return data::RecordObject{{"sceneVersion", 1},
                              {"sceneID", workerID},
                              {"sceneTitle", textOr("subtitle", "Mirthwick")},
                              {"background", textOr("background", "basics_01")},
                              {"bgX", numberOr(card, "bgX", 0)},
                              {"bgY", numberOr(card, "bgY", 0)},
                              {"bgScale", numberOr(card, "bgScale", 1.2)},
                              {"tavis", std::move(figures)}};
}

data::RecordObject TrovecardEditorScreen::convertSceneDataToTrovecardData() const {
    data::RecordObject card{{"workerID", sceneData->sceneID},
                            {"subtitle", sceneData->sceneTitle},
                            {"background", sceneData->background},
                            {"bgX", sceneData->bgX},
                            {"bgY", sceneData->bgY},
                            {"bgScale", sceneData->bgScale}};
    // Only the first figure goes back to the card. With no figure the key is left out altogether
    // rather than set to null.
    if (!sceneData->tavis.empty()) card.set("tavi", sceneData->tavis.front().getDataToSave());
    // The scene has no place for the back texts, so they come from the card copy; without this
    // step a record built here would lack them.
    if (trovecardData) {
        card.set("firstAppearanceText", trovecardData->firstAppearanceText);
        card.set("infoText", trovecardData->infoText);
    }
    return card;
}

// ---------------------------------------------------------------------------
// the box and its frame

void TrovecardEditorScreen::setSceneSize() {
    // Without a catalogue the box falls back to 286 by 400, the proportions the card is laid out
    // for.
    const auto* catalogue = gameObj ? gameObj->gameData.get() : nullptr;
    defaultSceneSize = catalogue ? catalogue->defaultSceneSize : 286;
    defaultSceneSizeHeight = catalogue ? catalogue->defaultTrovecardHeight : 400;
}

// Adding twice keeps the first frame, and removing without a frame does nothing. If the art cannot
// be made, the pointer stays null and updateOverlay() leaves out both the frame and the corner
// fills.
void TrovecardEditorScreen::setupOverlay(bool adding) {
    if (!adding) {
        if (trovecardOverlay && trovecardOverlay->parent()) trovecardOverlay->parent()->removeChild(trovecardOverlay.get());
        trovecardOverlay.reset();
        return;
    }
    if (trovecardOverlay) return;
    trovecardOverlay = ClipUtility::getNewMovieClip("trovecard_overlayMC");
    if (!trovecardOverlay) return;
    // The frame covers the whole box, so it must let presses through to the scene beneath it.
    trovecardOverlay->setMouseEnabled(false);
    trovecardOverlay->setMouseChildren(false);
    if (overlay) overlay->addChild(trovecardOverlay);
    std::string name;
    if (gameObj && gameObj->taviManager && trovecardData)
        name = data::WorkerData(gameObj->taviManager->getDataForID(trovecardData->workerID)).workerName;
    if (auto field = ClipUtility::textAt(trovecardOverlay, {"textclip", "name_txt"})) StringUtility::resizeTextToFit(*field, name);
    showSubtitle();
}

void TrovecardEditorScreen::showSubtitle() {
    // The card copy is empty once destroy() has run.
    if (!trovecardData) return;
    if (auto field = ClipUtility::textAt(trovecardOverlay, {"textclip", "subtitle_txt"})) {
        field->setY(SUBTITLE_Y);
        StringUtility::resizeTextToFit(*field, trovecardData->subtitle);
    }
}

// Runs the base's version first, then adds the corner fills to the same graphics and stretches the
// frame over the box. It uses the scene bounds as they stand after the base call.
void TrovecardEditorScreen::updateOverlay() {
    SceneEditorScreen::updateOverlay();
    const double left = sceneBoundsLeft, top = sceneBoundsTop;
    const double w = sceneBoundsRight - sceneBoundsLeft, h = sceneBoundsBottom - sceneBoundsTop;
    auto& bars = overlay->graphics();
    // The card's corners are rounded: the bars also fill the box's corners
    // outside the frame's arcs, so the scene does not show past the card.
    if (trovecardOverlay) {
        // The radius is scaled on each axis by itself, like the frame art. For a box of 286 by
        // 400, rx is 44 * 286 / 730, about 17.2, and ry is 44 * 400 / 1024, also about 17.2.
        const double rx = FRAME_CORNER * w / FRAME_WIDTH, ry = FRAME_CORNER * h / FRAME_HEIGHT;
        const double kx = rx * FRAME_CORNER_HANDLE, ky = ry * FRAME_CORNER_HANDLE;
        // Each entry is a corner point followed by the direction from it into the box. The top
        // right corner has (-1, 1): its edge runs to the left and its arc ends further down.
        for (const auto [cx, cy, sx, sy] : {std::array<double, 4>{left, top, 1, 1}, {left + w, top, -1, 1},
                                             {left, top + h, 1, -1}, {left + w, top + h, -1, -1}}) {
            bars.beginFill(0x161616);
            bars.moveTo(cx, cy);
            bars.lineTo(cx + sx * rx, cy);
            // Curves from the point on the horizontal edge to the one on the vertical edge,
            // bending towards the corner. The closed shape is thus only the sliver between corner
            // and arc.
            bars.cubicCurveTo(cx + sx * kx, cy, cx, cy + sy * ky, cx, cy + sy * ry);
            bars.closePath();
            bars.endFill();
        }
    }

    if (trovecardOverlay) {
        trovecardOverlay->setX(left);
        trovecardOverlay->setY(top);
        // For a box 286 wide this is 286 / 730, about 0.39. The art is scaled separately on each
        // axis so that it meets the box's edges exactly.
        trovecardOverlay->setScaleX(w / FRAME_WIDTH);
        trovecardOverlay->setScaleY(h / FRAME_HEIGHT);
    }
}

// ---------------------------------------------------------------------------
// background

void TrovecardEditorScreen::setBackgroundFailed() {
    if (cardDestroyed || !gameObj) return;
    Tracer::log("ERROR: Could not load card background ", sceneData ? sceneData->background : std::string(),
                "; the card is shown without it");
    // Told on a later turn, as a load is: a preview building this editor
    // subscribes before the editor exists and looks for it when told.
    auto* game = gameObj;
    // destroy() drops `cardAlive`, so a notice still waiting in the timer is discarded once the
    // editor is gone. The callback holds no reference that would keep the editor alive.
    auto alive = std::weak_ptr<bool>(cardAlive);
    auto send = [game, alive] {
        if (alive.expired()) return;
        if (game->apiHelper) game->apiHelper->broadcastEvent(BACKGROUND_FAILED);
    };
    // A zero result is taken to mean that no timer was started; the notice then goes out at once,
    // so that a waiting preview still hears it.
    if (!game->startTimer(0, send)) send();
}

// ---------------------------------------------------------------------------
// finishing and leaving

void TrovecardEditorScreen::onChangeName(Event& event) {
    auto* change = dynamic_cast<events::ChangeNameEvent*>(&event);
    if (!change || cardDestroyed || !sceneData) return;
    // Both copies take the new name: the scene's title is what saving writes as the subtitle, and
    // the card copy's is what showSubtitle() draws.
    sceneData->sceneTitle = change->newName;
    if (trovecardData) trovecardData->subtitle = change->newName;
    showSubtitle();
    allowClickingScreen();
}

// Closes the input, merges the scene into the card copy and saves it, then starts the transition.
// Input stays closed after a successful save, so a second press cannot save or leave again while
// the transition runs.
void TrovecardEditorScreen::onClickedFinish(Event&) {
    if (cardDestroyed || !gameObj || !trovecardData) return;
    preventClickingScreen();
    clip->setMouseEnabled(false);
    clip->setMouseChildren(false);

    setSpriteDepths();
    // The merge goes through the record form and must come before the save, which writes
    // `trovecardData` and not the scene.
    trovecardData->populateTrovecardData(convertSceneDataToTrovecardData());
    if (gameObj->trovecardManager && !gameObj->trovecardManager->saveTrovecard(trovecardData->getDataToSave())) {
        // Nothing was kept (the message bar says why): stay, so the card is
        // not lost and Save can be tried again.
        clip->setMouseEnabled(true);
        clip->setMouseChildren(true);
        allowClickingScreen();
        if (gameObj->apiHelper) gameObj->apiHelper->broadcastEvent(models::FinishPanel::SAVE_FAILED);
        return;
    }

    // The transition may outlast the screen, so its callback holds a weak reference and does
    // nothing if the editor has gone.
    auto self = weak_from_this();
    gameObj->showTransitionScreen(gameObj->gameOverlay, false, [self] {
        if (auto screen = self.lock()) screen->transitionReady();
    }, false);
}

void TrovecardEditorScreen::closeEditorScreen() {
    if (cardDestroyed || !gameObj) return;
    // The hub may hold the last reference to this editor, and removing it below would then free
    // the object while this method is still running.
    auto keep = shared_from_this();
    auto* game = gameObj;
    std::optional<data::RecordObject> tavi;
    if (game->taviManager && trovecardData) tavi = game->taviManager->getDataForID(trovecardData->workerID);
    // A card whose Tavi is no longer stored has no preview to go back to.
    const bool arrived = tavi ? game->showTrovecardPreviewScreen(&*tavi) : game->showCharacterSelectScreen();
    // The next screen is opened before this one is removed, so a failure to open it leaves the
    // user in a working editor instead of nowhere.
    if (!arrived) {
        stayAfterFailedLeave();
        return;
    }
    game->removeTrovecardEditorScreen();
}

void TrovecardEditorScreen::destroy() {
    if (cardDestroyed) return;
    // Set before anything is torn down, so that a nested call or the destructor returns at once.
    // The card's own state goes first and the base's teardown runs last.
    cardDestroyed = true;
    cardAlive.reset();
    trovecardData.reset();
    SceneEditorScreen::destroy();
}

}  // namespace customerGame::screens
