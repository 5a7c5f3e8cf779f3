/*
 * Tests the character editor: how a change is written into a worker record, how the open editor
 * answers notices on the game's bus, and what saving, deleting and leaving do to the stores. The
 * fixture swaps the body menu for one that records calls. Its tests then open a real screen and
 * drive it through apiHelper or by calling its click handlers. They read the outcome from
 * workerData, the recorded calls, the game's popups and transition, and the managers. The menu
 * factory is shared state, so it must be replaced before a screen opens and put back after the
 * screen is destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "FaultyVfs.h"
#include "TaviScreenFixture.h"
#include "customerGame/data/ClothingItem.h"
#include "customerGame/data/UserData.h"
#include "customerGame/events/ChangeClothingEvent.h"
#include "customerGame/managers/TrovecardManager.h"
#include "customerGame/screens/CharacterEditorMenu.h"
#include "customerGame/screens/CharacterEditorParts.h"
#include "customerGame/screens/CharacterEditorScreen.h"
#include "customerGame/screens/PopupScreen.h"
#include "runtime/io/SaveDatabase.h"

using customerGame::data::RecordObject;
using customerGame::data::WorkerData;
using customerGame::screens::CharacterEditorMenu;
using customerGame::screens::CharacterEditorParts;
using customerGame::screens::CharacterEditorScreen;

namespace {

// A body menu that only notes what the editor asks of it.
class NotingMenu : public CharacterEditorMenu {
public:
    void showHUD() override {}
    void hideHUD() override {}
    void updateScreen() override {}
    // Only the section name is noted; the two flags and the number are dropped, so a test cannot
    // check them through calls.
    void setSection(const std::string& type, bool, bool, double) override { calls.push_back("section " + type); }
    std::string currentSectionName() const override { return ""; }
    void destroy() override {}
    void enableSubSection(const std::string& type) override { calls.push_back("enable " + type); }
    void disableSubSection(const std::string& type) override { calls.push_back("disable " + type); }
    void getAvailableHair() override { calls.push_back("hair lists"); }
    // One list for every noted call, so a test can compare the order of different calls as well as
    // their number.
    std::vector<std::string> calls;
};

// Keeps one recording menu and the current editor for a test. The same menu is handed to every
// editor the test opens, so its calls add up across them.
class TaviEditorTest : public taviscreens::TaviScreenFixture {
protected:
    void SetUp() override {
        TaviScreenFixture::SetUp();
        // The editor tests need the user data and card stores on top of what the base fixture
        // builds. The base set-up has to come first, as both are built on its game module.
        game->userData = std::make_shared<customerGame::data::UserData>(game.get());
        game->trovecardManager = std::make_shared<customerGame::managers::TrovecardManager>(game.get());
        // The copy has to be taken before the factory is replaced, or TearDown would put back the
        // test's own factory. That factory captures this fixture and must not stay installed once
        // the fixture is gone.
        saved = CharacterEditorParts::installed();
        CharacterEditorParts::installed().bodyMenu = [this](auto*, auto&, auto*) { return menu; };
    }
    void TearDown() override {
        // A failed ASSERT can end a test before open(), so the screen may still be null. The
        // editor is destroyed first, while the menu, managers and bus it was built on still exist.
        if (screen) screen->destroy();
        game->removePopupScreen();
        game->removeTransitionScreen();
        CharacterEditorParts::installed() = saved;
        TaviScreenFixture::TearDown();
    }
    // A null record opens the editor on a new Tavi, and a given record opens it on that saved one.
    // This only replaces the pointer, so a test that opens twice must call destroy() on the first
    // editor itself; TearDown reaches only the last.
    void open(const RecordObject* data = nullptr) {
        screen = std::make_shared<CharacterEditorScreen>(game.get(), data);
    }
    void send(const std::string& type, const std::string& sku) {
        // The event takes the sku before the clothing type, the reverse of this helper's own
        // order. Both are strings, so a swap would still compile.
        customerGame::events::ChangeClothingEvent change(customerGame::events::ChangeClothingEvent::CHANGE_CLOTHING,
                                                         sku, type);
        game->apiHelper->dispatchEvent(change);
    }
    // Sends an event that carries nothing but its type, for notices such as "changeGender" where
    // the editor has to read what it needs from its own workerData.
    void notice(const std::string& type) {
        runtime::events::Event plain(type);
        game->apiHelper->dispatchEvent(plain);
    }

    std::shared_ptr<NotingMenu> menu = std::make_shared<NotingMenu>();
    std::shared_ptr<CharacterEditorScreen> screen;
    CharacterEditorParts saved;
};

TEST(TaviEditorChanges, WriteTheRecordByType) {
    // One change applied to a fresh worker. An empty optional stands for a change with no sku, and
    // wantFreckles is checked only in the rows whose type is "freckles".
    struct Case {
        double eyeStyle;
        const char* type;
        std::optional<std::string> sku;
        double wantEyeStyle;
        double wantFreckles;
    };
    // Colours arrive as decimal text, so the table's value is turned into a string. The expected
    // numbers show 21 shapes to a colour, counted from 1: style 30 is shape 9 of colour 1, colour
    // 3 makes it 9 + 3 * 21 = 72, and shape 5 makes it 5 + 21 = 26. Style 21 is still colour 0, so
    // shape 3 gives plain 3.
    const std::string third = std::to_string(WorkerData::eyeColorOptionsLight[3]);
    const Case cases[] = {
        {30, "eyeColor", third, 72, 0},       // the shape stays, the colour changes
        {30, "eyeColor", "123", 9, 0},        // an unknown colour is the first
        {30, "eyeStyle", "5", 26, 0},         // the colour stays, the shape changes
        {21, "eyeStyle", "3", 3, 0},
        {1, "freckles", "", 1, 0},           {1, "freckles", "0", 1, 0},
        {1, "freckles", "-2", 1, 0},         {1, "freckles", std::nullopt, 1, 0},
        {1, "freckles", "7", 1, 7},
    };
    for (const Case& c : cases) {
        WorkerData worker;
        worker.eyeStyle = c.eyeStyle;
        // Starting from 5 makes the zero rows meaningful: an empty, "0", negative or missing sku
        // has to overwrite the old value, not just leave it alone.
        worker.freckles = 5;
        CharacterEditorScreen::writeChange(worker, c.type, c.sku);
        EXPECT_EQ(worker.eyeStyle, c.wantEyeStyle) << c.type << " " << c.sku.value_or("none");
        if (std::string(c.type) == "freckles") { EXPECT_EQ(worker.freckles, c.wantFreckles) << c.sku.value_or("none"); }
    }
    WorkerData worker;
    // Colour skus are decimal text and are stored as numbers: 1193046 is 0x123456 and 7688003 is
    // 0x754F43. Item skus are stored as they come, tint suffix included, and a missing one gives
    // an empty slot.
    CharacterEditorScreen::writeChange(worker, "hairColor", "1193046");
    CharacterEditorScreen::writeChange(worker, "skinTone", "7688003");
    CharacterEditorScreen::writeChange(worker, "hat", "tint_cap:R-B");
    CharacterEditorScreen::writeChange(worker, "shirt", std::nullopt);
    CharacterEditorScreen::writeChange(worker, "workerName", "Mallory");  // not an item slot
    EXPECT_EQ(worker.hairColor, 0x123456u);
    EXPECT_EQ(worker.skinTone, 0x754F43u);
    EXPECT_EQ(worker.hat, "tint_cap:R-B");
    EXPECT_EQ(worker.shirt, "");
    EXPECT_EQ(worker.workerName, "");
}

TEST_F(TaviEditorTest, TheHairDecidesWhetherTheBangsTabTakesPresses) {
    // The two hairs are looked up in the catalogue by their option instead of being named here, so
    // the test holds whichever styles the catalogue lists.
    const auto hairs = game->clothingData->getAvailableClothingTags("hair", "female");
    auto supports = [&](const std::string& sku) {
        return game->clothingData->clothingHasOption(sku, customerGame::data::ClothingItem::OPTIONS_SUPPORTS_BANGS);
    };
    const auto with = std::find_if(hairs.begin(), hairs.end(), supports);
    const auto without = std::find_if_not(hairs.begin(), hairs.end(), supports);
    // Both iterators are dereferenced below, so the test has to stop here if the catalogue lacks
    // either kind of hair.
    ASSERT_NE(with, hairs.end());
    ASSERT_NE(without, hairs.end());
    open();
    send("hair", *without);
    send("hair", *with);
    // The whole list is compared, which also shows that opening the editor made no noted call
    // before the first hair was sent.
    EXPECT_EQ(menu->calls, (std::vector<std::string>{"disable hair_bangs", "enable hair_bangs"}));
    EXPECT_EQ(screen->workerData.hair, *with);
    EXPECT_FALSE(screen->didChangeClothing);  // hair is no garment
    // An empty sku takes the jacket off, and that counts as a change of clothing too.
    send("jacket", "");
    EXPECT_TRUE(screen->didChangeClothing);
}

TEST_F(TaviEditorTest, AGenderSwitchPicksHairOfTheNewGender) {
    // The random lists hold bare style names while the worker stores full skus, so the prefix is
    // joined on before comparing.
    auto among = [](const auto& list, const std::string& value, const std::string& prefix) {
        return std::any_of(list.begin(), list.end(), [&](const char* e) { return prefix + e == value; });
    };
    // randomHairColors holds positions in hairColorOptions, not colours, so each pick is looked up
    // there before it is compared.
    auto listedColour = [](std::uint32_t colour) {
        const auto& picks = CharacterEditorScreen::randomHairColors;
        return std::any_of(picks.begin(), picks.end(), [&](int i) {
            return WorkerData::hairColorOptions[static_cast<std::size_t>(i)] == colour;
        });
    };
    open();
    // The lowest value, a middle one and one just under 1 are tried, so a pick that ran past
    // either end of a list would show up.
    for (const double r : {0.0, 0.5, 0.999999}) {
        // The value is captured by copy because the function stays in the screen after this pass
        // of the loop has ended.
        screen->random = [r] { return r; };
        screen->workerData.facialhair = "facialhair_goatee";
        // The record gets its new gender before the notice goes out, since the notice itself does
        // not say which gender was chosen. Facial hair is set beforehand so that the switch to
        // female can be seen clearing it and the switch to male keeping it.
        screen->workerData.setGender(WorkerData::GENDER_FEMALE);
        notice("changeGender");
        EXPECT_TRUE(among(CharacterEditorScreen::randomGirlHair, screen->workerData.hair, "hair_")) << r;
        EXPECT_TRUE(among(CharacterEditorScreen::randomGirlBangs, screen->workerData.bangs, "hairparts_b_")) << r;
        // Only styles the catalogue has, so the figure always has their art.
        EXPECT_TRUE(game->clothingData->clothingExists(screen->workerData.hair)) << screen->workerData.hair;
        EXPECT_TRUE(game->clothingData->clothingExists(screen->workerData.bangs)) << screen->workerData.bangs;
        EXPECT_TRUE(listedColour(screen->workerData.hairColor)) << r;
        EXPECT_EQ(screen->workerData.facialhair, "");

        screen->workerData.facialhair = "facialhair_goatee";
        screen->workerData.setGender(WorkerData::GENDER_MALE);
        notice("changeGender");
        EXPECT_TRUE(among(CharacterEditorScreen::randomGuyHair, screen->workerData.hair, "hair_")) << r;
        EXPECT_TRUE(game->clothingData->clothingExists(screen->workerData.hair)) << screen->workerData.hair;
        EXPECT_EQ(screen->workerData.bangs, "");
        EXPECT_TRUE(listedColour(screen->workerData.hairColor)) << r;
        EXPECT_EQ(screen->workerData.facialhair, "facialhair_goatee");
    }
    // Three random values with two switches each make 6 refreshes of the hair lists, one per
    // switch.
    EXPECT_EQ(std::count(menu->calls.begin(), menu->calls.end(), "hair lists"), 6);
}

TEST_F(TaviEditorTest, ANewTaviStartsFromTheDefaultsWithHelpAndSavesFirstInTheList) {
    // The store starts empty, and open() without a record then begins a new Tavi.
    saveTavis(0);
    open();
    EXPECT_EQ(screen->workerData.gender, "male");
    EXPECT_EQ(screen->workerData.shirt, "tint_tshirt_twotone:W-R");
    EXPECT_EQ(screen->workerData.accb, "tint_belt_1:DG-GR");
    EXPECT_FALSE(screen->clip->getChildByName("trash_btn")->visible());
    EXPECT_TRUE(screen->clip->getChildByName("video_btn")->visible());
    EXPECT_NE(game->popupWindow, nullptr);  // first-time help
    game->removePopupWindow();

    // Back asks first, and leaving trains nothing.
    runtime::events::Event press(runtime::events::PointerEvent::POINTER_DOWN);
    screen->clickBack(press);
    ASSERT_NE(game->popupScreen, nullptr);
    EXPECT_EQ(game->popupScreen->message, "Are you sure you want to exit? Your tavi won't be saved!");
    game->removePopupScreen();
    EXPECT_FALSE(game->userData->hasTrained("create"));

    // Two Tavis are loaded while the editor is still open, so the save below has to make the total
    // 3 and put the new one at index 0, ahead of them.
    saveTavis(2);
    screen->workerData.workerName = "Nell";
    notice("clickedFinish");
    EXPECT_TRUE(game->userData->hasTrained("create"));
    ASSERT_EQ(game->taviManager->getTotalTavis(), 3);
    EXPECT_EQ(game->taviManager->getDataForIndex(0)->text("workerName"), "Nell");
    EXPECT_EQ(screen->workerData.workerID, -1);  // only the stored form learns the identifier
    // A save that worked stops presses on the editor while the transition runs, so it cannot be
    // finished twice.
    EXPECT_FALSE(screen->clip->mouseChildren());
    EXPECT_NE(game->gameTransition, nullptr);
}

// A Tavi that cannot be saved keeps the editor open and taking presses; a
// deletion that cannot be kept leaves the Tavi, and the carousel centres it.
TEST_F(TaviEditorTest, ASaveOrDeletionThatCannotBeWrittenIsUndone) {
    using mw::testing::FaultyVfs;
    // The file system has to be installed before the database below is opened under its name. The
    // database is a real file in a fresh folder, so a failed write goes through SQLite itself.
    FaultyVfs::install();
    // mkdtemp writes the final name over the six X characters, so it needs a writable buffer and
    // not a constant.
    std::string pattern = (std::filesystem::temp_directory_path() / "mw-tavi-editor-XXXXXX").string();
    const std::filesystem::path dir = ::mkdtemp(pattern.data());
    game->userData = std::make_shared<customerGame::data::UserData>(
        game.get(), std::make_shared<runtime::io::SaveDatabase>(dir / "save.db", std::chrono::milliseconds(5000),
                                                                FaultyVfs::NAME));
    game->userData->loadData();
    saveTavis(1);
    open();
    // The failure stays switched on through both the save and the deletion, until it is set back
    // to SQLITE_OK below.
    FaultyVfs::failWritesWith(SQLITE_FULL);
    notice("clickedFinish");
    EXPECT_EQ(game->taviManager->getTotalTavis(), 1);
    EXPECT_TRUE(screen->clip->mouseChildren());
    EXPECT_EQ(game->gameTransition, nullptr);
    // open() would only drop the pointer, so the first editor is destroyed by hand before the
    // second one is made.
    screen->destroy();

    const auto record = game->taviManager->getDataForIndex(0);
    open(&*record);
    screen->clickConfirmTrash();
    FaultyVfs::failWritesWith(SQLITE_OK);
    EXPECT_EQ(game->taviManager->getTotalTavis(), 1);
    // The identifier is kept, unlike after a deletion that worked, where it becomes -1. That is
    // how the carousel can find the Tavi again.
    EXPECT_EQ(screen->workerData.workerID, 1000);
    EXPECT_NE(game->gameTransition, nullptr);
    // The user data holds the database, so it is released before its folder is removed.
    game->userData.reset();
    std::filesystem::remove_all(dir);
}

TEST_F(TaviEditorTest, ASavedTaviKeepsItsPlaceOrIsDeletedWithItsCard) {
    saveTavis(3);
    const auto record = game->taviManager->getDataForIndex(1);
    // The card carries the identifier of the Tavi at index 1, since saveTavis() numbers from 1000.
    // Deleting that Tavi has to take the card with it.
    game->trovecardManager->saveTrovecard(RecordObject{{"workerID", 1001.0}});
    open(&*record);
    EXPECT_TRUE(screen->clip->getChildByName("trash_btn")->visible());
    EXPECT_FALSE(screen->clip->getChildByName("video_btn")->visible());
    EXPECT_EQ(game->popupWindow, nullptr);

    runtime::events::Event press(runtime::events::PointerEvent::POINTER_DOWN);
    screen->clickBack(press);
    EXPECT_EQ(game->popupScreen->message, "Are you sure you want to exit? Any changes will be lost!");
    game->removePopupScreen();

    screen->workerData.workerName = "Renamed";
    notice("clickedFinish");
    // A saved Tavi is replaced where it stands: it stays at index 1 and does not move to the front
    // as a new one does.
    EXPECT_EQ(game->taviManager->getIndexForID(1001), 1);
    EXPECT_EQ(game->taviManager->getDataForIndex(1)->text("workerName"), "Renamed");
    screen->destroy();
    game->removeTransitionScreen();

    open(&*record);
    screen->clickTrash(press);
    ASSERT_NE(game->popupScreen, nullptr);
    EXPECT_EQ(game->popupScreen->message, "Delete this Tavi?");
    // The popup's answer is given by calling the handler directly; clickTrash() alone only asks.
    screen->clickConfirmTrash();
    EXPECT_EQ(game->taviManager->getIndexForID(1001), -1);
    EXPECT_EQ(game->taviManager->getTotalTavis(), 2);
    EXPECT_FALSE(game->trovecardManager->getDataForID(1001).has_value());
    EXPECT_EQ(screen->workerData.workerID, -1);
}

}  // namespace
