// The scene editor's answers to the menu's, the strips' and the grids'
// choices: grid choosers, adding figures, background, pose, prop, outfit
// style, expression, flip and sitting of the selected figure, kind, tail,
// font and text of the selected bubble, removals and selection from strips.
// Every change goes into the record first, then onto the figure or bubble.

#include <algorithm>
#include <cstdlib>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/data/GameData.h"
#include "customerGame/data/PropData.h"
#include "customerGame/data/RecordObject.h"
#include "customerGame/data/SceneData.h"
#include "customerGame/data/WorkerData.h"
#include "customerGame/events/ChangeSceneEvent.h"
#include "customerGame/events/ShowScrollerEvent.h"
#include "customerGame/managers/SoundManager.h"
#include "customerGame/managers/TaviManager.h"
#include "customerGame/models/ClothesHUD.h"
#include "customerGame/models/SceneBubble.h"
#include "customerGame/models/SceneFigure.h"
#include "customerGame/models/SceneHUD.h"
#include "customerGame/models/ScrollingBGTileSet.h"
#include "customerGame/models/ScrollingFilterTileSet.h"
#include "customerGame/models/ScrollingTaviTileSet.h"
#include "customerGame/models/ScrollingTileSet.h"
#include "customerGame/screens/SceneEditorScreen.h"
#include "runtime/display/Container.h"
#include "wendmoor/api/utils/Tracer.h"
#include "wendmoor/api/utils/ValueText.h"

using runtime::events::Event;
using wendmoor::api::utils::Tracer;
using wendmoor::api::utils::ValueText;

namespace customerGame::screens {

namespace {

using Items = models::ScrollingTileSet::Items;

// Copies a typed list into the shared item list that the grids take. The order is kept, so a
// position found in the source list can be passed as the selected position of the grid.
template <typename List>
std::shared_ptr<Items> itemsOf(const List& list) {
    auto items = std::make_shared<Items>();
    for (const auto& v : list) items->emplace_back(v);
    return items;
}

// Number(text) of a choice; a text that is no number reads as NaN so that
// no entry or list position matches it.
double numberOf(const std::optional<std::string>& text) {
    // Empty text has to be caught before the parse: strtod would consume nothing, leave end on the
    // terminator and so pass "" off as a valid 0.
    if (!text || text->empty()) return NAN;
    char* end = nullptr;
    const double value = std::strtod(text->c_str(), &end);
    // The whole text must have been consumed: "12" gives 12, while "12a" stops at the a and gives
    // NaN.
    return end && *end == '\0' ? value : NAN;
}

}  // namespace

// A figure and its record entry share one index, so the index is checked against both lists. After
// a true result callers may index either list; -1 stands for no selection.
bool SceneEditorScreen::hasSelectedTavi() const {
    return selectedTaviIndex >= 0 && selectedTaviIndex < static_cast<int>(tavis.size()) &&
           selectedTaviIndex < static_cast<int>(sceneData->tavis.size());
}

// The same double bound for the bubble views and the record's bubbles. Handlers below rely on it
// instead of checking the index again.
bool SceneEditorScreen::hasSelectedBubble() const {
    return selectedBubbleIndex >= 0 && selectedBubbleIndex < static_cast<int>(bubbles.size()) &&
           selectedBubbleIndex < static_cast<int>(sceneData->bubbles.size());
}

// The height left between the banner and the menu, computed from the same terms as the free height
// in updateOverlay. With a visible span of 560, a menu of 150, a banner of 50 and no padding, a
// grid gets 360.
double SceneEditorScreen::gridViewHeight() const {
    return gameObj->OFFSCREEN_BOTTOM - gameObj->OFFSCREEN_TOP - hudHeight - usingAdHeight - gameObj->screenPaddingTop -
           gameObj->screenPaddingBottom;
}

// ---------------------------------------------------------------------------
// grid choosers

void SceneEditorScreen::removeScrollingTiles() {
    if (!scrollingTiles) return;
    // The grid is taken out of the member before it is destroyed, so code reached from its
    // destroy() finds no grid on view. The local pointer keeps it alive until that call is over.
    auto grid = std::move(scrollingTiles);
    scrollingTiles.reset();
    grid->destroy();
}

// Replaces whatever grid is open with the one asked for, so no more than one is on view. The
// category is tested first and the menu's section fills in where the category alone does not
// decide.
void SceneEditorScreen::onShowScroller(Event& event) {
    auto* show = dynamic_cast<events::ShowScrollerEvent*>(&event);
    if (!show || destroyed) return;
    const std::string c = show->category.value_or("");
    // Has to be read before the old grid is removed. The two filter branches below use it as a
    // switch: asking for filters while a filter grid is open closes that grid and opens none.
    const bool hadFilterGrid = std::dynamic_pointer_cast<models::ScrollingFilterTileSet>(scrollingTiles) != nullptr;
    removeScrollingTiles();
    const auto& data = *gameObj->gameData;
    const std::string section = currentSection();
    const double height = gridViewHeight();
    using models::ScrollingTileSet;
    // This test comes first, so while the menu stands in section "bg" any category leads to the
    // background grid.
    if (c == "outside" || c == "inside" || c == "patterns" || section == "bg") {
        const auto backgrounds = data.getBackgroundsAvailable(c);
        const auto at = std::find(backgrounds.begin(), backgrounds.end(), sceneData->background);
        // The current background's place in the list is marked as selected; -1 marks none, for
        // instance when the scene's background belongs to another category.
        const double selected = at == backgrounds.end() ? -1 : double(at - backgrounds.begin());
        scrollingTiles = ScrollingTileSet::create<models::ScrollingBGTileSet>(
            gameObj, menuHolder, itemsOf(backgrounds), selected, height, true, std::string("Choose a Background:"));
    } else if (c == "mine") {
        // The items are positions in the Tavi store, not worker identifiers, which is the kind of
        // index addTavi expects. Tavis already in the scene are left out, and without a manager
        // the grid opens empty.
        auto items = std::make_shared<Items>();
        if (gameObj->taviManager) {
            for (int i = 0; i < gameObj->taviManager->getTotalTavis(); ++i)
                if (!sceneData->isInScene(gameObj->taviManager->getWorkerIDForIndex(i))) items->emplace_back(i);
        }
        scrollingTiles = ScrollingTileSet::create<models::ScrollingTaviTileSet>(
            gameObj, menuHolder, items, -1, height, true, std::string("Add a Tavi to your Scene:"), false);
    } else if (section == "addperson") {
        auto items = std::make_shared<Items>();
        // Customers already in the scene are not offered again. This matters for removal too,
        // since removeTavi looks a customer up by its roster id and stops at the first match.
        for (const auto& id : data.getCustomers(c))
            if (!sceneData->isInScene(-1, id)) items->emplace_back(id);
        scrollingTiles = ScrollingTileSet::create<models::ScrollingTaviTileSet>(
            gameObj, menuHolder, items, -1, height, true, std::string("Add a Customer to your Scene:"), true);
    } else if (c == "propfilter" && !hadFilterGrid) {
        const auto filters = data::PropData::getFilters();
        // Here the sku carries the filter now in use, so that the grid can mark it; a missing or
        // unknown one leaves nothing marked.
        const auto at = std::find(filters.begin(), filters.end(), show->sku.value_or(""));
        scrollingTiles = ScrollingTileSet::create<models::ScrollingFilterTileSet>(
            gameObj, menuHolder, itemsOf(filters), at == filters.end() ? -1 : double(at - filters.begin()), height,
            true, std::string("Choose a Prop Type:"), true);
    } else if (c.rfind("clothesfilter", 0) == 0 && !hadFilterGrid) {
        // The part after the first underscore names the kind of garment whose filters are wanted:
        // "clothesfilter_hat" asks for those of "hat", and plain "clothesfilter" passes an empty
        // kind.
        const auto underscore = c.find('_');
        const auto filters =
            data::ClothingData::getFilters(underscore == std::string::npos ? "" : c.substr(underscore + 1));
        const auto at = std::find(filters.begin(), filters.end(), show->sku.value_or(""));
        scrollingTiles = ScrollingTileSet::create<models::ScrollingFilterTileSet>(
            gameObj, menuHolder, itemsOf(filters), at == filters.end() ? -1 : double(at - filters.begin()), height,
            true, std::string("Choose Item Type:"), false);
    }
}

void SceneEditorScreen::onRemoveScroller(Event&) { removeScrollingTiles(); }

void SceneEditorScreen::onChooseScroller(Event& event) {
    auto* chosen = dynamic_cast<events::ShowScrollerEvent*>(&event);
    if (!chosen || destroyed) return;
    // Holds the screen until the handler returns, in case one of the calls below makes its last
    // other owner let go. It is empty, and harmless, if no shared pointer owns the screen.
    auto keep = weak_from_this().lock();
    const std::string c = chosen->category.value_or("");
    const std::string s = chosen->sku.value_or("");
    if (c == "bg") {
        sceneData->background = s;
        // The new background starts at a fixed place and is asked to scale to fit. The place and
        // scale it really ends up with reach the record later, in setBackgroundLoaded.
        setBackground(s, true, -70, -85, 1, true);
        if (hud) hud->setSubSection("move_bg");
        else removeScrollingTiles();
    } else if (c == "tavi") {
        addTavi(static_cast<int>(numberOf(s)));
    } else if (c == "customer") {
        addCustomer(s);
    } else if (c == "propfilter") {
        if (hud) hud->setFilter("props", s);
        removeScrollingTiles();
    } else if (c == "clothesfilter") {
        if (clothesHUD) clothesHUD->setFilter("clothes", s);
        removeScrollingTiles();
    } else {
        Tracer::log("[CLICKED UNKNOWN SCROLLER]");
    }
}

// ---------------------------------------------------------------------------
// adding figures

void SceneEditorScreen::addTavi(int storeIndex) {
    auto object = gameObj->taviManager ? gameObj->taviManager->getDataForIndex(storeIndex) : std::nullopt;
    // An index the store has no data for ends here, before the view list or the record has been
    // touched.
    if (!object) return;
    data::WorkerData record(*object);
    auto figure = models::SceneFigure::create(gameObj, holder, 162, 149, 0.65, true, &record, std::nullopt);
    figure->setPose(static_cast<int>(defaultPose));
    tavis.push_back(figure);
    // The record entry repeats the place, scale and pose given to the figure, and must be added
    // together with it to keep both lists in step. The outfit goes in as a snapshot, so the scene
    // does not depend on later changes to the stored Tavi.
    sceneData->addTavi(gameObj->taviManager->getWorkerIDForIndex(storeIndex), 162, 149, 0.65, 0, defaultPose,
                       record.eyeDefaultExpression, record.mouthDefaultExpression,
                       managers::TaviManager::createSceneString(record.getDataToSave()));
    if (hud) hud->setSection("moveperson");
    else removeScrollingTiles();
    // The new figure is the last in the list, so with three figures after adding, index 2 is
    // selected.
    selectTavi(static_cast<int>(tavis.size()) - 1);
}

void SceneEditorScreen::addCustomer(const std::string& rosterId) {
    // A customer has no worker record: the record pointer is null and the roster id takes its
    // place. The closing 1 is the outfit style, matching the "1" stored as clothing data below.
    auto figure = models::SceneFigure::create(gameObj, holder, 162, 149, 0.65, false, nullptr, rosterId, 1);
    figure->setPose(static_cast<int>(defaultPose));
    tavis.push_back(figure);
    sceneData->addCustomerTavi(rosterId, 162, 149, 0.65, 0, defaultPose, 1, 1, std::string("1"));
    if (hud) hud->setSection("moveperson");
    else removeScrollingTiles();
    selectTavi(static_cast<int>(tavis.size()) - 1);
}

// ---------------------------------------------------------------------------
// the selected figure

void SceneEditorScreen::onUpdateEmote(Event&) {
    if (!hasSelectedTavi()) return;
    try {
        // The event itself is not read. The sender must have written the new eye and mouth numbers
        // into the entry already; this only draws what the record holds.
        const auto& entry = sceneData->tavis[selectedTaviIndex];
        tavis[selectedTaviIndex]->updateEmote(entry.eyeEmote, entry.mouthEmote);
    } catch (const std::exception&) {
        Tracer::error("ERROR updating emote.");
    }
}

void SceneEditorScreen::onChangePose(Event& event) {
    auto* change = dynamic_cast<events::ChangeSceneEvent*>(&event);
    // A wrong event type, a missing sku and a text that is no number all end up as NaN, so the
    // single test below turns them away before the cast to int.
    const double pose = change ? numberOf(change->sku) : NAN;
    if (!hasSelectedTavi() || std::isnan(pose)) return;
    auto& entry = sceneData->tavis[selectedTaviIndex];
    auto& figure = *tavis[selectedTaviIndex];
    entry.pose = pose;
    figure.setPose(static_cast<int>(pose));
    // The prop is put on again from the record once the new pose is in place.
    figure.setProp(entry.prop);
    // The pose may bring its own face, so eyes and mouth are read back from the figure. Without
    // this the record would keep the old face and the next updateEmote would bring it back.
    entry.eyeEmote = figure.getEmoteEyes();
    entry.mouthEmote = figure.getEmoteMouth();
    figure.setSitting(entry.sitting);
}

void SceneEditorScreen::onChangeProp(Event& event) {
    auto* change = dynamic_cast<events::ChangeSceneEvent*>(&event);
    if (!change || !hasSelectedTavi()) return;
    auto& entry = sceneData->tavis[selectedTaviIndex];
    // Copied before the entry is overwritten, because checkForSittingProp compares the old prop
    // with the new one.
    const auto oldProp = entry.prop;
    entry.prop = change->sku;
    tavis[selectedTaviIndex]->setProp(entry.prop);
    checkForSittingProp(oldProp, entry.prop);
    // Comes after checkForSittingProp, which may just have changed the entry's sitting state.
    tavis[selectedTaviIndex]->setSitting(entry.sitting);
}

void SceneEditorScreen::checkForSittingProp(const std::optional<std::string>& oldProp,
                                            const std::optional<std::string>& newProp) {
    if (!hasSelectedTavi()) return;
    const auto& data = *gameObj->gameData;
    // Only a change into or out of a wheelchair matters. Going from no prop to a wheelchair seats
    // a standing figure, and leaving the chair stands a seated one up; swapping one chair for
    // another changes nothing. A prop without a type counts as no chair.
    const bool wasChair = data.getPropType(oldProp).value_or("") == data::PropData::TYPE_WHEELCHAIR;
    const bool isChair = data.getPropType(newProp).value_or("") == data::PropData::TYPE_WHEELCHAIR;
    auto& entry = sceneData->tavis[selectedTaviIndex];
    if (isChair && !wasChair && !entry.sitting) {
        entry.sitting = true;
        if (hud) hud->updateSitButton();
    } else if (!isChair && wasChair && entry.sitting) {
        entry.sitting = false;
        if (hud) hud->updateSitButton();
    }
}

void SceneEditorScreen::sitTavi() {
    if (!hasSelectedTavi()) return;
    auto& entry = sceneData->tavis[selectedTaviIndex];
    const bool wanted = !entry.sitting;
    // The figure is asked first, and the record changes only if it agrees. A refused change leaves
    // both as they were and is answered with a sound.
    if (tavis[selectedTaviIndex]->canSit(wanted)) {
        entry.sitting = wanted;
        tavis[selectedTaviIndex]->setSitting(wanted);
    } else if (gameObj->soundManager) {
        gameObj->soundManager->playCachedSound("boing.wav");
    }
}

void SceneEditorScreen::flipTavi() {
    if (!hasSelectedTavi()) return;
    auto& entry = sceneData->tavis[selectedTaviIndex];
    entry.flipped = !entry.flipped;
    // The figure is told the resulting state rather than to turn over, so it cannot drift away
    // from the record.
    tavis[selectedTaviIndex]->setFlipped(entry.flipped);
}

void SceneEditorScreen::onChangeCustomerStyle(Event& event) {
    auto* change = dynamic_cast<events::ChangeSceneEvent*>(&event);
    if (!change || !hasSelectedTavi()) return;
    auto& entry = sceneData->tavis[selectedTaviIndex];
    auto& figure = *tavis[selectedTaviIndex];
    // For a customer this field holds the style number as text, and buildExistingModels reads it
    // back that way. An own Tavi keeps its outfit snapshot in the same field.
    entry.clothingData = change->sku;
    figure.setCustomerStyle(numberOf(change->sku));
    // After the style change the prop, face, sitting and direction are applied again from the
    // record, so that the new outfit leaves them as the player set them.
    figure.setProp(entry.prop);
    figure.updateEmote(entry.eyeEmote, entry.mouthEmote);
    figure.setSitting(entry.sitting);
    figure.setFlipped(entry.flipped);
}

// ---------------------------------------------------------------------------
// the selected bubble

void SceneEditorScreen::onChangeBubbleStyle(Event& event) {
    auto* change = dynamic_cast<events::ChangeSceneEvent*>(&event);
    const double type = change ? numberOf(change->sku) : NAN;
    if (!hasSelectedBubble() || std::isnan(type)) return;
    auto& entry = sceneData->bubbles[selectedBubbleIndex];
    entry.type = type;
    // The entry keeps its own placement, so a caption turned back into a
    // speech bubble returns to where it was.
    bubbles[selectedBubbleIndex]->setStyle(type, entry.x, entry.y, entry.scale, entry.rotation);
}

void SceneEditorScreen::onChangeBubblePosition(Event& event) {
    auto* change = dynamic_cast<events::ChangeSceneEvent*>(&event);
    const double position = change ? numberOf(change->sku) : NAN;
    if (!hasSelectedBubble() || std::isnan(position)) return;
    sceneData->bubbles[selectedBubbleIndex].position = position;
    bubbles[selectedBubbleIndex]->setPosition(position);
}

void SceneEditorScreen::onChangeBubbleFont(Event& event) {
    auto* change = dynamic_cast<events::ChangeSceneEvent*>(&event);
    // A missing font is ignored, unlike a missing text in onChangeBubbleText, which empties the
    // bubble.
    if (!change || !change->sku || !hasSelectedBubble()) return;
    sceneData->bubbles[selectedBubbleIndex].font = change->sku;
    bubbles[selectedBubbleIndex]->setFont(*change->sku);
}

void SceneEditorScreen::onChangeBubbleText(Event& event) {
    auto* change = dynamic_cast<events::ChangeSceneEvent*>(&event);
    if (change && hasSelectedBubble()) {
        sceneData->bubbles[selectedBubbleIndex].text = change->sku.value_or("");
        bubbles[selectedBubbleIndex]->updateText(change->sku.value_or(""));
    }
    // Runs even if no bubble was changed, because onOpenedTextInput closed the gate when typing
    // began and it would otherwise stay shut.
    allowClickingScreen();
}

// ---------------------------------------------------------------------------
// removing

void SceneEditorScreen::trashTavi() {
    // This is the yes answer to the prompt of onClickedRemoveTavi, which closed the gate; the no
    // answer opens it in the same way.
    allowClickingScreen();
    if (hasSelectedTavi()) {
        const auto& figure = *tavis[selectedTaviIndex];
        if (figure.isWorker && figure.workerData) removeTavi(sceneData->tavis[selectedTaviIndex].workerID);
        else if (!figure.isWorker) removeTavi(-1, figure.customerType);
        else Tracer::error("Could not delete tavi.  isWorker: ", figure.isWorker ? "true" : "false", ", workerData: none");
    }
    selectTavi(-1);
    hideTaviSelector();
}

void SceneEditorScreen::removeTavi(double workerID, const std::optional<std::string>& customerType) {
    for (std::size_t i = 0; i < tavis.size(); ++i) {
        const auto& entry = sceneData->tavis[i];
        // Each kind is matched by its own key. removeTavi(7) can only hit an own Tavi with worker
        // identifier 7, and removeTavi(-1, id) only a customer, since own needs an identifier
        // above -1.
        const bool own = workerID > -1 && tavis[i]->isWorker && entry.workerID == workerID;
        const bool customer = customerType && !tavis[i]->isWorker && tavis[i]->customerType == customerType;
        if (!own && !customer) continue;
        // The record finds its entry by identity, while the view goes by place below. The
        // reference entry points into the record's list and must not be used after this call.
        sceneData->removeTavi(workerID, customerType);
        auto figure = tavis[i];
        tavis.erase(tavis.begin() + static_cast<long>(i));
        figure->destroy();
        // Keeps the selection on the same figure after the list closes up. With 3 selected,
        // removing 1 makes it 2, removing 3 clears it and removing 4 leaves it alone.
        if (selectedTaviIndex == static_cast<int>(i)) selectedTaviIndex = -1;
        else if (selectedTaviIndex > static_cast<int>(i)) --selectedTaviIndex;
        return;
    }
    Tracer::error("Tried to remove tavi, but could not find workerID: ", ValueText::of(workerID),
                  ", customerType: ", customerType.value_or("null"));
}

void SceneEditorScreen::trashBubble() {
    allowClickingScreen();
    if (!hasSelectedBubble()) return;
    removeBubbleAt(selectedBubbleIndex);
    selectBubble(-1);
}

// By place, not by identifier: a scene saved before identifiers were kept
// apart may hold two bubbles with one identifier, and only the selected one
// may go. The views and the record's entries are in the same order.
void SceneEditorScreen::removeBubbleAt(int index) {
    if (index < 0 || index >= static_cast<int>(bubbles.size())) return;
    const auto at = static_cast<std::size_t>(index);
    // The record's list is checked separately, so a shorter record cannot be erased past its end.
    if (at < sceneData->bubbles.size()) sceneData->bubbles.erase(sceneData->bubbles.begin() + index);
    auto bubble = bubbles[at];
    bubbles.erase(bubbles.begin() + index);
    bubble->destroy();
    // Shifts the selection in the same way as removeTavi does for figures.
    if (selectedBubbleIndex == index) selectedBubbleIndex = -1;
    else if (selectedBubbleIndex > index) --selectedBubbleIndex;
}

// ---------------------------------------------------------------------------
// selection from the strips

void SceneEditorScreen::onSelectTavi(Event& event) {
    auto* change = dynamic_cast<events::ChangeSceneEvent*>(&event);
    if (!change || !change->sku) return;
    const double id = numberOf(change->sku);
    for (std::size_t i = 0; i < tavis.size(); ++i) {
        // A sku that reads as a number is taken for a worker identifier and compared with own
        // Tavis only; other text is compared with customers' roster ids. A roster id made of
        // digits alone would therefore not find its customer.
        const bool match = std::isnan(id) ? (!tavis[i]->isWorker && tavis[i]->customerType == change->sku)
                                          : (tavis[i]->isWorker && sceneData->tavis[i].workerID == id);
        if (!match) continue;
        selectTavi(static_cast<int>(i));
        return;
    }
}

void SceneEditorScreen::onSelectBubble(Event& event) {
    auto* change = dynamic_cast<events::ChangeSceneEvent*>(&event);
    const double id = change ? numberOf(change->sku) : NAN;
    for (std::size_t i = 0; i < bubbles.size(); ++i) {
        // NaN equals nothing, so an unreadable sku selects no bubble. If two bubbles share an
        // identifier, the first one is selected.
        if (bubbles[i]->bubbleID == id) {
            selectBubble(static_cast<int>(i));
            return;
        }
    }
}

}  // namespace customerGame::screens
