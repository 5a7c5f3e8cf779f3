/*
 * Drives the scene editor through its menu and through events on the game's bus, then checks that
 * scene data, figures on stage and menu state agree. Tests describe a scene, open an editor on it
 * with the fixture's open(), and act with send() for changes to the selected item or choose() for
 * a click on a tile. Results are read right after the call, so the handlers must finish within the
 * dispatch. The editor works on its own data built from the saved record, so expectations read the
 * editor's sceneData and not the local scene.
 */
#include <cmath>

#include "SceneEditorFixture.h"
#include "customerGame/events/ChangeSceneEvent.h"
#include "customerGame/events/ShowScrollerEvent.h"
#include "customerGame/data/WorkerData.h"
#include "customerGame/models/EmotePanel.h"
#include "customerGame/models/FinishPanel.h"
#include "customerGame/models/ScrollingSet.h"
#include "customerGame/models/ScrollingTileSet.h"
#include "customerGame/screens/PopupScreen.h"

namespace scene_editor_test {

namespace {
using customerGame::data::SceneData;
using customerGame::events::ChangeSceneEvent;
using customerGame::events::ShowScrollerEvent;
using customerGame::models::EmotePanel;
using customerGame::models::SceneHUD;

class SceneChoicesTest : public SceneEditorFixture {
protected:
    // An empty sku means "none", for example no prop. This name hides the fixture's pointer send()
    // inside this class, but down(), move() and up() still reach that one.
    void send(const std::string& type, std::optional<std::string> sku) {
        ChangeSceneEvent event(type, std::move(sku), true);
        game->apiHelper->dispatchEvent(event);
    }
    // The sku's meaning depends on the category: for "tavi" it is a place in the store's list
    // written as text, for "customer" a roster id and for "bg" a background name.
    void choose(const std::string& category, const std::string& sku) {
        ShowScrollerEvent event(ShowScrollerEvent::CLICKED_SCROLLER, category, sku, true);
        game->apiHelper->dispatchEvent(event);
    }
    // Saves `count` Tavis into the store, newest first.
    void saveTavis(int count) {
        // The first Tavi saved gets default eyes 13, a value outside the usual 1 to 10, which the
        // expression test relies on. The others get 2, which is already in that range.
        for (int i = 0; i < count; ++i) {
            customerGame::data::WorkerData tavi;
            tavi.workerID = 1000 + i;
            tavi.eyeDefaultExpression = i == 0 ? 13 : 2;
            auto object = tavi.getDataToSave();
            game->taviManager->saveTavi(object);
        }
    }
};

TEST_F(SceneChoicesTest, TabTablesOfBothVariants) {
    EXPECT_EQ(SceneHUD::sectionNamesFor(false),
              (std::vector<std::string>{"back", "moveperson", "addperson", "talk", "bg", "finish"}));
    EXPECT_EQ(SceneHUD::sectionNamesFor(true), (std::vector<std::string>{"back", "moveperson", "bg", "finish"}));
    EXPECT_EQ(SceneHUD::subSectionsFor(false).at("moveperson"),
              (std::vector<std::string>{"selecttavi", "pose", "emote", "clothes", "props"}));
    EXPECT_EQ(SceneHUD::subSectionsFor(true).at("moveperson"), (std::vector<std::string>{"pose", "emote", "props"}));
    EXPECT_EQ(SceneHUD::subSectionsFor(false).at("talk").size(), 5u);
    // The map has no entry for talk in this variant, so at() would throw; count() asks without
    // throwing.
    EXPECT_EQ(SceneHUD::subSectionsFor(true).count("talk"), 0u);
    EXPECT_EQ(SceneHUD::subSectionsFor(true).at("bg"), (std::vector<std::string>{"new_bg", "move_bg"}));
}

TEST_F(SceneChoicesTest, MenuAutoSelectsKeepsItsFilterAndNamesABlankSceneMyScene) {
    SceneData scene;
    scene.sceneID = 5;
    scene.sceneTitle = "   ";
    scene.addCustomerTavi(customer(0), 60, 200, 0.65, 0, 539);
    scene.addCustomerTavi(customer(1), 160, 200, 0.65, 0, 539);
    // A caption of kind 5 is given position 7 directly in the data, a state that the menu's
    // position strip does not offer for this kind.
    scene.addBubble(100, 60, 0.5, 0, 5, std::string("Caption"), std::nullopt, 1);
    scene.bubbles[0].position = 7;
    auto e = open(&scene);
    // No figure has been selected yet, so opening a tab that needs one must pick the first.
    e->hud->setSubSection("pose", true);
    EXPECT_EQ(e->selectedTaviIndex, 0);
    EXPECT_EQ(e->currentSection(), "moveperson");
    EXPECT_EQ(e->currentSubSection(), "pose");
    ASSERT_NE(e->hud->sit_button, nullptr);
    EXPECT_NE(e->hud->flip_button, nullptr);
    e->hud->setSubSection("pose", true);  // again: still one of each
    // The sit button must be the topmost child after the second call too. Comparing its index with
    // the child count catches a leftover button lying above it.
    EXPECT_EQ(e->hud->clip->getChildIndex(e->hud->sit_button), e->hud->clip->numChildren() - 1);

    // The filter is set before the props tab is shown and has to outlast a visit to another
    // section. Frame 2 of the button and the icon then show that it is active.
    e->hud->setFilter("props", "music");
    e->hud->setSection("talk");
    e->hud->setSection("moveperson");
    EXPECT_EQ(e->hud->propFilterMode, "music");
    e->hud->setSubSection("props");
    ASSERT_NE(e->hud->filter_button, nullptr);
    EXPECT_EQ(e->hud->filter_button->currentFrame(), 2);
    EXPECT_NE(e->hud->filter_button_icon, nullptr);

    e->selectBubble(0);
    e->hud->setSubSection("text_position");
    ASSERT_NE(e->hud->scroller, nullptr);
    // A stored position that is missing from the strip falls back to the first panel.
    EXPECT_EQ(e->hud->scroller->selectedPanelIndex, 0) << "position 7 is not offered for kind 5";

    e->hud->setSection("finish");
    ASSERT_NE(e->hud->finishPanel, nullptr);
    // The title of three spaces counts as blank.
    EXPECT_EQ(e->hud->finishPanel->useName, "My Scene");
}

TEST_F(SceneChoicesTest, AddingTavisAndCustomersLeavesPlacedOnesOutOfTheGrids) {
    saveTavis(2);
    auto e = open();
    ASSERT_NE(e->scrollingTiles, nullptr) << "a new scene opens the grid of own Tavis";
    EXPECT_EQ(e->scrollingTiles->workingArray->size(), 2u);
    // Placing a figure selects it and moves the menu to moveperson. The grid must therefore be
    // opened again through addperson before its contents can be checked.
    choose("tavi", "0");
    ASSERT_EQ(e->tavis.size(), 1u);
    const auto& entry = e->sceneData->tavis[0];
    // The id is asked from the store because the grid lists the newest first, so index 0 need not
    // be worker 1000.
    EXPECT_EQ(entry.workerID, game->taviManager->getWorkerIDForIndex(0));
    EXPECT_EQ(entry.x, 162);
    EXPECT_EQ(entry.y, 149);
    EXPECT_EQ(entry.scale, 0.65);
    EXPECT_EQ(entry.pose, 539);
    EXPECT_EQ(e->selectedTaviIndex, 0);
    EXPECT_EQ(e->currentSection(), "moveperson");
    choose("tavi", "1");
    e->hud->setSection("addperson");
    ASSERT_NE(e->scrollingTiles, nullptr);
    EXPECT_TRUE(e->scrollingTiles->workingArray->empty()) << "every saved Tavi is placed";

    // The pack is read from the catalogue, so the test does not depend on particular customer
    // names. The show event opens the grid for that pack.
    const auto pack = game->gameData->getCharacterCategories().at(1);
    const auto roster = game->gameData->getCustomers(pack);
    ShowScrollerEvent show(ShowScrollerEvent::SHOW_SCROLLER, pack, std::nullopt, true);
    game->apiHelper->dispatchEvent(show);
    choose("customer", roster.at(0));
    EXPECT_EQ(e->sceneData->tavis.back().clothingData, "1");
    // Customers share the tavis list with the player's own figures; a workerID of -1 marks them.
    EXPECT_EQ(e->sceneData->tavis.back().workerID, -1);
    e->hud->setSection("addperson");
    game->apiHelper->dispatchEvent(show);
    EXPECT_EQ(e->scrollingTiles->workingArray->size(), roster.size() - 1);
}

// A seating prop makes the figure sit. Changing from it to an ordinary prop, or to none, makes the
// figure stand, while an ordinary prop chosen after another keeps the current state. Each step
// starts from the state the last one left, so the order of the table matters.
TEST_F(SceneChoicesTest, WheelchairsSeatAndStandFiguresAndTheSitButtonFollows) {
    SceneData scene;
    scene.sceneID = 5;
    scene.addCustomerTavi(customer(0), 60, 200, 0.65, 0, 539);
    auto e = open(&scene);
    e->selectTavi(0);
    e->hud->setSubSection("pose");
    // This reference points into the vector and stays valid as long as no figure is added or
    // removed.
    auto& entry = e->sceneData->tavis[0];
    struct Step {
        std::optional<std::string> prop;
        bool sitButton;  // press the sit button before choosing the prop
        bool sitting;
    };
    // The guitar shows both outcomes: after the sit button it leaves the figure seated, but after
    // the carpet the figure stands, even though it had been seated by hand before the cart.
    for (const Step& s : {Step{"stone_cart", false, true}, Step{std::nullopt, false, false},
                          Step{"acoustic_guitar", true, true}, Step{"stone_cart", false, true},
                          Step{"flying_carpet", false, true}, Step{"acoustic_guitar", false, false}}) {
        if (s.sitButton) e->sitTavi();
        send("changeProp", s.prop);
        EXPECT_EQ(entry.sitting, s.sitting) << s.prop.value_or("none");
        EXPECT_EQ(entry.prop, s.prop);
        // The figure on stage has to match the saved entry, not just the data.
        EXPECT_EQ(e->tavis[0]->isSitting, s.sitting);
    }
    send("changeProp", std::string("stone_cart"));
    e->hud->updateSitButton();
    EXPECT_EQ(e->hud->sit_button->currentFrame(), 2);
}

TEST_F(SceneChoicesTest, PoseResetsExpressionsAndACaptionTurnedBackReturnsToItsPlace) {
    SceneData scene;
    scene.sceneID = 5;
    scene.addCustomerTavi(customer(0), 60, 200, 0.65, 0, 539, 7, 9);
    scene.addBubble(100, 60, 0.8, 15, 1, std::string("Hi"), std::nullopt, 1);
    auto e = open(&scene);
    e->selectTavi(0);
    // The scene starts with other expression values, so a 1 afterwards proves that the pose change
    // reset the eyes.
    send("changePose", std::string("560"));
    EXPECT_EQ(e->sceneData->tavis[0].pose, 560);
    EXPECT_EQ(e->sceneData->tavis[0].eyeEmote, 1) << "a customer's pose shows its default expression";

    e->selectBubble(0);
    send("changeBubbleStyle", std::string("5"));
    // As a caption the bubble leaves x 100. Style 1 can bring it back because its own place and
    // rotation of 15 were kept meanwhile.
    EXPECT_NE(e->bubbles[0]->clip->x(), 100);
    send("changeBubbleStyle", std::string("1"));
    EXPECT_EQ(e->bubbles[0]->clip->x(), 100);
    EXPECT_EQ(e->bubbles[0]->clip->y(), 60);
    EXPECT_NEAR(e->bubbles[0]->clip->rotation(), 15, 1e-9);
}

TEST_F(SceneChoicesTest, TheSameBackgroundChosenAgainIsPlacedAfresh) {
    auto e = open();
    // Both the clip and the data are moved, so an old offset left in the data would show up as
    // -30.
    e->backgroundClip->setX(-30);
    e->sceneData->bgX = -30;
    choose("bg", "basics_01");
    // The lambda reads backgroundClip anew on each turn, because choosing a background may replace
    // the clip.
    pump([&] { return e->backgroundClip->isLoaded; });
    EXPECT_EQ(e->sceneData->bgX, -70);
    EXPECT_EQ(e->sceneData->bgY, -74);
    EXPECT_EQ(e->sceneData->bgScale, 1);
    EXPECT_EQ(e->currentSubSection(), "move_bg");
}

TEST_F(SceneChoicesTest, RemovingTheLastFigureAndStaleSelectionsChangeNothingElse) {
    SceneData scene;
    scene.sceneID = 5;
    scene.addCustomerTavi(customer(0), 60, 200, 0.65, 0, 539);
    scene.addBubble(100, 60, 0.5, 0, 1, std::string("Hi"), std::nullopt, 44);
    auto e = open(&scene);
    e->selectTavi(0);
    e->trashTavi();
    EXPECT_TRUE(e->tavis.empty());
    EXPECT_TRUE(e->sceneData->tavis.empty());
    EXPECT_EQ(e->selectedTaviIndex, -1);
    // The figure has just been removed, so this notice names one that is no longer in the scene
    // and must select nothing.
    send("selectTavi", customer(0));
    EXPECT_EQ(e->selectedTaviIndex, -1);
    // Bubbles are found by their id and not by their index: 44 is the id given above and sits at
    // index 0, while 45 matches none.
    send("selectBubble", std::string("45"));
    EXPECT_EQ(e->selectedBubbleIndex, -1);
    send("selectBubble", std::string("44"));
    EXPECT_EQ(e->selectedBubbleIndex, 0);
    // With no figure selected, the call logs one error and removes nothing.
    e->removeTavi();
    EXPECT_EQ(countErrors("Tried to remove tavi"), 1);
}

TEST_F(SceneChoicesTest, ExpressionListsWrapAndStrayValuesStepToTheEnds) {
    const std::vector<double> eyes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    std::vector<double> withDefault = eyes;
    withDefault.push_back(13);
    struct Case {
        const std::vector<double>* list;
        double from;
        int direction;
        double to;
    };
    // Steps go by place in the list, not by value: 10 leads to 13, and 13 wraps round to 1. The
    // value 14 is in neither list, so stepping forward gives the first entry and stepping back the
    // last.
    for (const Case& c : {Case{&eyes, 10, 1, 1}, Case{&eyes, 1, -1, 10}, Case{&withDefault, 10, 1, 13},
                          Case{&withDefault, 13, 1, 1}, Case{&withDefault, 1, -1, 13}, Case{&withDefault, 14, 1, 1},
                          Case{&withDefault, 14, -1, 13}})
        EXPECT_EQ(EmotePanel::step(*c.list, c.from, c.direction), c.to) << c.from << " by " << c.direction;
}

TEST_F(SceneChoicesTest, ExpressionPanelOffersTheSavedDefaultAndSendsOneNoticePerStep) {
    saveTavis(1);  // workerID 1000, default eyes 13
    SceneData scene;
    scene.sceneID = 5;
    scene.addTavi(1000, 60, 200, 0.65, 0, 539, 10, 21);
    scene.addTavi(999, 160, 200, 0.65, 0, 539, 1, 1);  // a Tavi no longer in the store
    auto e = open(&scene);
    int notices = 0;
    // Listening starts after the scene is open, so notices sent while it was being built are not
    // counted.
    game->apiHelper->addEventListener("updateEmote", [&](runtime::events::Event&) { ++notices; });
    e->selectTavi(0);
    e->hud->setSubSection("emote");
    ASSERT_NE(e->hud->emote_panel, nullptr);
    // The saved default 13 is added after the ten usual eyes, so one step from 10 reaches it.
    EXPECT_EQ(e->hud->emote_panel->possibleEyes.back(), 13);
    runtime::events::PointerEvent press(runtime::events::PointerEvent::POINTER_DOWN, 0, 0, 0);
    // The press goes straight to the button, so its place on screen does not matter. The mouth
    // press below starts at 21, the end of its list, and wraps to 1.
    e->hud->emote_panel->clip->getChildByName("eyes_right_btn")->dispatchEvent(press);
    EXPECT_EQ(e->sceneData->tavis[0].eyeEmote, 13);
    e->hud->emote_panel->clip->getChildByName("mouth_right_btn")->dispatchEvent(press);
    EXPECT_EQ(e->sceneData->tavis[0].mouthEmote, 1);
    EXPECT_EQ(notices, 2);

    e->selectTavi(1, false);
    e->hud->setSubSection("emote");
    // Worker 999 has no saved record to supply a default, so the panel offers just the ten usual
    // eyes.
    EXPECT_EQ(e->hud->emote_panel->possibleEyes.size(), 10u);
}

}  // namespace
}  // namespace scene_editor_test
