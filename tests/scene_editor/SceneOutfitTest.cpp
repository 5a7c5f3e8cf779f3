#include "SceneEditorFixture.h"
#include "customerGame/data/BookmarkedOutfit.h"
#include "customerGame/data/ClothingItem.h"
#include "customerGame/data/PropData.h"
#include "customerGame/data/WorkerData.h"
#include "customerGame/events/BookmarkEvent.h"
#include "customerGame/events/ChangeClothingEvent.h"
#include "customerGame/events/ColorEvent.h"
#include "customerGame/events/ShowScrollerEvent.h"
#include "customerGame/managers/BookmarkManager.h"
#include "customerGame/models/BookmarkPanel.h"
#include "customerGame/models/ClothesHUD.h"
#include "customerGame/models/ColorOverlay.h"
#include "customerGame/models/ScrollingBookmarkSet.h"

namespace scene_editor_test {
namespace {

using customerGame::data::PropData;
using customerGame::data::RecordObject;
using customerGame::data::SceneData;
using customerGame::data::WorkerData;
using customerGame::events::BookmarkEvent;
using customerGame::events::ChangeClothingEvent;
using customerGame::managers::TaviManager;

const std::vector<std::string> kSlots = {"shirt", "pants", "shoes", "jacket", "hat", "acca", "accb", "accc", "accd"};

// A box figure that draws from its own copy of the record, as the real one
// does, and notes what the editor asks of it.
class RecordingFigure : public BoxFigure {
public:
    RecordingFigure(const std::shared_ptr<Container>& container, double x, double y, double scale, bool worker,
                    const WorkerData* record, const std::optional<std::string>& customer, double style,
                    std::vector<std::string>* calls)
        : BoxFigure(container, x, y, scale, worker, customer, style), calls(calls) {
        if (worker) workerData = std::make_shared<WorkerData>(record ? *record : WorkerData());
    }
    void redoClothing(const std::string& type) override { calls->push_back("redo " + type); }
    void setProp(const std::optional<std::string>& sku) override {
        SceneFigure::setProp(sku);
        calls->push_back("prop " + sku.value_or("none"));
    }
    std::vector<std::string>* calls;
};

class SceneOutfitTest : public SceneEditorFixture {
protected:
    void SetUp() override {
        SceneEditorFixture::SetUp();
        game->bookmarkManager = std::make_shared<customerGame::managers::BookmarkManager>(game.get());
        SceneFigure::maker() = [this](customerGame::core::GameModule*, const std::shared_ptr<Container>& container,
                                      double x, double y, double scale, bool isWorker, const WorkerData* record,
                                      const std::optional<std::string>& customer, double style) {
            return std::make_shared<RecordingFigure>(container, x, y, scale, isWorker, record, customer, style,
                                                     &calls);
        };
    }

    // A catalogue item of the slot other than the worn one, with a tint code
    // when it takes tints.
    std::string other(const std::string& slot, const std::string& worn, int nth = 0) const {
        const auto& clothing = *game->clothingData;
        for (const auto& tag : clothing.getAvailableClothingTags(slot, tavi.gender, true, false, false, -1, false,
                                                                 std::nullopt, worn)) {
            if (tag == ClothingDataBase(worn) || nth-- > 0) continue;
            const auto item = clothing.getItemFromSKU(tag);
            return item && item->isTinting() ? tag + clothing.generateTintCode(*item, 0x3366CC, 0xFFCC00, 0x22AA44, 0)
                                             : tag;
        }
        ADD_FAILURE() << "no other item for " << slot;
        return worn;
    }
    static std::string ClothingDataBase(const std::string& sku) {
        return customerGame::data::ClothingData::getBaseSKU(sku);
    }

    // Saves the Tavi, places it (with the prop) in a saved scene beside a
    // customer and opens the editor on it.
    std::shared_ptr<SceneEditorScreen> openWithTavi(const std::optional<std::string>& prop = std::nullopt) {
        tavi.workerID = 1766851200123.0;
        tavi.hat = other("hat", "");
        auto object = tavi.getDataToSave();
        game->taviManager->saveTavi(object);
        storeBefore = game->taviManager->getDataToSave();
        snapshot = TaviManager::createSceneString(tavi);
        SceneData scene;
        scene.addTavi(tavi.workerID, 140, 200, 0.65, 0, 539, 4, 7, snapshot);
        scene.tavis.back().prop = prop;
        scene.addCustomerTavi(customer(0), 60, 200, 0.65, 0, 539);
        auto editor = open(&scene);
        editor->selectTavi(0, false);
        return editor;
    }
    // The scene menu's clothes tab, as tapped.
    void startEditing(SceneEditorScreen& editor) {
        editor.hud->setSection("moveperson");
        editor.hud->setSubSection("clothes", true);
        ASSERT_TRUE(editor.isEditingClothing);
    }
    void wear(const std::string& slot, const std::string& sku) {
        ChangeClothingEvent event(ChangeClothingEvent::CHANGE_CLOTHING, sku, slot, true);
        game->apiHelper->dispatchEvent(event);
    }
    void bookmark(const std::string& type, const std::string& id) {
        BookmarkEvent event(type, id, true);
        game->apiHelper->dispatchEvent(event);
    }
    // A saved outfit other than the Tavi's; its identifier as text.
    std::string storeOutfit() {
        customerGame::data::BookmarkedOutfit outfit;
        outfit.shirt = other("shirt", tavi.shirt, 1);
        outfit.pants = other("pants", tavi.pants, 1);
        outfit.shoes = tavi.shoes;
        outfit.acca = other("acca", "");
        auto object = outfit.getDataToSave();
        game->bookmarkManager->saveBookmark(object);
        return game->bookmarkManager->getBookmarkIDsForScroller().front();
    }
    static std::vector<std::string> slotsOf(const RecordObject& object) {
        std::vector<std::string> out;
        for (const auto& slot : kSlots) out.push_back(object.find(slot) ? object.find(slot)->toText() : "");
        return out;
    }
    static std::vector<std::string> slotsOf(const WorkerData& record) { return slotsOf(record.getDataToSave()); }
    std::vector<std::string> entrySlots(const SceneEditorScreen& editor) const {
        return slotsOf(*TaviManager::getDataFromSceneString(editor.sceneData->tavis[0].clothingData));
    }
    const WorkerData& copy(const SceneEditorScreen& editor) const { return *editor.tavis[0]->workerData; }
    void tab(SceneEditorScreen& editor, const std::string& section) {
        auto menu = editor.clothesHUD;
        ASSERT_NE(menu, nullptr);
        menu->setSection(section, true);
    }

    WorkerData tavi;
    std::string snapshot;
    std::vector<std::string> storeBefore;
    std::vector<std::string> calls;
};

// The tab opens the clothes menu on the figure's copy in place of the scene
// menu; customers, no selection and a second start do nothing, nor do the
// outfit notices outside editing.
TEST_F(SceneOutfitTest, ClothesTabSwapsTheMenusOnlyForASelectedOwnTavi) {
    auto editor = openWithTavi();
    const auto start = slotsOf(copy(*editor));
    wear("shirt", other("shirt", tavi.shirt));
    EXPECT_EQ(slotsOf(copy(*editor)), start) << "not editing yet";

    for (int selected : {1, -1}) {
        editor->selectTavi(selected, false);
        game->apiHelper->broadcastEvent("startEditingClothing");
        EXPECT_FALSE(editor->isEditingClothing) << selected;
        EXPECT_EQ(editor->clothesHUD, nullptr);
    }

    editor->selectTavi(0, false);
    startEditing(*editor);
    auto menu = editor->clothesHUD;
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isInScene);
    EXPECT_EQ(menu->workerData, editor->tavis[0]->workerData.get());
    EXPECT_TRUE(menu->clip->visible());
    EXPECT_FALSE(editor->hud->clip->visible());
    EXPECT_FALSE(editor->hud->clip->mouseChildren());
    EXPECT_EQ(editor->hud->currentSubSection, "clothes") << "the scene menu keeps its tabs";
    EXPECT_EQ(menu->currentSection, "shirt");
    ASSERT_NE(editor->colorOverlay, nullptr);
    EXPECT_TRUE(editor->colorOverlay->colorpanel->visible()) << "the worn two-tone shirt takes tints";

    game->apiHelper->broadcastEvent("startEditingClothing");
    EXPECT_EQ(editor->clothesHUD, menu) << "a second start changes nothing";

    // The filter grid's choice reaches the clothes menu.
    customerGame::events::ShowScrollerEvent chosen(customerGame::events::ShowScrollerEvent::CLICKED_SCROLLER,
                                                   std::string("clothesfilter"), std::string("tanks"), true);
    game->apiHelper->dispatchEvent(chosen);
    EXPECT_EQ(menu->filters.at("shirt"), "tanks");

    // Saving the outfit greys the save entry of the refreshed strip.
    tab(*editor, "bookmarked");
    bookmark(BookmarkEvent::SAVE_BOOKMARK, "");
    EXPECT_EQ(game->bookmarkManager->getTotalBookmarks(), 1);
    ASSERT_NE(menu->bookmarkScroller, nullptr);
    EXPECT_EQ(menu->bookmarkScroller->workingArray->front().toText(), "disabled");
    EXPECT_EQ(menu->bookmarkScroller->workingArray->back().toText(), "newest");
}

// Back after several garment changes and a confirmed outfit load puts the
// nine slots of the start back, leaves the entry's snapshot as it was and
// the scene menu on the figure strip.
TEST_F(SceneOutfitTest, BackAfterChangesAndAConfirmedLoadRestoresTheStart) {
    const std::string outfitID = storeOutfit();
    auto editor = openWithTavi();
    startEditing(*editor);
    const auto start = slotsOf(copy(*editor));

    wear("shirt", other("shirt", tavi.shirt));
    wear("hat", "");
    wear("accd", other("accd", ""));
    EXPECT_NE(slotsOf(copy(*editor)), start);
    tab(*editor, "bookmarked");
    bookmark(BookmarkEvent::LOAD_BOOKMARK, outfitID);
    EXPECT_EQ(copy(*editor).shirt, other("shirt", tavi.shirt, 1));
    ASSERT_NE(editor->clothesHUD->bookmarkPanel, nullptr);
    bookmark(BookmarkEvent::CONFIRM_BOOKMARK, outfitID);
    EXPECT_EQ(editor->lastOutfit, nullptr);
    EXPECT_EQ(editor->clothesHUD->bookmarkPanel, nullptr);

    tab(*editor, "back");
    EXPECT_FALSE(editor->isEditingClothing);
    EXPECT_EQ(editor->clothesHUD, nullptr);
    EXPECT_EQ(editor->colorOverlay, nullptr);
    EXPECT_EQ(slotsOf(copy(*editor)), start);
    EXPECT_EQ(editor->sceneData->tavis[0].clothingData, snapshot);
    EXPECT_TRUE(editor->hud->clip->visible());
    EXPECT_EQ(editor->hud->currentSubSection, "selecttavi");
    EXPECT_EQ(game->taviManager->getDataToSave(), storeBefore);
}

// Finish keeps the outfit: a recolour alone rewrites the snapshot (only its
// garment slot differs), while an item changed and changed back leaves it
// as it was; the saved Tavi is never written.
TEST_F(SceneOutfitTest, FinishRewritesTheSnapshotOnlyWhenASlotDiffers) {
    auto editor = openWithTavi();
    startEditing(*editor);
    wear("pants", other("pants", tavi.pants));
    wear("pants", tavi.pants);
    tab(*editor, "finish");
    EXPECT_FALSE(editor->isEditingClothing);
    EXPECT_EQ(editor->sceneData->tavis[0].clothingData, snapshot);

    startEditing(*editor);
    editor->clothesHUD->setTintGroupColor(tavi.shirt, 1, 0x22AA44);
    const std::string recoloured = copy(*editor).shirt;
    ASSERT_NE(recoloured, tavi.shirt);
    EXPECT_EQ(ClothingDataBase(recoloured), ClothingDataBase(tavi.shirt));
    tab(*editor, "finish");
    ASSERT_NE(editor->sceneData->tavis[0].clothingData, snapshot);
    WorkerData expected = tavi;
    expected.shirt = recoloured;
    EXPECT_EQ(editor->sceneData->tavis[0].clothingData, TaviManager::createSceneString(expected));
    EXPECT_EQ(game->taviManager->getDataToSave(), storeBefore);
}

// A loaded outfit that is not confirmed is taken off again when Finish is
// tapped: the changes made before the load stay.
TEST_F(SceneOutfitTest, FinishWithAnUnconfirmedLoadKeepsTheOutfitWornBeforeIt) {
    const std::string outfitID = storeOutfit();
    auto editor = openWithTavi();
    startEditing(*editor);
    const std::string pants = other("pants", tavi.pants);
    wear("pants", pants);
    const auto beforeLoad = slotsOf(copy(*editor));
    tab(*editor, "bookmarked");
    bookmark(BookmarkEvent::LOAD_BOOKMARK, outfitID);
    ASSERT_NE(slotsOf(copy(*editor)), beforeLoad);
    ASSERT_NE(editor->lastOutfit, nullptr);

    tab(*editor, "finish");
    EXPECT_FALSE(editor->isEditingClothing);
    EXPECT_EQ(slotsOf(copy(*editor)), beforeLoad);
    EXPECT_EQ(entrySlots(*editor), beforeLoad);
    EXPECT_EQ(game->taviManager->getDataToSave(), storeBefore);

    // An identifier the store lacks is logged and changes nothing.
    startEditing(*editor);
    bookmark(BookmarkEvent::LOAD_BOOKMARK, "12345");
    EXPECT_EQ(countErrors("Not a valid bookmark."), 1);
    EXPECT_EQ(editor->lastOutfit, nullptr);
}

// Props that hang on the rebuilt clothing are fitted again after every kind
// of outfit change; a hand-held prop is left alone.
TEST_F(SceneOutfitTest, PropsOnTheRebuiltClothingAreFittedAgainAfterEveryChange) {
    const auto& data = *game->gameData;
    auto firstOf = [&](const std::string& type) -> std::string {
        for (const auto& sku : data.getPropSKUs())
            if (data.getPropType(sku) == type) return sku;
        return "";
    };
    struct Case {
        std::string type;
        bool refitted;
    };
    for (const Case& c : {Case{PropData::TYPE_GUITAR, true}, Case{PropData::TYPE_BICYCLE, true},
                          Case{PropData::TYPE_WHEELCHAIR, true}, Case{PropData::TYPE_MUG, false}}) {
        SCOPED_TRACE(c.type);
        const std::string prop = firstOf(c.type);
        ASSERT_FALSE(prop.empty());
        const std::string outfitID = storeOutfit();
        auto editor = openWithTavi(prop);
        startEditing(*editor);
        // Each step must end with the prop fitted after the last rebuild.
        auto step = [&](const char* what, const std::function<void()>& change) {
            calls.clear();
            change();
            const auto lastRedo = std::find_if(calls.rbegin(), calls.rend(),
                                               [](const std::string& s) { return s.rfind("redo ", 0) == 0; });
            ASSERT_NE(lastRedo, calls.rend()) << what;
            const auto lastProp = std::find(calls.rbegin(), calls.rend(), "prop " + prop);
            if (c.refitted) {
                EXPECT_LT(lastProp - calls.rbegin(), lastRedo - calls.rbegin()) << what;
            } else {
                EXPECT_EQ(lastProp, calls.rend()) << what;
            }
        };
        step("garment", [&] { wear("shirt", other("shirt", tavi.shirt)); });
        tab(*editor, "bookmarked");
        step("outfit load", [&] { bookmark(BookmarkEvent::LOAD_BOOKMARK, outfitID); });
        step("restore", [&] { bookmark(BookmarkEvent::CANCEL_BOOKMARK, outfitID); });
        tab(*editor, "bookmarked");
        step("own outfit", [&] { bookmark(BookmarkEvent::LOAD_NEWEST, "1766851200123"); });
        step("cancel", [&] { tab(*editor, "back"); });
        EXPECT_EQ(editor->sceneData->tavis[0].prop, prop);
        game->removeSceneEditorScreen();
        game->taviManager->clearAllData();
        game->bookmarkManager->clearAllData();
    }
}

// The strip's last entry dresses the figure in what the saved Tavi wears
// now; once that Tavi is deleted it changes nothing and logs nothing.
TEST_F(SceneOutfitTest, TheTavisOwnOutfitFollowsTheStoreAndADeletedTaviChangesNothing) {
    auto editor = openWithTavi();
    WorkerData redressed = tavi;
    redressed.shirt = other("shirt", tavi.shirt, 2);
    auto object = redressed.getDataToSave();
    game->taviManager->saveTavi(object);
    startEditing(*editor);
    wear("pants", other("pants", tavi.pants));
    const auto worn = slotsOf(copy(*editor));
    tab(*editor, "bookmarked");
    bookmark(BookmarkEvent::LOAD_NEWEST, "1766851200123");
    EXPECT_EQ(slotsOf(copy(*editor)), slotsOf(redressed));
    EXPECT_NE(editor->clothesHUD->bookmarkPanel, nullptr);
    bookmark(BookmarkEvent::CANCEL_BOOKMARK, "1766851200123");
    EXPECT_EQ(slotsOf(copy(*editor)), worn);

    game->taviManager->deleteTavi(tavi.workerID);
    lines.clear();
    calls.clear();
    bookmark(BookmarkEvent::LOAD_NEWEST, "1766851200123");
    EXPECT_EQ(slotsOf(copy(*editor)), worn);
    EXPECT_EQ(editor->clothesHUD->bookmarkPanel, nullptr);
    EXPECT_EQ(editor->lastOutfit, nullptr);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(lines.empty()) << lines.front();
}

// The screen going away in the middle of outfit editing (a shutdown) takes
// every subscription of the editing with it, its menus' included.
TEST_F(SceneOutfitTest, DestroyDuringOutfitEditingLeavesNoListener) {
    const std::vector<std::string> types = {
        ChangeClothingEvent::CHANGE_CLOTHING,   ChangeClothingEvent::CHANGE_SECTION,
        BookmarkEvent::SAVE_BOOKMARK,           BookmarkEvent::LOAD_BOOKMARK,
        BookmarkEvent::LOAD_NEWEST,             BookmarkEvent::CANCEL_BOOKMARK,
        BookmarkEvent::CONFIRM_BOOKMARK,        customerGame::events::ColorEvent::SET_TINT_GROUP,
        customerGame::events::ColorEvent::SET_MULTI_TINT_GROUP, "startEditingClothing"};
    auto editor = openWithTavi();
    startEditing(*editor);
    for (const auto& type : types) EXPECT_TRUE(game->apiHelper->hasEventListener(type)) << type;

    // The editor object outlives its removal (a caller may still hold it).
    game->removeSceneEditorScreen();
    for (const auto& type : types) EXPECT_FALSE(game->apiHelper->hasEventListener(type)) << type;
    EXPECT_FALSE(editor->isEditingClothing);
    EXPECT_FALSE(editor->clothesHUD);
    EXPECT_FALSE(editor->colorOverlay);
    wear("shirt", other("shirt", tavi.shirt));
    bookmark(BookmarkEvent::LOAD_NEWEST, "1766851200123");
    EXPECT_EQ(game->taviManager->getDataToSave(), storeBefore);
}

}  // namespace
}  // namespace scene_editor_test
