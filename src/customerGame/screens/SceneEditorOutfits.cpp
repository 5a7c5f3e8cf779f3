// Editing an own Tavi's outfit inside a scene: the scene menu gives way to
// the clothes menu and the colour overlay, both working on the figure's copy
// of the Tavi's record. Every change goes into that copy; the entry's
// snapshot is rewritten when editing ends and a garment slot differs, and
// the Tavi store is never written, so the saved Tavi keeps its own outfit.

#include <array>
#include <exception>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/BookmarkedOutfit.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/data/GameData.h"
#include "customerGame/data/PropData.h"
#include "customerGame/data/RecordObject.h"
#include "customerGame/data/SceneData.h"
#include "customerGame/data/WorkerData.h"
#include "customerGame/events/BookmarkEvent.h"
#include "customerGame/events/ChangeClothingEvent.h"
#include "customerGame/events/ColorEvent.h"
#include "customerGame/events/IdentifierText.h"
#include "customerGame/managers/BookmarkManager.h"
#include "customerGame/managers/SoundManager.h"
#include "customerGame/managers/TaviManager.h"
#include "customerGame/models/ClothesHUD.h"
#include "customerGame/models/ColorOverlay.h"
#include "customerGame/models/SceneFigure.h"
#include "customerGame/models/SceneHUD.h"
#include "customerGame/screens/SceneEditorScreen.h"
#include "customerGame/utils/APIHelper.h"
#include "wendmoor/api/utils/Tracer.h"

using runtime::events::Event;
using wendmoor::api::utils::Tracer;

namespace customerGame::screens {

namespace {

// These names serve as keys into the saved object form and match the types garmentSlot accepts.
// checkForUpdatedClothing compares just these slots, so a difference elsewhere in the record does
// not count as a change of outfit.
constexpr std::array<const char*, 9> OUTFIT_SLOTS = {"shirt", "pants", "shoes", "jacket", "hat",
                                                     "acca",  "accb",  "accc",  "accd"};

// Turns a garment type into a pointer to the field that holds it, so onChangeClothes can write any
// slot through one path. An unknown type gives null, and the pointer is good only as long as the
// worker record lives.
std::string* garmentSlot(data::WorkerData& worker, const std::string& type) {
    if (type == "shirt") return &worker.shirt;
    if (type == "pants") return &worker.pants;
    if (type == "shoes") return &worker.shoes;
    if (type == "jacket") return &worker.jacket;
    if (type == "hat") return &worker.hat;
    if (type == "acca") return &worker.acca;
    if (type == "accb") return &worker.accb;
    if (type == "accc") return &worker.accc;
    if (type == "accd") return &worker.accd;
    return nullptr;
}

// A slot of an object form as text; a missing or empty value reads "".
std::string slotText(const data::RecordObject& object, const char* key) {
    // A missing key and a null value both read as "", so a snapshot without "accd" equals a record
    // whose "accd" slot is empty.
    const data::RecordValue* value = object.find(key);
    return value && !value->isNull() ? value->toText() : std::string();
}

std::optional<double> identifierOf(const std::optional<std::string>& text) {
    // Text that is no identifier gives nullopt, which the callers treat like an identifier nobody
    // has; the managers are asked with a double.
    const auto number = events::IdentifierText::toNumber(text);
    if (!number) return std::nullopt;
    return static_cast<double>(*number);
}

}  // namespace

models::SceneFigure* SceneEditorScreen::editingFigure() const {
    // Null unless an outfit is being edited and its index still lies in the list, so handlers need
    // just one test. The list keeps ownership: do not hold on to the pointer after figures are
    // removed.
    if (!isEditingClothing || editingTaviIndex < 0 || editingTaviIndex >= static_cast<int>(tavis.size())) return nullptr;
    return tavis[static_cast<std::size_t>(editingTaviIndex)].get();
}

void SceneEditorScreen::subscribeOutfitEvents(bool on) {
    // The bus is reached through the game pointer, so listeners have to be taken off before
    // destroy() clears that pointer.
    auto* bus = gameObj ? gameObj->apiHelper.get() : nullptr;
    if (!bus) return;
    // One list serves for adding and removing, so a listener added here is sure to be removed as
    // well. The method parameter is generic because the handlers take different event types.
    auto listen = [bus, on, this](const std::string& type, auto method) {
        bus->setEventListener(on, type, this, method);
    };
    listen(events::ChangeClothingEvent::CHANGE_CLOTHING, &SceneEditorScreen::onChangeClothes);
    listen(events::ChangeClothingEvent::CHANGE_SECTION, &SceneEditorScreen::onChangeClothesSection);
    listen(events::BookmarkEvent::SAVE_BOOKMARK, &SceneEditorScreen::onSaveBookmark);
    listen(events::BookmarkEvent::LOAD_BOOKMARK, &SceneEditorScreen::onLoadBookmark);
    listen(events::BookmarkEvent::LOAD_NEWEST, &SceneEditorScreen::onLoadNewestOutfit);
    listen(events::BookmarkEvent::CANCEL_BOOKMARK, &SceneEditorScreen::onCancelBookmark);
    listen(events::BookmarkEvent::CONFIRM_BOOKMARK, &SceneEditorScreen::onConfirmBookmark);
}

// ---------------------------------------------------------------------------
// starting and stopping

void SceneEditorScreen::startEditingClothing(Event&) {
    // A second start during editing is ignored; it would replace the saved outfit and the menus
    // that are in use.
    if (destroyed || isEditingClothing || !hasSelectedTavi()) return;
    const auto& figure = tavis[static_cast<std::size_t>(selectedTaviIndex)];
    // Customers carry no worker record, so only own Tavis can be dressed here.
    if (!figure->isWorker || !figure->workerData) return;
    auto keep = weak_from_this().lock();

    // Kept apart from the selection, so the edit stays with its figure even if the selection
    // moves.
    editingTaviIndex = selectedTaviIndex;
    isEditingClothing = true;
    // The overlay and the menu receive this raw pointer to the figure's own record, so the figure
    // has to outlive both. stopEditingClothing and destroy() let them go before any figure is
    // released.
    data::WorkerData* record = figure->workerData.get();
    // A copy of the record from before the first change, kept for cancelEditingClothing.
    outfitBeforeEditing = std::make_shared<data::RecordObject>(record->getDataToSave());

    colorOverlay = std::make_shared<models::ColorOverlay>(gameObj, colorOverlayHolder, record);
    colorOverlay->setLeftEdge(toolsLeftEdge());
    clothesHUD = std::make_shared<models::ClothesHUD>(gameObj, clip, record, true);
    // Attached only when the overlay and the menu exist, because the handlers pass their results
    // on to both.
    subscribeOutfitEvents(true);

    // The scene menu is only hidden and keeps its state; stopEditingClothing shows it again.
    if (hud) hud->hideHUD();
    clothesHUD->showHUD();
}

void SceneEditorScreen::stopEditingClothing() {
    if (!isEditingClothing) return;
    auto keep = weak_from_this().lock();
    // Taken off first, so that notices sent while the overlay and the menu are torn down no longer
    // reach the outfit handlers.
    subscribeOutfitEvents(false);
    // The menu may be the sender of the notice that ended the editing: it is
    // kept alive by its own dispatch and touches nothing of itself after it.
    if (colorOverlay) colorOverlay->destroy();
    colorOverlay.reset();
    if (clothesHUD) clothesHUD->destroy();
    clothesHUD.reset();
    if (hud) hud->showHUD();

    // Must come before endOutfitEditing, which sets the index to -1.
    checkForUpdatedClothing(editingTaviIndex);
    endOutfitEditing();

    // Comes after the editing state is cleared, so whatever this switch sets off finds the editing
    // over.
    if (hud) hud->setSubSection(isTrovecardEditor ? "pose" : "selecttavi", false);
}

// Clears the state only and touches no views, so stopEditingClothing and destroy() can share it.
void SceneEditorScreen::endOutfitEditing() {
    lastOutfit.reset();
    outfitBeforeEditing.reset();
    editingTaviIndex = -1;
    isEditingClothing = false;
}

void SceneEditorScreen::checkForUpdatedClothing(int index) {
    if (index < 0 || index >= static_cast<int>(tavis.size()) || index >= static_cast<int>(sceneData->tavis.size()))
        return;
    const auto& figure = tavis[static_cast<std::size_t>(index)];
    if (!figure->isWorker || !figure->workerData) return;
    auto& entry = sceneData->tavis[static_cast<std::size_t>(index)];
    const data::RecordObject now = figure->workerData->getDataToSave();
    const auto before = managers::TaviManager::getDataFromSceneString(entry.clothingData);
    // Without a readable snapshot there is nothing to compare with, so the outfit counts as
    // changed and a new snapshot is written.
    bool changed = !before;
    for (const char* slot : OUTFIT_SLOTS) {
        // Besides saving work, this stops the loop before an empty snapshot is dereferenced below.
        if (changed) break;
        // For instance, a hat slot that was "" and now reads "cap" marks the outfit as changed.
        changed = slotText(*before, slot) != slotText(now, slot);
    }
    // The whole record is written, not just the slot that differs. An unchanged outfit leaves the
    // stored text exactly as it was.
    if (changed) entry.clothingData = managers::TaviManager::createSceneString(now);
}

void SceneEditorScreen::cancelEditingClothing() {
    try {
        // Goes the same way as loading an outfit, so colours as well as garments return. It has to
        // run before stopEditingClothing, which drops the saved outfit.
        if (outfitBeforeEditing) {
            setOutfit(data::BookmarkedOutfit(*outfitBeforeEditing));
            refreshEditedFigure();
        }
    } catch (const std::exception&) {
        Tracer::error("Error canceling editing clothing.");
    }
}

// ---------------------------------------------------------------------------
// applying changes to the figure

void SceneEditorScreen::restoreFigureAfterClothing(models::SceneFigure& figure) {
    // Needs an edit under way and a record entry at its index. The values come from the entry
    // because it still holds what the player set, whatever the redrawn clothes did to the figure.
    const auto& entry = sceneData->tavis[static_cast<std::size_t>(editingTaviIndex)];
    figure.updateEmote(entry.eyeEmote, entry.mouthEmote);
    figure.setSitting(entry.sitting);
    // Rebuilding the body group empties the rig's body holders, and with
    // them the props that hang there.
    if (gameObj->gameData && data::PropData::propResetsWithClothingChange(gameObj->gameData->getPropType(entry.prop)))
        figure.setProp(entry.prop);
}

void SceneEditorScreen::refreshEditedFigure() {
    auto* figure = editingFigure();
    if (!figure || editingTaviIndex >= static_cast<int>(sceneData->tavis.size())) return;
    // setOutfit fills the record and sends the colours, but the garments are redrawn here, so
    // callers run this right after it. Face, sitting and props follow last.
    figure->redoClothing("hat");
    figure->redoClothing("shirt");
    figure->redoClothing("shoes");
    restoreFigureAfterClothing(*figure);
}

void SceneEditorScreen::setOutfit(const data::BookmarkedOutfit& outfit) {
    auto* figure = editingFigure();
    if (!figure || !figure->workerData) return;
    try {
        // The record is dressed first, then each garment's colours are announced. An error is
        // logged and goes no further, so the caller still redraws the figure.
        outfit.dress(*figure->workerData);
        for (const std::string* sku : outfit.garments()) setColorsFromOutfit(*sku);
    } catch (const std::exception& error) {
        Tracer::error("Error setting outfit: ", error.what());
    }
}

void SceneEditorScreen::setColorsFromOutfit(const std::string& sku) {
    // An empty slot has no colours to announce.
    if (sku.empty() || !gameObj || !gameObj->clothingData || !gameObj->apiHelper) return;
    const auto colors = gameObj->clothingData->getTintChannelsFromSKU(sku);
    // The four channels are sent over the bus rather than set on the figure directly, so whoever
    // listens for this tint notice can follow.
    events::ColorEvent notice(events::ColorEvent::SET_MULTI_TINT_GROUP, sku, -1, colors[0], colors[1], colors[2],
                              colors[3], true);
    gameObj->apiHelper->dispatchEvent(notice);
}

void SceneEditorScreen::showColorPanel(const std::string& sku) {
    if (colorOverlay) colorOverlay->showColorPanel(sku, false);
}

void SceneEditorScreen::hideColorPanel() {
    if (colorOverlay) colorOverlay->hideColorPanel();
}

// ---------------------------------------------------------------------------
// the clothes menu's notices

void SceneEditorScreen::onChangeClothes(events::ChangeClothingEvent& event) {
    auto* figure = editingFigure();
    if (destroyed || !figure || !figure->workerData) return;
    auto keep = weak_from_this().lock();
    const std::string type = event.clothingType.value_or("");
    const std::string sku = event.sku.value_or("");
    try {
        std::string* slot = garmentSlot(*figure->workerData, type);
        // A type outside the garment slots leaves the record, the figure and the colour panel as
        // they were.
        if (!slot) return;
        *slot = sku;
        figure->redoClothing(type);
        restoreFigureAfterClothing(*figure);
        // The palette belongs to the garment worn before, so it goes first; the panel then opens
        // or closes depending on whether the new garment can be tinted.
        if (colorOverlay) colorOverlay->removeColorPalette();
        if (gameObj->clothingData && gameObj->clothingData->clothingIsTinting(sku)) {
            showColorPanel(sku);
        } else {
            hideColorPanel();
        }
    } catch (const std::exception& error) {
        Tracer::error("ERROR CHANGING CLOTHES: ", error.what());
    }
}

void SceneEditorScreen::onChangeClothesSection(events::ChangeClothingEvent& event) {
    if (destroyed || !isEditingClothing) return;
    auto keep = weak_from_this().lock();
    const std::string sku = event.sku.value_or("");
    const std::string type = event.clothingType.value_or("");
    try {
        if (colorOverlay) colorOverlay->removeColorPalette();
        if (!sku.empty() && gameObj->clothingData && gameObj->clothingData->clothingIsTinting(sku)) {
            showColorPanel(sku);
        } else {
            hideColorPanel();
        }
        if (type == "finish") {
            stopEditingClothing();
        } else if (type == "cancel") {
            // The old outfit is put back before the ordinary stop, so the comparison in
            // checkForUpdatedClothing already sees the restored garments.
            cancelEditingClothing();
            stopEditingClothing();
        }
    } catch (const std::exception& error) {
        Tracer::error("ERROR CHANGING CLOTHES SECTION: ", error.what());
    }
}

void SceneEditorScreen::onSaveBookmark(events::BookmarkEvent&) {
    auto* figure = editingFigure();
    if (destroyed || !figure || !figure->workerData || !gameObj->bookmarkManager) return;
    auto keep = weak_from_this().lock();
    try {
        data::RecordObject outfit = figure->workerData->getDataToSave();
        // Set on the local save form only; the figure's own record is not marked.
        outfit.set("bookmarkID", data::RecordValue(-1.0));
        // A bookmark the manager did not keep ends here, without the sound and without touching
        // the menu.
        if (!gameObj->bookmarkManager->saveBookmark(outfit)) return;
        if (gameObj->soundManager) gameObj->soundManager->playCachedSound("getstar.wav");
        if (clothesHUD && clothesHUD->currentSection) clothesHUD->setSection(*clothesHUD->currentSection, false, true);
    } catch (const std::exception& error) {
        Tracer::error("Error saving Bookmark: ", error.what());
    }
}

void SceneEditorScreen::onLoadBookmark(events::BookmarkEvent& event) {
    auto* figure = editingFigure();
    if (destroyed || !figure || !figure->workerData) return;
    auto keep = weak_from_this().lock();
    const std::string id = event.bookmarkID.value_or("");
    try {
        const auto number = identifierOf(event.bookmarkID);
        const auto fetched =
            number && gameObj->bookmarkManager ? gameObj->bookmarkManager->getDataForID(*number) : std::nullopt;
        // Unreadable text and an unknown identifier both end here, before lastOutfit, the figure
        // or the panel has changed.
        if (!fetched) {
            Tracer::log("Not a valid bookmark.");
            return;
        }
        // Taken before the outfit is replaced, so onCancelBookmark can go back. It holds one step:
        // loading A and then B keeps A.
        lastOutfit = std::make_shared<data::BookmarkedOutfit>(figure->workerData->getDataToSave());
        setOutfit(data::BookmarkedOutfit(*fetched));
        refreshEditedFigure();
        if (clothesHUD) clothesHUD->showBookmarkPanel(id);
    } catch (const std::exception& error) {
        Tracer::error("Error loading from Bookmark ", id, ": ", error.what());
    }
}

void SceneEditorScreen::onLoadNewestOutfit(events::BookmarkEvent& event) {
    auto* figure = editingFigure();
    if (destroyed || !figure || !figure->workerData) return;
    auto keep = weak_from_this().lock();
    try {
        // The outfit the saved Tavi wears now; a Tavi deleted from the store
        // since it was placed leaves the figure as it is.
        const auto number = identifierOf(event.bookmarkID);
        const auto fetched =
            number && gameObj->taviManager ? gameObj->taviManager->getDataForID(*number) : std::nullopt;
        if (!fetched) return;
        lastOutfit = std::make_shared<data::BookmarkedOutfit>(figure->workerData->getDataToSave());
        setOutfit(data::BookmarkedOutfit(*fetched));
        refreshEditedFigure();
        if (clothesHUD) clothesHUD->showBookmarkPanel(event.bookmarkID.value_or(""));
    } catch (const std::exception& error) {
        Tracer::error("Error loading newest outfit: ", error.what());
    }
}

void SceneEditorScreen::restoreLastOutfit() {
    try {
        if (!lastOutfit) return;
        // Works on a copy, which stays whole even if a notice sent by setOutfit leads to
        // lastOutfit being cleared.
        const data::BookmarkedOutfit outfit = *lastOutfit;
        setOutfit(outfit);
        refreshEditedFigure();
        lastOutfit.reset();
    } catch (const std::exception& error) {
        Tracer::error("Error restoring last outfit: ", error.what());
    }
}

void SceneEditorScreen::onCancelBookmark(events::BookmarkEvent&) {
    if (destroyed || !isEditingClothing) return;
    auto keep = weak_from_this().lock();
    // Does nothing if no outfit is waiting to be undone; the panel is closed either way.
    restoreLastOutfit();
    if (clothesHUD) clothesHUD->removeBookmarkPanel();
}

void SceneEditorScreen::onConfirmBookmark(events::BookmarkEvent&) {
    if (destroyed || !isEditingClothing) return;
    // Dropping the saved step makes the loaded outfit stay: a later cancel of the panel finds
    // nothing to restore. Cancelling the whole edit still goes back to the outfit from its start.
    lastOutfit.reset();
    if (clothesHUD) {
        clothesHUD->disableSaveOutfit();
        clothesHUD->removeBookmarkPanel();
    }
}

}  // namespace customerGame::screens
