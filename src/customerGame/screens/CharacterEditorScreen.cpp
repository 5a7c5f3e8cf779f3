/*
 * Runs the Tavi editor: one record, `workerData`, is shared by pointer with the figure, both menus
 * and the colour overlay. The menus report changes as events on the API helper's bus; the handlers
 * here write them into the record first and then have the figure redraw from it. A mode decides
 * which menu is on view, and the frame handler animates the figure and slides the mode buttons.
 * Saving, deleting and going back all leave through a transition that opens the select screen
 * before this one is removed. Teardown through destroy() clears `clip` and `gameObj`, which the
 * handlers test before working.
 */
#include "customerGame/screens/CharacterEditorScreen.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/data/ClothingItem.h"
#include "customerGame/data/UserData.h"
#include "customerGame/events/AdDimensionEvent.h"
#include "customerGame/events/BookmarkEvent.h"
#include "customerGame/events/ChangeClothingEvent.h"
#include "customerGame/events/ChangeNameEvent.h"
#include "customerGame/events/ColorEvent.h"
#include "customerGame/events/ShowScrollerEvent.h"
#include "customerGame/managers/BookmarkManager.h"
#include "customerGame/managers/SoundManager.h"
#include "customerGame/managers/TaviManager.h"
#include "customerGame/models/FinishPanel.h"
#include "customerGame/models/ScrollingTileSet.h"
#include "customerGame/models/WorkerTavi.h"
#include "customerGame/screens/CharacterEditorColorPanel.h"
#include "customerGame/screens/CharacterEditorMenu.h"
#include "customerGame/screens/CharacterEditorParts.h"
#include "customerGame/screens/ScreenSetUp.h"
#include "customerGame/utils/APIHelper.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/events/Event.h"
#include "runtime/events/PointerEvent.h"
#include "wendmoor/api/utils/ClipUtility.h"
#include "wendmoor/api/utils/Tracer.h"
#include "wendmoor/api/utils/ValueText.h"
#include "runtime/loop/RandomSource.h"


using runtime::display::Clip;
using runtime::display::Container;
using runtime::events::Event;
using runtime::events::PointerEvent;
using wendmoor::api::utils::ClipUtility;
using wendmoor::api::utils::Tracer;
using wendmoor::api::utils::ValueText;

namespace customerGame::screens {

namespace {

// Bus events that carry no data of their own; subscribe() ties them to their handlers.
const std::string UPDATE_FACE = "updateFace";
const std::string CHANGED_COLOR = "changedColor";
const std::string CHANGE_GENDER = "changeGender";
const std::string CLICKED_FINISH = "clickedFinish";
const std::string SHOW_FINISH_PANEL = "showFinishPanel";
const std::string SCREEN_RESIZED = "screenResized";
// A sub-section of the body menu, turned on and off with the chosen hairstyle.
const std::string HAIR_BANGS = "hair_bangs";
const std::string FINISH = "finish";

// Types whose change counts as having dressed the Tavi, which stops the hint on the clothes
// button. Hair, bangs and facial hair are left out on purpose of that test, although they are
// stored as skus too.
constexpr std::array<const char*, 9> GARMENT_SLOTS = {"shirt", "pants", "shoes", "jacket", "hat",
                                                      "acca",  "accb",  "accc",  "accd"};

bool isGarmentSlot(const std::string& type) {
    return std::find(GARMENT_SLOTS.begin(), GARMENT_SLOTS.end(), type) != GARMENT_SLOTS.end();
}

double uniformRandom() { return runtime::loop::RandomSource::uniform(); }

// The sku read as a number; none for text that is not one.
std::optional<double> numberOf(const std::optional<std::string>& sku) {
    if (!sku || sku->empty()) return std::nullopt;
    double value = 0;
    const char* first = sku->data();
    const char* last = first + sku->size();
    const auto [end, error] = std::from_chars(first, last, value);
    // The whole text has to be used up, so "12px" is refused rather than read as 12; "inf" and
    // "nan", which from_chars accepts, are refused as well.
    if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

// A colour sent as decimal text; the strips send 24-bit colours.
std::uint32_t colorOf(const std::optional<std::string>& sku) {
    const auto value = numberOf(sku);
    // Missing, malformed and negative values all become 0, and larger ones are capped: 16777216
    // gives 16777215. The cap also keeps the cast within range.
    if (!value || *value < 0) return 0;
    return static_cast<std::uint32_t>(std::min(*value, 16777215.0));
}

}  // namespace

CharacterEditorScreen::CharacterEditorScreen(core::GameModule* gameObj, const data::RecordObject* data)
    : gameObj(gameObj), random(uniformRandom) {
    // While the constructor runs no shared pointer owns the screen yet, so weak_from_this() is
    // empty during set-up. The destructor does not run for a constructor that throws, so set-up is
    // not called bare here.
    setUpOrRelease(*this, [&] { setupScreen(data); });
}

// The game module destroys its screens through destroy(); one dropped
// without it (the module going away) takes its parts down all the same.
CharacterEditorScreen::~CharacterEditorScreen() {
    // destroy() clears `gameObj`, so a screen that was already taken down is not taken down twice.
    if (gameObj) destroy();
}

// Null when the clip is gone, when it has no child of that name or when the child is not a Clip;
// callers test the result, so art that lacks a button still works.
std::shared_ptr<Clip> CharacterEditorScreen::child(const char* name) const {
    return clip ? std::dynamic_pointer_cast<Clip>(clip->getChildByName(name)) : nullptr;
}

// The list must not be empty, or size() - 1 would wrap round. With five entries a random 0.5 gives
// floor(2.5), the index 2; a random of exactly 1 would give 5 and is held at 4. Without a random
// source the first entry is taken.
template <typename List>
typename List::value_type CharacterEditorScreen::pick(const List& list) {
    const double r = random ? random() : 0;
    const auto index = std::min(list.size() - 1, static_cast<std::size_t>(std::max(0.0, std::floor(r * list.size()))));
    return list[index];
}

std::string CharacterEditorScreen::pickWorn(const std::string& prefix, const char* const* first, std::size_t count,
                                            const std::string& current) {
    // Only keys the catalogue has: a key without a row has no art, and the
    // figure would lose its hair instead of changing it.
    std::vector<std::string> known;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string key = prefix + first[i];
        // With no catalogue to ask, each key counts as known, so the choice still works.
        if (!gameObj || !gameObj->clothingData || gameObj->clothingData->clothingExists(key)) known.push_back(key);
    }
    // With nothing to choose from, the caller's fallback is kept. onChangeGender passes the
    // present hair for hair but "" for bangs, so bangs come off rather than stay.
    if (known.empty()) return current;
    return pick(known);
}

// ---------------------------------------------------------------------------
// set-up and modes

void CharacterEditorScreen::setupScreen(const data::RecordObject* data) {
    clip = ClipUtility::getNewMovieClip("characterEditorMC");
    if (gameObj->gameStage) gameObj->gameStage->addChild(clip);
    isEditing = data != nullptr;

    // Filled before the figure, the menus and the overlay are built, because they all receive a
    // pointer to this member; it has to stay in place for as long as they live.
    workerData = data ? data::WorkerData(*data) : data::WorkerData();

    if (auto holder = std::dynamic_pointer_cast<Container>(clip->getChildByName("holder"))) {
        // Without the figure's art the Tavi can still be named, changed and kept.
        try {
            worker = std::make_shared<models::WorkerTavi>(gameObj, holder, &workerData, figureX, figureY, figureScale);
        } catch (const std::exception& e) {
            Tracer::error("Could not build the figure of the Tavi: " + std::string(e.what()));
        }
    }

    colorOverlayHolder = std::make_shared<Container>();
    colorOverlayHolder->setMouseEnabled(false);
    clip->addChild(colorOverlayHolder);
    // Takes over the banner height the game module already holds, so the first layout leaves room
    // for it; onAdDimensions replaces it when a new size arrives.
    usingAdHeight = gameObj->adAreaHeight;
    menuHolder = std::make_shared<Container>();
    menuHolder->setMouseEnabled(false);
    clip->addChild(menuHolder);

    setMode(MODE_BODY);

    placeControls();
    // Puts both buttons straight at their resting places. setMode has just moved the clothes
    // button to its place out of view, and without this it would slide in as the editor opens.
    if (auto body = child("body_btn")) body->setX(bodyButtonTargetX);
    if (auto clothes = child("clothes_btn")) {
        clothes->setX(clothesButtonTargetX);
        if (auto hiliter = std::dynamic_pointer_cast<Clip>(clothes->getChildByName("hiliter"))) {
            hiliter->gotoAndStop(1);
            hiliter->setVisible(false);
        }
    }
    // Registers a press handler for a button, or nothing if the art has no such child; destroy()
    // takes the listeners off again by the same five names.
    auto hook = [this](const char* name, void (CharacterEditorScreen::*handler)(Event&)) {
        if (auto button = child(name)) button->addEventListener(PointerEvent::POINTER_DOWN, this, handler);
    };
    hook("body_btn", &CharacterEditorScreen::clickBody);
    hook("clothes_btn", &CharacterEditorScreen::clickClothes);
    hook("back_btn", &CharacterEditorScreen::clickBack);
    hook("trash_btn", &CharacterEditorScreen::clickTrash);
    hook("video_btn", &CharacterEditorScreen::clickVideo);
    clip->addEventListener(Event::ENTER_FRAME, this, &CharacterEditorScreen::updateScreen);

    const bool isNew = workerData.workerID == -1;
    // An id of -1 marks a Tavi that has not been saved. It has nothing to delete, so it gets the
    // video button, which occupies the same spot as the trash button.
    if (auto trash = child("trash_btn")) trash->setVisible(!isNew);
    if (auto video = child("video_btn")) video->setVisible(isNew);

    if (const auto& make = CharacterEditorParts::installed().colorOverlay) {
        colorOverlay = make(gameObj, colorOverlayHolder, &workerData);
    } else {
        Tracer::info("The colour overlay is not there yet");
    }

    // Subscribed after the parts are built, so whatever was sent on the bus during their
    // construction has not reached these handlers.
    subscribe(true);

    gameObj->showBannerPlaceholder();
    if (gameObj->apiHelper) gameObj->apiHelper->refreshBannerAd();

    // A missing manager counts as having no Tavis. Showing the video does not mark it as seen: the
    // key is set when Finish is pressed, so a user who backs out first can meet it again.
    const bool noTavis = !gameObj->taviManager || gameObj->taviManager->getTotalTavis() == 0;
    if (noTavis && gameObj->userData && !gameObj->userData->hasTrained(TRAINED_KEY)) showInitialTraining();
}

// The controls placed against the visible edges: the menu holder under the
// banner strip, the two mode buttons above the menu (each slides between its
// place in view and one just past its edge), the buttons at the top.
void CharacterEditorScreen::placeControls() {
    menuHolder->setX(gameObj->OFFSCREEN_LEFT);
    menuHolder->setY(gameObj->OFFSCREEN_TOP + usingAdHeight + gameObj->screenPaddingTop);
    const double modeY = gameObj->OFFSCREEN_BOTTOM - 202 - bottomFloatPadding - gameObj->screenPaddingBottom;
    // Takes the old places by reference and compares the button with them before overwriting them.
    // With old places 500 in view and 640 out, and new ones 600 and 740, a button at 640 jumps to
    // 740 and one at 500 to 600, while one at 550 stays and slides on toward 600. The exact
    // comparison works because updateScreen snaps a button onto its target.
    auto follow = [](const std::shared_ptr<Clip>& button, double& target, double& offscreen, double newTarget,
                     double newOffscreen) {
        // A button at rest, in view or out of it, stays so; one sliding
        // goes on toward its new place.
        if (button->x() == offscreen) button->setX(newOffscreen);
        else if (button->x() == target) button->setX(newTarget);
        // Stored last, since the tests above need the old values.
        target = newTarget;
        offscreen = newOffscreen;
    };
    if (auto body = child("body_btn")) {
        // The body button leaves past the right edge, so its place out of view is the edge itself;
        // the clothes button leaves on the left and has to go its full width further.
        follow(body, bodyButtonTargetX, bodyButtonOffscreenX,
               gameObj->OFFSCREEN_RIGHT - body->width() - bottomFloatPadding, gameObj->OFFSCREEN_RIGHT);
        body->setY(modeY);
    }
    if (auto clothes = child("clothes_btn")) {
        follow(clothes, clothesButtonTargetX, clothesButtonOffscreenX, gameObj->OFFSCREEN_LEFT + bottomFloatPadding,
               gameObj->OFFSCREEN_LEFT - clothes->width());
        clothes->setY(modeY);
    }
    // The same formula as in onAdDimensions; the two must agree, or the top buttons would jump
    // when the banner changes size.
    const double topY = gameObj->OFFSCREEN_TOP + usingAdHeight + topFloatPadding + gameObj->screenPaddingTop;
    if (auto back = child("back_btn")) {
        back->setX(gameObj->OFFSCREEN_LEFT + topFloatPadding);
        back->setY(topY);
    }
    for (const char* name : {"trash_btn", "video_btn"}) {
        if (auto button = child(name)) {
            button->setX(gameObj->OFFSCREEN_RIGHT - 32 - topFloatPadding);
            button->setY(topY);
        }
    }
}

// The height left for the grid between the visible edges. With edges at 0 and 960, a hudHeight of
// 200, a banner of 50 and paddings of 20 and 10, that is 680. It reads `usingAdHeight`, so that
// has to be up to date before the call.
double CharacterEditorScreen::gridViewHeight() const {
    return gameObj->OFFSCREEN_BOTTOM - gameObj->OFFSCREEN_TOP - hudHeight - usingAdHeight -
           gameObj->screenPaddingTop - gameObj->screenPaddingBottom;
}

void CharacterEditorScreen::onScreenResized(Event&) {
    if (!clip || !gameObj) return;
    // Holds the screen for the length of the handler, because a menu's work may lead to its owner
    // letting go of it. The lock is null if no shared pointer owns the screen.
    auto keepAlive = weak_from_this().lock();
    placeControls();
    // The braces copy both pointers, so the loop's menus stay valid even if destroy() resets the
    // members meanwhile.
    for (const auto& menu : {bodyHUD, clothesHUD}) {
        if (menu) menu->layoutMenu();
        // destroy() clears `clip`, so this catches a teardown that happened inside the menu's
        // layout.
        if (!clip) return;
    }
    if (colorOverlay) colorOverlay->layoutPanel();
    if (scrollingTiles) {
        scrollingTiles->adjustViewWidth();
        scrollingTiles->adjustViewHeight(gridViewHeight());
    }
}

// Adds or removes the same list of listeners depending on `on`, so the two cannot drift apart. It
// finds the bus through `gameObj`, which is why destroy() calls it before clearing that pointer. A
// new event needs just one line here.
void CharacterEditorScreen::subscribe(bool on) {
    auto* bus = gameObj ? gameObj->apiHelper.get() : nullptr;
    if (!bus) return;
    auto listen = [bus, on, this](const std::string& type, auto method) {
        bus->setEventListener(on, type, this, method);
    };
    listen(events::AdDimensionEvent::DIMENSIONS, &CharacterEditorScreen::onAdDimensions);
    listen(SCREEN_RESIZED, &CharacterEditorScreen::onScreenResized);
    listen(UPDATE_FACE, &CharacterEditorScreen::onUpdateFace);
    listen(events::ChangeClothingEvent::CHANGE_CLOTHING, &CharacterEditorScreen::onChangeClothes);
    listen(CHANGED_COLOR, &CharacterEditorScreen::onChangedColor);
    listen(events::ChangeClothingEvent::CHANGE_SECTION, &CharacterEditorScreen::onChangeClothesSection);
    listen(CHANGE_GENDER, &CharacterEditorScreen::onChangeGender);
    listen(events::ChangeNameEvent::CHANGE_NAME, &CharacterEditorScreen::onChangeName);
    listen(events::BookmarkEvent::SAVE_BOOKMARK, &CharacterEditorScreen::onSaveBookmark);
    listen(events::BookmarkEvent::LOAD_BOOKMARK, &CharacterEditorScreen::onLoadBookmark);
    listen(events::BookmarkEvent::CANCEL_BOOKMARK, &CharacterEditorScreen::onCancelBookmark);
    listen(events::BookmarkEvent::CONFIRM_BOOKMARK, &CharacterEditorScreen::onConfirmBookmark);
    listen(events::BookmarkEvent::DELETE_BOOKMARK, &CharacterEditorScreen::onTrashBookmark);
    listen(events::ShowScrollerEvent::SHOW_SCROLLER, &CharacterEditorScreen::onShowScroller);
    listen(events::ShowScrollerEvent::REMOVE_SCROLLER, &CharacterEditorScreen::onRemoveScroller);
    listen(events::ShowScrollerEvent::CLICKED_SCROLLER, &CharacterEditorScreen::onChooseScroller);
    listen(CLICKED_FINISH, &CharacterEditorScreen::onClickedFinish);
    listen(SHOW_FINISH_PANEL, &CharacterEditorScreen::onShowingFinishPanel);
}

// Switches between the body and the clothes menu. A menu is built the first time its mode is
// entered and afterwards hidden and shown, so it keeps its section. A name other than MODE_BODY is
// treated as clothes mode.
void CharacterEditorScreen::setMode(const std::string& mode) {
    whichMode = mode;
    auto body = child("body_btn");
    auto clothes = child("clothes_btn");
    // The button on view is the one that leads to the other mode.
    if (body) body->setVisible(mode == MODE_CLOTHES);
    if (clothes) clothes->setVisible(mode == MODE_BODY);
    auto& parts = CharacterEditorParts::installed();
    if (mode == MODE_BODY) {
        if (!bodyHUD) {
            if (parts.bodyMenu) {
                bodyHUD = parts.bodyMenu(gameObj, clip, &workerData);
            } else {
                Tracer::info("The body menu is not there yet");
            }
        }
        if (bodyHUD) bodyHUD->showHUD();
        if (clothesHUD) {
            clothesHUD->hideHUD();
            // The true asks for an outfit that is being tried on but is not confirmed to be
            // undone, so it does not stay on when the user returns to the body menu.
            clothesHUD->removeBookmarkPanel(true);
        }
        if (clothes) {
            // Starts from out of view; updateScreen then slides the button in over the next
            // frames.
            clothes->setX(clothesButtonOffscreenX);
            clothes->play();
        }
        if (body) body->stop();
    } else {
        if (!clothesHUD) {
            if (parts.clothesMenu) {
                clothesHUD = parts.clothesMenu(gameObj, clip, &workerData);
            } else {
                Tracer::info("The clothes menu is not there yet");
            }
        }
        if (clothesHUD) clothesHUD->showHUD();
        if (bodyHUD) bodyHUD->hideHUD();
        if (body) {
            body->setX(bodyButtonOffscreenX);
            body->play();
        }
        if (clothes) clothes->stop();
    }
}

// May be null, when the factory for that mode was left empty.
std::shared_ptr<CharacterEditorMenu> CharacterEditorScreen::currentMenu() const {
    return whichMode == MODE_BODY ? bodyHUD : clothesHUD;
}

// Sets the menu's present section again so that its content is built afresh from the record.
// `fromEvent` is handed on to the menu, and a menu that has shown no section yet is left alone.
void CharacterEditorScreen::rerunSection(const std::shared_ptr<CharacterEditorMenu>& menu, bool fromEvent) {
    if (!menu) return;
    const std::string section = menu->currentSectionName();
    if (!section.empty()) menu->setSection(section, false, fromEvent);
}

void CharacterEditorScreen::updateScreen(Event&) {
    if (!clip) return;
    // Keeps the screen alive until the end of the frame, even if one of the parts causes it to be
    // dropped on the way.
    auto keepAlive = weak_from_this().lock();
    if (worker) worker->animateModel();
    if (colorOverlay) colorOverlay->updateScreen();
    if (auto menu = currentMenu()) menu->updateScreen();
    if (scrollingTiles) scrollingTiles->updateScreen();
    auto slide = [](const std::shared_ptr<Clip>& button, double target) {
        if (!button || button->x() == target) return;
        const double remaining = target - button->x();
        // Covers a third of the remaining way in a frame: from 0 toward 90 the button goes to 30,
        // then 50, then about 63. Thirds alone would never quite arrive, so within 1.1 it lands
        // exactly on the target, which also ends the slide and lets placeControls recognise a
        // button at rest.
        button->setX(std::abs(remaining) <= 1.1 ? target : button->x() + remaining / 3);
    };
    slide(child("body_btn"), bodyButtonTargetX);
    slide(child("clothes_btn"), clothesButtonTargetX);
}

// ---------------------------------------------------------------------------
// the figure

void CharacterEditorScreen::react(const char* label) {
    // Does nothing when the figure could not be built, so callers need no test of their own.
    if (worker) worker->playAnimation(label);
}

void CharacterEditorScreen::redoClothing(const std::string& type) {
    if (worker) worker->redoClothing(type);
}

// ---------------------------------------------------------------------------
// changes from the menus

std::string* CharacterEditorScreen::itemSlot(data::WorkerData& worker, const std::string& type) {
    if (type == "hair") return &worker.hair;
    if (type == "bangs") return &worker.bangs;
    if (type == "facialhair") return &worker.facialhair;
    if (type == "shirt") return &worker.shirt;
    if (type == "pants") return &worker.pants;
    if (type == "jacket") return &worker.jacket;
    if (type == "shoes") return &worker.shoes;
    if (type == "hat") return &worker.hat;
    if (type == "acca") return &worker.acca;
    if (type == "accb") return &worker.accb;
    if (type == "accc") return &worker.accc;
    if (type == "accd") return &worker.accd;
    return nullptr;
}

// Stores one change in the record without touching the figure. Types it does not know are ignored.
void CharacterEditorScreen::writeChange(data::WorkerData& worker, const std::string& type,
                                        const std::optional<std::string>& sku) {
    const double styles = data::WorkerData::EYE_STYLE_MAX;
    if (type == "hairColor") {
        worker.hairColor = colorOf(sku);
    } else if (type == "skinTone") {
        worker.skinTone = colorOf(sku);
    } else if (type == "eyeColor") {
        // The eye colour is stored by its place in the light colour list; a colour that is not in
        // the list counts as the first.
        const auto& colors = data::WorkerData::eyeColorOptionsLight;
        const auto found = std::find(colors.begin(), colors.end(), colorOf(sku));
        const double index = found == colors.end() ? 0 : double(found - colors.begin());
        // One number holds both eye shape and colour: the shape, from 1 to `styles`, plus `styles`
        // for each place in the colour list. With 10 shapes, 13 is shape 3 in colour 1; choosing
        // colour 2 keeps fmod(12, 10) + 1 = 3 and adds 20, giving 23.
        worker.eyeStyle = (std::fmod(worker.eyeStyle - 1, styles) + 1) + styles * index;
    } else if (type == "eyeStyle") {
        const auto shape = numberOf(sku);
        // Without a usable shape the present eyes are kept, where colours and freckles fall back
        // to 0.
        if (!shape) return;
        // The reverse case keeps the colour and changes the shape. With 10 shapes, 13 lies in
        // group ceil(1.3) - 1 = 1, so shape 5 gives 15. Rounding up matters at the end of a group:
        // 20 is shape 10 of group 1, not the start of group 2.
        worker.eyeStyle = *shape + styles * (std::ceil(worker.eyeStyle / styles) - 1);
    } else if (type == "freckles") {
        const auto value = numberOf(sku);
        worker.freckles = value && *value > 0 ? *value : 0;
    } else if (std::string* slot = itemSlot(worker, type)) {
        *slot = sku.value_or("");
    }
}

// Handles a choice from either menu in stages: record, bangs section, figure, reaction, colour
// panel. The stages that may throw have their own try block, so a failure in one does not keep the
// later ones from running.
void CharacterEditorScreen::onChangeClothes(events::ChangeClothingEvent& event) {
    if (!clip) return;
    auto keepAlive = weak_from_this().lock();
    const std::string type = event.clothingType.value_or("");
    const std::string sku = event.sku.value_or("");
    try {
        // The record comes first, because the figure updated further down works from a pointer to
        // it.
        writeChange(workerData, type, event.sku);
    } catch (...) {
    }
    if (isGarmentSlot(type)) didChangeClothing = true;
    if (type == "hair") {
        try {
            // Bangs can be chosen just with hair that the catalogue marks as supporting them;
            // without a catalogue the sub-section is turned off.
            const bool bangs = gameObj->clothingData &&
                               gameObj->clothingData->clothingHasOption(sku, data::ClothingItem::OPTIONS_SUPPORTS_BANGS);
            if (bodyHUD) {
                if (bangs) {
                    bodyHUD->enableSubSection(HAIR_BANGS);
                } else {
                    bodyHUD->disableSubSection(HAIR_BANGS);
                }
            }
        } catch (const std::exception& e) {
            Tracer::error("Error handling a hairstyle change: " + std::string(e.what()));
        }
    }
    try {
        if (worker) {
            if (type == "hairColor") {
                worker->updateHairColor();
            } else if (type == "skinTone") {
                worker->updateSkinTone();
            } else if (type == "eyeStyle" || type == "eyeColor" || type == "freckles") {
                // Eyes and freckles have no clothing type of their own to redo, so their change is
                // drawn by redoing the hair.
                worker->redoClothing("hair");
            } else {
                worker->redoClothing(type);
            }
        }
    } catch (...) {
    }
    // Items in this list get one reaction and the remaining items the other; changes of colour,
    // eyes or freckles play none.
    if (type == "hair" || type == "facialhair" || type == "bangs" || type == "accd" || type == "acca" || type == "hat") {
        react("react2");
    } else if (type != "hairColor" && type != "skinTone" && type != "freckles" && type != "eyeStyle" &&
               type != "eyeColor") {
        react("react1");
    }
    try {
        // An open palette belongs to the item chosen before, so it goes away whatever the new
        // choice is.
        if (colorOverlay) colorOverlay->removeColorPalette();
        // The panel is for clothes mode; a tinting item that arrives in body mode hides it
        // instead.
        if (gameObj->clothingData && gameObj->clothingData->clothingIsTinting(sku) && whichMode == MODE_CLOTHES) {
            showColorPanel(sku);
        } else if (colorOverlay) {
            colorOverlay->hideColorPanel();
        }
    } catch (...) {
    }
}

void CharacterEditorScreen::showColorPanel(const std::string& sku, bool fromSection) {
    if (!colorOverlay) return;
    // The hint pulses when an item was just picked, no colour has been changed in this editor yet
    // and the Tavi is new. Opening a section that already has a tinting item shows the panel
    // without it.
    colorOverlay->showColorPanel(sku, !fromSection && !didChangeColor && !isEditing);
}

void CharacterEditorScreen::onChangedColor(Event&) { didChangeColor = true; }

void CharacterEditorScreen::onChangeClothesSection(events::ChangeClothingEvent& event) {
    if (!clip) return;
    if (colorOverlay) colorOverlay->removeColorPalette();
    const std::string sku = event.sku.value_or("");
    // Nothing is worn in the section, so there is no item whose channels could be shown.
    if (sku.empty()) {
        if (colorOverlay) colorOverlay->hideColorPanel();
    } else if (gameObj->clothingData && gameObj->clothingData->clothingIsTinting(sku) && whichMode == MODE_CLOTHES) {
        showColorPanel(sku, true);
    } else if (colorOverlay) {
        colorOverlay->hideColorPanel();
    }
}

// Picks new hair for the gender that the record already holds: whoever sends the event sets the
// gender before sending it. Clothes, face and name stay as they are.
void CharacterEditorScreen::onChangeGender(Event&) {
    if (!clip) return;
    auto keepAlive = weak_from_this().lock();
    if (workerData.gender == data::WorkerData::GENDER_FEMALE) {
        workerData.hair = pickWorn("hair_", randomGirlHair.data(), randomGirlHair.size(), workerData.hair);
        workerData.bangs = pickWorn("hairparts_b_", randomGirlBangs.data(), randomGirlBangs.size(), "");
        // The random list holds places in `hairColorOptions`, not colours, so its entries must be
        // valid indexes of that array.
        workerData.hairColor = data::WorkerData::hairColorOptions[static_cast<std::size_t>(pick(randomHairColors))];
        workerData.facialhair = "";
    } else {
        workerData.hair = pickWorn("hair_", randomGuyHair.data(), randomGuyHair.size(), workerData.hair);
        workerData.bangs = "";
        workerData.hairColor = data::WorkerData::hairColorOptions[static_cast<std::size_t>(pick(randomHairColors))];
    }
    try {
        if (worker) worker->updateModelLook();
    } catch (const std::exception& e) {
        Tracer::error("Error rebuilding the Tavi after a gender change: " + std::string(e.what()));
    }
    react("react1");
    // Both menus are brought up to date, the one out of view included, since what they offer may
    // depend on the gender.
    rerunSection(clothesHUD);
    if (bodyHUD) bodyHUD->getAvailableHair();
}

void CharacterEditorScreen::onUpdateFace(Event&) {
    if (!worker) return;
    try {
        worker->updateFacialLayout();
        worker->updateWeight();
    } catch (const std::exception& e) {
        Tracer::error("Error laying out the Tavi's face and body: " + std::string(e.what()));
    }
}

void CharacterEditorScreen::onChangeName(events::ChangeNameEvent& event) {
    if (!clip) return;
    workerData.workerName = event.newName;
    // The menu that is not on view may still have its finish section open with the old name in it.
    // Setting that section again refreshes it; the menu on view is left as it is.
    const auto& other = whichMode == MODE_CLOTHES ? bodyHUD : clothesHUD;
    if (other && other->currentSectionName() == FINISH) other->setSection(FINISH);
}

void CharacterEditorScreen::onShowingFinishPanel(Event&) {
    // The highlight invites the user to dress a new Tavi, so it is skipped once a garment was
    // changed or when a saved Tavi is being edited. clickClothes turns it off again.
    if (!clip || didChangeClothing || isEditing) return;
    if (auto clothes = child("clothes_btn")) {
        if (auto hiliter = std::dynamic_pointer_cast<Clip>(clothes->getChildByName("hiliter"))) {
            hiliter->gotoAndPlay(2);
            hiliter->setVisible(true);
        }
    }
}

// ---------------------------------------------------------------------------
// saved outfits

void CharacterEditorScreen::onSaveBookmark(events::BookmarkEvent&) {
    if (!clip || !gameObj->bookmarkManager) return;
    data::RecordObject outfit = workerData.getDataToSave();
    outfit.set("bookmarkID", data::RecordValue(-1.0));
    // A save that was refused ends here, with no sound, no reaction and no rebuilt section that
    // would suggest success.
    if (!gameObj->bookmarkManager->saveBookmark(outfit)) return;
    if (gameObj->soundManager) gameObj->soundManager->playCachedSound("getstar.wav");
    react("react1");
    rerunSection(clothesHUD, true);
}

// Puts an outfit into the record and announces the four tint channels of its garments on the bus.
// It does not redraw the figure; callers do that afterwards.
void CharacterEditorScreen::setOutfit(const data::BookmarkedOutfit& outfit) {
    outfit.dress(workerData);
    // Without a catalogue or bus the outfit is still worn, and just the tint notices are left out.
    if (!gameObj->clothingData || !gameObj->apiHelper) return;
    for (const std::string* sku : outfit.garments()) {
        if (sku->empty()) continue;
        const auto colors = gameObj->clothingData->getTintChannelsFromSKU(*sku);
        events::ColorEvent notice(events::ColorEvent::SET_MULTI_TINT_GROUP, *sku, -1, colors[0], colors[1], colors[2],
                                  colors[3]);
        gameObj->apiHelper->dispatchEvent(notice);
    }
}

void CharacterEditorScreen::onLoadBookmark(events::BookmarkEvent& event) {
    if (!clip || !gameObj->bookmarkManager) return;
    auto keepAlive = weak_from_this().lock();
    const std::string id = event.bookmarkID.value_or("");
    try {
        const auto number = numberOf(id);
        // A text that is not a number and a number without a saved outfit end the same way, before
        // anything has been changed.
        const auto fetched = number ? gameObj->bookmarkManager->getDataForID(*number) : std::nullopt;
        if (!fetched) {
            Tracer::error("Not a valid bookmark.");
            return;
        }
        // Remembers what was worn before the outfit goes on, so that cancelling or deleting can
        // bring it back; it has to come before setOutfit, which overwrites the record.
        lastOutfit = data::BookmarkedOutfit(workerData.getDataToSave());
        setOutfit(data::BookmarkedOutfit(*fetched));
        // setOutfit changed just the record and the tints, so the figure is redone here.
        redoClothing("hat");
        redoClothing("shirt");
        redoClothing("shoes");
        react("react1");
        // Opened last, when the outfit is already on, so that it can be confirmed, cancelled or
        // deleted from the panel.
        if (clothesHUD) clothesHUD->showBookmarkPanel(id);
    } catch (const std::exception& e) {
        Tracer::error("Error loading from Bookmark " + id + ": " + e.what());
    }
}

void CharacterEditorScreen::restoreLastOutfit() {
    try {
        // With no outfit being tried on there is nothing to undo, so callers need not check first.
        if (!lastOutfit) return;
        // Works on a copy, because setOutfit sends events and a listener could reset `lastOutfit`
        // while it is in use.
        const data::BookmarkedOutfit outfit = *lastOutfit;
        setOutfit(outfit);
        redoClothing("hat");
        redoClothing("shirt");
        redoClothing("shoes");
        react("react1");
        // Dropped at the end, so a second call does nothing, while an exception on the way leaves
        // the snapshot in place.
        lastOutfit.reset();
    } catch (const std::exception& e) {
        Tracer::error("Error restoring last outfit: " + std::string(e.what()));
    }
}

void CharacterEditorScreen::onCancelBookmark(events::BookmarkEvent&) {
    if (!clip) return;
    restoreLastOutfit();
    // Called without the cancel flag, since the outfit was already undone on the line before.
    if (clothesHUD) clothesHUD->removeBookmarkPanel();
}

void CharacterEditorScreen::onConfirmBookmark(events::BookmarkEvent&) {
    if (!clip) return;
    // Forgetting the snapshot is what makes the outfit final: from here on restoreLastOutfit has
    // nothing to bring back.
    lastOutfit.reset();
    react("react2");
    if (clothesHUD) {
        clothesHUD->disableSaveOutfit();
        clothesHUD->removeBookmarkPanel();
    }
}

void CharacterEditorScreen::onTrashBookmark(events::BookmarkEvent& event) {
    if (!clip) return;
    if (gameObj->bookmarkManager) {
        if (const auto number = numberOf(event.bookmarkID)) gameObj->bookmarkManager->deleteBookmark(*number);
    }
    // The deleted outfit was being tried on, so the Tavi goes back to what it wore before; the
    // section is then run again to show the list without it.
    restoreLastOutfit();
    if (clothesHUD) {
        clothesHUD->removeBookmarkPanel();
        rerunSection(clothesHUD);
    }
}

// ---------------------------------------------------------------------------
// the filter grid

void CharacterEditorScreen::onShowScroller(events::ShowScrollerEvent& event) {
    if (!clip) return;
    // Read before the grid is destroyed, because that clears the flag. It makes the request work
    // as a toggle: asking while the filter grid is open just closes it.
    const bool hadFilterGrid = scrollingTiles && scrollingTilesIsFilter;
    if (scrollingTiles) {
        scrollingTiles->destroy();
        scrollingTiles.reset();
        scrollingTilesIsFilter = false;
    }
    const std::string category = event.category.value_or("");
    if (category.rfind("clothesfilter", 0) != 0 || hadFilterGrid) return;
    const auto underscore = category.find('_');
    // The slot follows the underscore: "clothesfilter_shirt" gives "shirt", and a category with no
    // underscore gives "".
    const std::string slot = underscore == std::string::npos ? "" : category.substr(underscore + 1);
    const auto keys = data::ClothingData::getFilters(slot);
    const auto found = std::find(keys.begin(), keys.end(), event.sku.value_or(""));
    // -1 means that none of the slot's keys is the current one.
    const int selected = found == keys.end() ? -1 : static_cast<int>(found - keys.begin());
    const double viewHeight = gridViewHeight();
    if (const auto& make = CharacterEditorParts::installed().filterGrid) {
        scrollingTiles = make(gameObj, menuHolder, keys, selected, viewHeight);
        // A factory may return null, and then no grid counts as open.
        scrollingTilesIsFilter = scrollingTiles != nullptr;
    } else {
        Tracer::info("The item-type filter grid is not there yet");
    }
}

void CharacterEditorScreen::onRemoveScroller(events::ShowScrollerEvent&) {
    if (!scrollingTiles) return;
    scrollingTiles->destroy();
    scrollingTiles.reset();
    scrollingTilesIsFilter = false;
}

void CharacterEditorScreen::onChooseScroller(events::ShowScrollerEvent& event) {
    if (!clip) return;
    // Here the category has to match in full, with no slot after it, unlike the request that opens
    // the grid.
    if (event.category.value_or("") != "clothesfilter") {
        Tracer::debug("[CLICKED UNKNOWN SCROLLER]");
        return;
    }
    // The filter goes to the clothes menu, and the grid closes after that, so a choice always ends
    // the selection.
    if (clothesHUD) clothesHUD->setFilter("clothes", event.sku.value_or(""));
    if (scrollingTiles) {
        scrollingTiles->destroy();
        scrollingTiles.reset();
        scrollingTilesIsFilter = false;
    }
}

// ---------------------------------------------------------------------------
// buttons, saving and leaving

void CharacterEditorScreen::clickBody(Event&) {
    if (!clip) return;
    if (gameObj->soundManager) gameObj->soundManager->playCachedSound("popclick2.wav");
    setMode(MODE_BODY);
}

void CharacterEditorScreen::clickClothes(Event&) {
    if (!clip) return;
    if (gameObj->soundManager) gameObj->soundManager->playCachedSound("popclick4.wav");
    setMode(MODE_CLOTHES);
    // The hint has done its work once the user goes to the clothes, so it is put back on its first
    // frame and hidden.
    if (auto clothes = child("clothes_btn")) {
        if (auto hiliter = std::dynamic_pointer_cast<Clip>(clothes->getChildByName("hiliter"))) {
            hiliter->gotoAndStop(1);
            hiliter->setVisible(false);
        }
    }
}

void CharacterEditorScreen::clickBack(Event&) {
    if (!clip) return;
    if (gameObj->soundManager) gameObj->soundManager->playCachedSound("talkbubble.wav");
    // The popup may outlast the screen, so its callback holds a weak pointer and does nothing once
    // the screen is gone.
    auto self = weak_from_this();
    gameObj->showPopupScreen(workerData.workerID == -1 ? NEW_TAVI_EXIT_TEXT : SAVED_TAVI_EXIT_TEXT, [self] {
        if (auto screen = self.lock()) screen->clickConfirmBack();
    });
}

void CharacterEditorScreen::clickTrash(Event&) {
    if (!clip) return;
    if (gameObj->soundManager) gameObj->soundManager->playCachedSound("talkbubble.wav");
    auto self = weak_from_this();
    gameObj->showPopupScreen(
        DELETE_TEXT,
        [self] {
            if (auto screen = self.lock()) screen->clickConfirmTrash();
        },
        [self] {
            if (auto screen = self.lock()) screen->clickCancelTrash();
        });
    // Played as soon as the question is put, without waiting for the answer; clickCancelTrash
    // plays the matching reaction if the user declines.
    react("askdelete");
}

void CharacterEditorScreen::clickVideo(Event&) {
    if (!clip) return;
    if (gameObj->soundManager) gameObj->soundManager->playButtonClick();
    showInitialTraining();
}

void CharacterEditorScreen::showInitialTraining() {
    gameObj->showPopupWindow("Creating Tavis", "videos/training_tavi_01.svg", false);
}

// Turns off the clip itself as well as its children, so neither the stage area nor the buttons
// take presses.
void CharacterEditorScreen::stopInput() {
    if (!clip) return;
    clip->setMouseEnabled(false);
    clip->setMouseChildren(false);
}

void CharacterEditorScreen::resumeInput() {
    if (!clip) return;
    clip->setMouseEnabled(true);
    clip->setMouseChildren(true);
}

// Starts the transition and returns at once; the editor is closed from the callback, if it still
// exists by then. Until that moment it stays on the stage, which is why callers stop the input
// first.
void CharacterEditorScreen::leave() {
    auto self = weak_from_this();
    gameObj->showTransitionScreen(
        gameObj->gameOverlay, false,
        [self] {
            if (auto screen = self.lock()) screen->transitionReady();
        },
        true);
}

void CharacterEditorScreen::onClickedFinish(Event&) {
    if (!clip) return;
    auto keepAlive = weak_from_this().lock();
    // Input stops before saving, so a second press on Finish cannot save the Tavi again while the
    // screen is leaving.
    stopInput();
    if (gameObj->userData) gameObj->userData->setTrained(TRAINED_KEY);
    if (gameObj->taviManager) {
        data::RecordObject record = workerData.getDataToSave();
        if (!gameObj->taviManager->saveTavi(record)) {
            // Nothing was kept (the message bar says why): stay, so the Tavi
            // is not lost and Save can be tried again.
            resumeInput();
            // Tells listeners on the bus, such as the finish panel that defines the event, that
            // the save did not go through.
            if (gameObj->apiHelper) gameObj->apiHelper->broadcastEvent(models::FinishPanel::SAVE_FAILED);
            return;
        }
    }
    leave();
}

void CharacterEditorScreen::clickConfirmBack() {
    if (!clip) return;
    stopInput();
    leave();
}

// After a deletion the id becomes -1, so the select screen, which is given the id on closing, is
// not asked for a Tavi that no longer exists.
void CharacterEditorScreen::clickConfirmTrash() {
    if (!clip) return;
    stopInput();
    // A deletion that could not be kept leaves the Tavi where it was, and
    // the carousel centres it.
    if (gameObj->taviManager && gameObj->taviManager->deleteTavi(workerData.workerID)) workerData.workerID = -1;
    leave();
}

void CharacterEditorScreen::clickCancelTrash() {
    if (!clip) return;
    react("canceldelete");
}

void CharacterEditorScreen::transitionReady() { closeEditorScreen(); }

void CharacterEditorScreen::closeEditorScreen() {
    if (!gameObj) return;
    auto keepAlive = weak_from_this().lock();
    // A local copy, because removing the screen may run destroy(), which clears the member.
    auto* game = gameObj;
    // The select screen is opened before the editor is removed, so a failure there still leaves
    // the user with a working screen.
    if (!game->showCharacterSelectScreen(workerData.workerID)) {
        // The editor stays, open to input again (the game module told the user).
        takePressesAgain(clip.get());
        return;
    }
    game->removeCharacterEditorScreen();
}

void CharacterEditorScreen::onAdDimensions(events::AdDimensionEvent& event) {
    if (!clip || !gameObj) return;
    const double h = gameObj->adHeightInUnits(event);
    usingAdHeight = h;
    // Kept in the game module too, where setupScreen reads it when an editor is next opened.
    gameObj->adAreaHeight = h;
    gameObj->updateBannerPlaceholder(h);
    const double y = gameObj->OFFSCREEN_TOP + h + topFloatPadding + gameObj->screenPaddingTop;
    for (const char* name : {"back_btn", "trash_btn", "video_btn"}) {
        if (auto button = child(name)) button->setY(y);
    }
    if (menuHolder) menuHolder->setY(gameObj->OFFSCREEN_TOP + h + gameObj->screenPaddingTop);
    // Comes after `usingAdHeight` was set, since gridViewHeight subtracts it.
    if (scrollingTiles) scrollingTiles->adjustViewHeight(gridViewHeight());
}

void CharacterEditorScreen::destroy() {
    // A cleared `gameObj` means the work is done, so destroy() can be called again, by the
    // destructor for one, without effect.
    if (!gameObj) return;
    // Leaves the bus first, so events that the parts send while they are taken down do not come
    // back into a half-dismantled screen.
    subscribe(false);
    if (colorOverlay) colorOverlay->destroy();
    colorOverlay.reset();
    if (clip) {
        for (const char* name : {"body_btn", "clothes_btn", "back_btn", "trash_btn", "video_btn"}) {
            if (auto button = child(name)) button->removeListenersOf(this);
        }
        clip->removeEventListener(Event::ENTER_FRAME, this, &CharacterEditorScreen::updateScreen);
    }
    // The parts go while the clip and the holders they were built in are still there; the
    // containers follow below.
    if (bodyHUD) bodyHUD->destroy();
    if (clothesHUD) clothesHUD->destroy();
    bodyHUD.reset();
    clothesHUD.reset();
    if (scrollingTiles) scrollingTiles->destroy();
    scrollingTiles.reset();
    if (worker) worker->destroy();
    worker.reset();
    lastOutfit.reset();
    // The holders are taken from their parent before the references are dropped, since the parent
    // may hold them as well.
    if (colorOverlayHolder && colorOverlayHolder->parent()) colorOverlayHolder->parent()->removeChild(colorOverlayHolder.get());
    if (menuHolder && menuHolder->parent()) menuHolder->parent()->removeChild(menuHolder.get());
    colorOverlayHolder.reset();
    menuHolder.reset();
    if (clip && clip->parent()) clip->parent()->removeChild(clip.get());
    clip.reset();
    // Cleared last: the steps above still need it, and from now on it marks the screen as taken
    // down.
    gameObj = nullptr;
}

}  // namespace customerGame::screens
