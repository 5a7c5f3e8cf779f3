/*
 * Drives the scene editor's tab bar: picking a section opens its first sub-section, and a
 * sub-section brings its own strip, panel or buttons. Control runs from setSection through
 * setSubSection to buildSubSection, which builds what the new type needs and removes the controls
 * of the other types. The content is read from the scene's current selection and its sceneData, so
 * a changed selection shows once the sub-section is built again. Button presses go back out as
 * broadcast events or calls on the scene, and scroller events go through the game's apiHelper.
 */
#include "customerGame/models/SceneHUD.h"

#include <algorithm>
#include <cstdlib>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/GameData.h"
#include "customerGame/data/SceneData.h"
#include "customerGame/events/ShowScrollerEvent.h"
#include "customerGame/managers/SoundManager.h"
#include "customerGame/models/EmotePanel.h"
#include "customerGame/models/FinishPanel.h"
#include "customerGame/models/SceneBubble.h"
#include "customerGame/models/ScrollingBGSet.h"
#include "customerGame/models/ScrollingBubbleSet.h"
#include "customerGame/models/ScrollingBubbleStyleSet.h"
#include "customerGame/models/ScrollingBubbleTailSet.h"
#include "customerGame/managers/TaviManager.h"
#include "customerGame/models/SceneFigure.h"
#include "customerGame/models/ScrollingCharacterSet.h"
#include "customerGame/models/ScrollingCustomerStyleSet.h"
#include "customerGame/models/ScrollingPoseSet.h"
#include "customerGame/models/ScrollingTaviSet.h"
#include "customerGame/models/ScrollingFontSet.h"
#include "customerGame/models/ScrollingPropSet.h"
#include "customerGame/models/TextPanel.h"
#include "runtime/display/Clip.h"
#include "runtime/events/PointerEvent.h"
#include "wendmoor/api/utils/ClipUtility.h"
#include "customerGame/screens/SceneEditorScreen.h"
#include "customerGame/utils/APIHelper.h"
#include "wendmoor/api/utils/Tracer.h"

using wendmoor::api::utils::ClipUtility;
using wendmoor::api::utils::Tracer;

namespace customerGame::models {

namespace {
bool trovecardOf(const screens::SceneEditorScreen* scene) { return scene && scene->isTrovecardEditor; }
}  // namespace

// Static, because the base constructor needs the list before this class's members exist. Both
// lists live until the program ends, so the returned reference stays valid.
const std::vector<std::string>& SceneHUD::sectionNamesFor(bool trovecard) {
    static const std::vector<std::string> sceneSections{"back", "moveperson", "addperson", "talk", "bg", "finish"};
    static const std::vector<std::string> cardSections{"back", "moveperson", "bg", "finish"};
    return trovecard ? cardSections : sceneSections;
}

// The first name in each list is the one setSection opens, so the order decides behaviour and not
// just the row of tabs. A section without an entry here, such as "finish", has no sub-sections.
const std::map<std::string, std::vector<std::string>>& SceneHUD::subSectionsFor(bool trovecard) {
    static const std::map<std::string, std::vector<std::string>> sceneSubs{
        {"moveperson", {"selecttavi", "pose", "emote", "clothes", "props"}},
        {"talk", {"selecttext", "text_input", "text_style", "text_position", "text_font"}},
        {"bg", {"new_bg", "move_bg"}},
    };
    static const std::map<std::string, std::vector<std::string>> cardSubs{
        {"moveperson", {"pose", "emote", "props"}},
        {"bg", {"new_bg", "move_bg"}},
    };
    return trovecard ? cardSubs : sceneSubs;
}

// The opening section depends on the scene: a card editor or an existing scene starts on its
// figures, a new scene on adding one. Called from a constructor, setSection is this class's own
// version, and its weak_from_this lock yields null since no shared_ptr owns the object yet.
SceneHUD::SceneHUD(core::GameModule* gameObj, std::shared_ptr<runtime::display::Container> container,
                   screens::SceneEditorScreen* scene, bool isExistingScene)
    : HUD(gameObj, std::move(container), sectionNamesFor(trovecardOf(scene))),
      scene(scene),
      sectionNames(sectionNamesFor(trovecardOf(scene))),
      subSections(subSectionsFor(trovecardOf(scene))) {
    setSection(trovecardOf(scene) || isExistingScene ? "moveperson" : "addperson");
}

SceneHUD::~SceneHUD() = default;

void SceneHUD::sendScroller(const std::string& type, const std::string& category, const std::string& sku) {
    if (!gameObj || !gameObj->apiHelper) return;
    events::ShowScrollerEvent event(type, category.empty() ? std::nullopt : std::optional<std::string>(category),
                                    sku.empty() ? std::nullopt : std::optional<std::string>(sku), true);
    gameObj->apiHelper->dispatchEvent(event);
}

// The visible left edge lies at minus OFFSCREEN_LEFT: if that were 40, panels would start at -40.
double SceneHUD::contentLeft() const { return gameObj ? -gameObj->OFFSCREEN_LEFT : 0; }
double SceneHUD::contentRight() const { return visibleWidth(); }

// The strip is taken out of the member before it is destroyed, so code called back during destroy
// finds no scroller and cannot destroy it twice. The panels are dropped the same way.
void SceneHUD::destroyScroller() {
    if (!scroller) return;
    auto strip = std::move(scroller);
    scroller.reset();
    strip->destroy();
}

// Builds the control once and afterwards just raises it. The x and y passed in count on the first
// call alone, so moving an existing control is the job of rebuildForNewEdges.
std::shared_ptr<runtime::display::Clip> SceneHUD::showControl(std::shared_ptr<runtime::display::Clip>& slot,
                                                              const char* symbol, double x, double y) {
    if (!slot) {
        slot = ClipUtility::getNewMovieClip(symbol);
        slot->setX(x);
        slot->setY(y);
    }
    clip->addChild(slot);  // raised above a new strip
    return slot;
}

// Listeners registered with this object are removed from the control and its direct children,
// since in the panels it is the buttons that carry them. A listener on a deeper child would stay
// behind.
void SceneHUD::removeControl(std::shared_ptr<runtime::display::Clip>& slot) {
    if (!slot) return;
    slot->removeListenersOf(this);
    if (auto* c = slot->asContainer()) {
        for (int i = 0; i < c->numChildren(); ++i) c->getChildAt(i)->removeListenersOf(this);
    }
    if (slot->parent()) slot->parent()->removeChild(slot);
    slot.reset();
}

// Panels tied to the left edge are shifted by the given amount, while the buttons at the right are
// placed afresh from the new right edge. With contentRight at 600 they land at 566, by the same
// formula buildSubSection uses.
void SceneHUD::rebuildForNewEdges(double leftShift) {
    HUD::rebuildForNewEdges(leftShift);
    shiftX(movebg_panel, leftShift);
    if (emote_panel) shiftX(emote_panel->clip, leftShift);
    if (textPanel) shiftX(textPanel->clip, leftShift);
    if (finishPanel) shiftX(finishPanel->clip, leftShift);
    for (const auto& part : {sit_button, filter_button}) {
        if (part) part->setX(contentRight() - 34);
    }
    if (scroller) scroller->adjustViewWidth();
}

void SceneHUD::setSection(const std::string& type, bool fromClick, bool fromEvent, double forcedStartingIndex) {
    if (type == "back") {
        broadcastEvent("clickedBack");
        return;
    }
    // Holds a reference for the rest of the call, as the events and scene calls below may lead an
    // owner to let go of this HUD.
    auto self = weak_from_this().lock();
    if (type != "moveperson" && scene) {
        scene->selectTavi(-1);
        scene->hideTaviSelector();
    }
    if (!scene && !gameObj) return;
    HUD::setSection(type, fromClick, fromEvent, forcedStartingIndex);
    destroyScroller();
    // This strip belongs to the section itself. "addperson" has no sub-sections, so the code below
    // still calls setSubSection with "none", which spares the strip because it checks for this
    // section.
    if (type == "addperson") {
        auto categories = std::make_shared<ScrollingSet::Items>();
        if (gameObj && gameObj->gameData)
            for (const auto& c : gameObj->gameData->getCharacterCategories()) categories->emplace_back(c);
        scroller = ScrollingSet::create<ScrollingCharacterSet>(gameObj, clip, categories, 0);
        sendScroller(events::ShowScrollerEvent::SHOW_SCROLLER, "mine");
    }
    if (type == "finish") {
        std::string title = scene && scene->sceneData ? scene->sceneData->sceneTitle : "";
        // A title of nothing but blanks counts as empty, so "  " is shown as "My Scene". The
        // scene's own title is left as it is.
        if (title.find_first_not_of(" \t\r\n") == std::string::npos) title = "My Scene";
        if (!finishPanel)
            finishPanel = std::make_shared<FinishPanel>(gameObj, clip, contentLeft(), 35, trovecardOf(scene));
        finishPanel->showPanel(title);
    } else if (finishPanel) {
        auto panel = std::move(finishPanel);
        finishPanel.reset();
        panel->destroy();
    }
    // A type that is not in this HUD's list, such as "talk" in a card editor, stops here, before
    // the row of sub-sections is rebuilt.
    if (std::find(sectionNames.begin(), sectionNames.end(), type) == sectionNames.end()) return;
    cleanupTabRow(false, true);
    auto subs = subSections.find(type);
    if (subs != subSections.end()) {
        setupTabRow(subs->second, true);
        setSubSection(subs->second.front());
    } else {
        setSubSection("none");
    }
}

// Makes sure there is a figure to edit: with no selection and at least one figure, picks the
// first. An exception is logged and not passed on, so callers must still check the index
// afterwards.
void SceneHUD::autoSelectFigure() {
    if (!scene || scene->selectedTaviIndex != -1 || scene->tavis.empty()) return;
    try {
        scene->selectTavi(0, false);
    } catch (const std::exception& error) {
        Tracer::error("Error auto-selecting a Tavi: ", error.what());
    }
}

// The order matters: the old strip goes before a new one is made, and a figure is selected before
// buildSubSection reads the selection. REMOVE_SCROLLER goes out last, except for "new_bg", whose
// build has just asked for a scroller, and in the "addperson" section.
void SceneHUD::setSubSection(const std::string& type, bool fromClick) {
    auto self = weak_from_this().lock();
    HUD::setSubSection(type, fromClick);
    if (currentSection.value_or("") != "addperson") destroyScroller();
    if (type == "pose" || type == "props" || type == "clothes" || type == "emote") autoSelectFigure();
    buildSubSection(type);
    if (type != "new_bg" && currentSection.value_or("") != "addperson")
        sendScroller(events::ShowScrollerEvent::REMOVE_SCROLLER);
}

void SceneHUD::buildSubSection(const std::string& type) {
    auto* game = gameObj;
    // The index is checked against sceneData, yet the branches below also use it on scene->tavis,
    // so the two lists must keep the same length and order.
    const bool figure = scene && scene->selectedTaviIndex >= 0 &&
                        scene->selectedTaviIndex < static_cast<int>(scene->sceneData->tavis.size());
    const bool bubble = scene && scene->selectedBubbleIndex >= 0 &&
                        scene->selectedBubbleIndex < static_cast<int>(scene->sceneData->bubbles.size());
    const double buttonY = 35 + (77 - 56) / 2.0;
    using Items = ScrollingSet::Items;

    // Strips.
    if (game && game->gameData && scene) {
        const auto& data = *game->gameData;
        // items and looks run in parallel, one entry per figure: an own Tavi by ID and stored
        // outfit, a customer by type and style, with style "1" when none is stored.
        if (type == "selecttavi") {
            auto items = std::make_shared<Items>();
            auto looks = std::make_shared<Items>();
            for (std::size_t i = 0; i < scene->tavis.size(); ++i) {
                const auto& entry = scene->sceneData->tavis[i];
                if (scene->tavis[i]->isWorker) {
                    items->emplace_back(entry.workerID);
                    looks->emplace_back(entry.clothingData.value_or(""));
                } else {
                    items->emplace_back(entry.customerType.value_or(""));
                    looks->emplace_back(entry.clothingData.value_or("1"));
                }
            }
            scroller = ScrollingSet::create<ScrollingTaviSet>(game, clip, items, scene->selectedTaviIndex, looks);
        } else if (type == "pose" && figure) {
            const auto& entry = scene->sceneData->tavis[scene->selectedTaviIndex];
            // Customers whose type begins with "Gearmund" have a pose list of their own. A stored
            // pose missing from the chosen list is passed on as -1 in place of an index.
            const bool robot = !scene->tavis[scene->selectedTaviIndex]->isWorker &&
                               entry.customerType.value_or("").rfind("Gearmund", 0) == 0;
            const auto& poses = robot ? data.gearmundPoses : data.getPoses();
            const auto at = std::find(poses.begin(), poses.end(), entry.pose);
            auto items = std::make_shared<Items>(poses.begin(), poses.end());
            data::RecordValue look = nullptr;
            std::optional<std::string> customer;
            if (scene->tavis[scene->selectedTaviIndex]->isWorker) {
                if (auto object = managers::TaviManager::getDataFromSceneString(entry.clothingData)) look = *object;
            } else {
                look = entry.clothingData.value_or("1");
                customer = entry.customerType;
            }
            scroller = ScrollingSet::create<ScrollingPoseSet>(
                game, clip, items, at == poses.end() ? -1 : double(at - poses.begin()), look, customer);
        } else if (type == "clothes" && figure) {
            const auto& entry = scene->sceneData->tavis[scene->selectedTaviIndex];
            if (scene->tavis[scene->selectedTaviIndex]->isWorker) {
                broadcastEvent("startEditingClothing");
            } else {
                // Turns the catalogue's flags into style numbers: 1 is offered to every customer,
                // B to Z give 2 to 7, and extra1 to extra16 give 8 to 23. A customer with H and
                // extra2 gets 1, 3 and 9, so a stored style of 3 selects index 1.
                static const char* const flags[] = {"B", "H", "W", "X", "Y", "Z"};
                const std::string id = entry.customerType.value_or("");
                std::vector<double> styles{1};
                for (int i = 0; i < 6; ++i)
                    if (data.customerHasStyle(id, flags[i])) styles.push_back(i + 2);
                for (int n = 1; n <= 16; ++n)
                    if (data.customerHasStyle(id, "extra" + std::to_string(n))) styles.push_back(7 + n);
                const double current = std::atof(entry.clothingData.value_or("1").c_str());
                const auto at = std::find(styles.begin(), styles.end(), current);
                auto items = std::make_shared<Items>(styles.begin(), styles.end());
                scroller = ScrollingSet::create<ScrollingCustomerStyleSet>(
                    game, clip, items, at == styles.end() ? -1 : double(at - styles.begin()), entry.customerType);
            }
        } else if (type == "props" && figure) {
            auto items = std::make_shared<Items>();
            // Item 0 is the empty choice and stands for no prop, so real props count from 1. A
            // prop that the current filter leaves out gives -1, which keeps the empty choice from
            // being marked as the selected one.
            items->emplace_back(nullptr);
            const auto& prop = scene->sceneData->tavis[scene->selectedTaviIndex].prop;
            double selected = prop ? -1 : 0;
            for (const auto& sku : data.getPropSKUs(propFilterMode)) {
                if (prop && sku == *prop) selected = static_cast<double>(items->size());
                items->emplace_back(sku);
            }
            scroller = ScrollingSet::create<ScrollingPropSet>(game, clip, items, selected);
        } else if (type == "selecttext") {
            auto items = std::make_shared<Items>();
            auto clips = std::make_shared<ScrollingBubbleSet::ClipList>();
            for (const auto& b : scene->bubbles) {
                items->emplace_back(b->bubbleID);
                clips->push_back(b->clip);
            }
            scroller = ScrollingSet::create<ScrollingBubbleSet>(game, clip, items, scene->selectedBubbleIndex, clips);
        } else if (type == "text_style" && bubble) {
            const auto& types = data.getBubbleTypes();
            const auto at = std::find(types.begin(), types.end(), scene->sceneData->bubbles[scene->selectedBubbleIndex].type);
            auto items = std::make_shared<Items>(types.begin(), types.end());
            scroller = ScrollingSet::create<ScrollingBubbleStyleSet>(game, clip, items,
                                                                     at == types.end() ? -1 : double(at - types.begin()));
        } else if (type == "text_position" && bubble) {
            // Offers the positions that mean something for the kind: two for the banner 5, four
            // corners for 6, a single entry for 8 and 9, which have no box, and all nine
            // otherwise. An unlisted position falls back to the first entry here, where the pose,
            // style and font strips use -1.
            const auto& entry = scene->sceneData->bubbles[scene->selectedBubbleIndex];
            std::vector<double> positions;
            if (entry.type == 5) positions = {1, 2};
            else if (entry.type == 6) positions = {1, 2, 3, 4};
            else if (entry.type == 8 || entry.type == 9) positions = {1};
            else positions = {1, 2, 3, 4, 5, 6, 7, 8, 9};
            const auto at = std::find(positions.begin(), positions.end(), entry.position);
            auto items = std::make_shared<Items>(positions.begin(), positions.end());
            scroller = ScrollingSet::create<ScrollingBubbleTailSet>(
                game, clip, items, at == positions.end() ? 0 : double(at - positions.begin()), entry.type);
        } else if (type == "text_font" && bubble) {
            const auto& fonts = data.getFonts();
            // The catalogue must list at least one font, since front() is evaluated even when the
            // bubble has a font of its own.
            const auto font = scene->sceneData->bubbles[scene->selectedBubbleIndex].font.value_or(fonts.front());
            const auto at = std::find(fonts.begin(), fonts.end(), font);
            auto items = std::make_shared<Items>(fonts.begin(), fonts.end());
            scroller = ScrollingSet::create<ScrollingFontSet>(game, clip, items,
                                                              at == fonts.end() ? -1 : double(at - fonts.begin()));
        } else if (type == "new_bg") {
            const auto categories = data.getBackgroundCategories();
            std::string background = scene->sceneData->background;
            const auto category = data.getBackgroundCategory(background);
            // An unknown category falls back to index 0, and that index is then used to look up
            // the name to send, so there has to be at least one category.
            const auto at = category ? std::find(categories.begin(), categories.end(), *category) : categories.end();
            const double selected = at == categories.end() ? 0 : double(at - categories.begin());
            auto items = std::make_shared<Items>(categories.begin(), categories.end());
            scroller = ScrollingSet::create<ScrollingBGSet>(game, clip, items, selected);
            sendScroller(events::ShowScrollerEvent::SHOW_SCROLLER, categories[static_cast<std::size_t>(selected)]);
        }
    }

    // Panels and buttons, one of each at most. Panels sit on the design
    // frame; buttons at the row's ends sit at the visible edges, in the room
    // the strips leave there.
    if (type == "move_bg") {
        showControl(movebg_panel, "move_bg_panel", contentLeft(), 35);
        auto lock = std::dynamic_pointer_cast<runtime::display::Clip>(movebg_panel->getChildByName("lock_btn"));
        if (lock) {
            lock->addEventListener(runtime::events::PointerEvent::POINTER_DOWN, this, &SceneHUD::clickLockBackground);
            lock->gotoAndStop(scene && scene->shouldLockBG ? 1 : 2);
        }
        movebg_panel->setMouseEnabled(false);
    } else {
        // From here on, a control whose type does not match is removed, so calling this method
        // with a type that matches nothing clears the row.
        removeControl(movebg_panel);
    }
    if (type == "emote") showEmotePanel();
    else removeEmotePanel();
    if (type == "pose") {
        showControl(flip_button, "button_flip", 2, buttonY)
            ->addEventListener(runtime::events::PointerEvent::POINTER_DOWN, this, &SceneHUD::clickFlip);
        showControl(sit_button, "button_sit", contentRight() - 34, buttonY)
            ->addEventListener(runtime::events::PointerEvent::POINTER_DOWN, this, &SceneHUD::clickSit);
        updateSitButton();
    } else {
        removeControl(flip_button);
        removeControl(sit_button);
    }
    if (type == "props") {
        showControl(filter_button, "button_filter", contentRight() - 34, buttonY)
            ->addEventListener(runtime::events::PointerEvent::POINTER_DOWN, this, &SceneHUD::clickFilter);
        updateFilterButton();
    } else {
        // The icon sits inside the button's holder and is detached on its own, since removeControl
        // deals with the button alone.
        if (filter_button_icon && filter_button_icon->parent()) filter_button_icon->parent()->removeChild(filter_button_icon);
        filter_button_icon.reset();
        removeControl(filter_button);
    }
    if (type == "selecttavi") {
        showControl(trash_button, "button_trash", 2, buttonY)
            ->addEventListener(runtime::events::PointerEvent::POINTER_DOWN, this, &SceneHUD::clickTrash);
    } else {
        removeControl(trash_button);
    }
    if (type == "selecttext") {
        showControl(bubble_select_panel, "bubble_addremove_panel", 0, 35);
        if (auto add = bubble_select_panel->getChildByName("add_btn"))
            add->addEventListener(runtime::events::PointerEvent::POINTER_DOWN, this, &SceneHUD::clickBubbleAdd);
        if (auto trash = bubble_select_panel->getChildByName("trash_btn"))
            trash->addEventListener(runtime::events::PointerEvent::POINTER_DOWN, this, &SceneHUD::clickBubbleRemove);
    } else {
        removeControl(bubble_select_panel);
    }
    if (type == "text_input" && bubble) {
        if (!textPanel) textPanel = std::make_shared<TextPanel>(gameObj, clip, contentLeft(), 35);
        textPanel->showPanel(scene->sceneData->bubbles[scene->selectedBubbleIndex].text.value_or(""));
    } else if (textPanel) {
        auto panel = std::move(textPanel);
        textPanel.reset();
        panel->destroy();
    }
}

// Opens the props again so that the strip is refilled from getPropSKUs with the new filter, which
// is why the mode is stored first. Categories other than these two are ignored.
void SceneHUD::setFilter(const std::string& category, const std::string& filter) {
    if (category != "props" && category != "propfilter") return;
    propFilterMode = filter;
    setSubSection("props");
    updateFilterButton();
}

// Reads the stored record and not the figure: frame 2 for sitting, 1 for standing or no selection.
// clickSit calls it after sitTavi to pick up the change.
void SceneHUD::updateSitButton() {
    if (!sit_button) return;
    int frame = 1;
    if (scene && scene->selectedTaviIndex >= 0 &&
        scene->selectedTaviIndex < static_cast<int>(scene->sceneData->tavis.size()))
        frame = scene->sceneData->tavis[scene->selectedTaviIndex].sitting ? 2 : 1;
    sit_button->gotoAndStop(frame);
}

void SceneHUD::updateFilterButton() {
    if (!filter_button || currentSubSection.value_or("") != "props") return;
    // The former icon comes off first, so switching from one filter to another does not stack
    // icons, and "all" or an empty mode ends with none.
    if (filter_button_icon && filter_button_icon->parent()) filter_button_icon->parent()->removeChild(filter_button_icon);
    filter_button_icon.reset();
    if (propFilterMode.empty() || propFilterMode == "all") {
        filter_button->gotoAndStop(1);
        return;
    }
    auto holder = filter_button->getChildByName("holder");
    auto* box = holder ? holder->asContainer() : nullptr;
    try {
        filter_button_icon = ClipUtility::getNewMovieClip("icon_filter_" + propFilterMode, false, false);
        filter_button_icon->gotoAndStop(1);
        if (box) box->addChild(filter_button_icon);
    } catch (const std::exception& error) {
        Tracer::error("No icon for prop filter ", propFilterMode, ": ", error.what());
    }
    filter_button->gotoAndStop(2);
}

// Builds the panel afresh each time, because it is given the address of one record in
// sceneData->tavis and a kept panel would have been made for the former figure. It has to go
// before that list changes in a way that moves its entries.
void SceneHUD::showEmotePanel() {
    removeEmotePanel();
    autoSelectFigure();
    if (!scene || scene->selectedTaviIndex < 0 ||
        scene->selectedTaviIndex >= static_cast<int>(scene->sceneData->tavis.size()))
        return;
    emote_panel = std::make_shared<EmotePanel>(gameObj, clip, contentLeft(), 35,
                                               &scene->sceneData->tavis[scene->selectedTaviIndex]);
}

void SceneHUD::removeEmotePanel() {
    if (!emote_panel) return;
    auto panel = std::move(emote_panel);
    emote_panel.reset();
    panel->destroy();
}

void SceneHUD::clickFlip(runtime::events::Event&) {
    if (gameObj && gameObj->soundManager) gameObj->soundManager->playButtonClick();
    if (scene && currentSubSection.value_or("") == "pose") scene->flipTavi();
}

void SceneHUD::clickSit(runtime::events::Event&) {
    if (gameObj && gameObj->soundManager) gameObj->soundManager->playButtonClick();
    if (scene && currentSubSection.value_or("") == "pose") {
        scene->sitTavi();
        updateSitButton();
    }
}

void SceneHUD::clickFilter(runtime::events::Event&) {
    if (gameObj && gameObj->soundManager) gameObj->soundManager->playButtonClick();
    if (currentSubSection.value_or("") != "props") return;
    // Asks for the filter choice and sends the current mode along as the sku; an empty mode is
    // sent as absent. setFilter accepts the same category name.
    sendScroller(events::ShowScrollerEvent::SHOW_SCROLLER, "propfilter", propFilterMode);
    updateFilterButton();
}

// Removal is left to whoever listens for the event. With nothing selected a sound answers the
// press instead.
void SceneHUD::clickTrash(runtime::events::Event&) {
    if (scene && scene->selectedTaviIndex != -1) broadcastEvent("clickedRemoveTavi");
    else if (gameObj && gameObj->soundManager) gameObj->soundManager->playCachedSound("boing.wav");
}

void SceneHUD::clickBubbleAdd(runtime::events::Event&) { broadcastEvent("clickedAddBubble"); }

void SceneHUD::clickBubbleRemove(runtime::events::Event&) {
    if (scene && scene->selectedBubbleIndex != -1) broadcastEvent("clickedRemoveBubble");
    else if (gameObj && gameObj->soundManager) gameObj->soundManager->playCachedSound("boing.wav");
}

void SceneHUD::clickLockBackground(runtime::events::Event&) {
    if (gameObj && gameObj->soundManager) gameObj->soundManager->playButtonClick();
    if (!scene || !movebg_panel) return;
    scene->shouldLockBG = !scene->shouldLockBG;
    if (auto lock = std::dynamic_pointer_cast<runtime::display::Clip>(movebg_panel->getChildByName("lock_btn")))
        lock->gotoAndStop(scene->shouldLockBG ? 1 : 2);
}

void SceneHUD::updateScreen() {
    HUD::updateScreen();
    if (scroller) scroller->updateScreen();
}

void SceneHUD::destroy() {
    auto self = weak_from_this().lock();
    // "nothing" matches no branch, so this takes down the emote and text panels and the row's
    // buttons while the scene pointer is still set. The strip is destroyed separately since
    // setSubSection spares it under "addperson", and the finish panel because setSection manages
    // it. The base goes last, as the parts above sit on the HUD's clip.
    setSubSection("nothing");
    scene = nullptr;
    destroyScroller();
    removeControl(movebg_panel);
    if (finishPanel) {
        auto panel = std::move(finishPanel);
        finishPanel.reset();
        panel->destroy();
    }
    HUD::destroy();
}

}  // namespace customerGame::models
