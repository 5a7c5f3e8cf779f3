/*
 * Checks the Tavi, outfit and card stores and the way they work together over one save database.
 * The Stores fixture gives each test a new folder and StoreWorld; the tests save object forms,
 * then look at order, identifiers, log lines and the number of saves written. All stores share one
 * UserData, so deleting a Tavi can also remove its card and still count as one save.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "StoreFixture.h"
#include "customerGame/data/BookmarkedOutfit.h"
#include "customerGame/data/RecordText.h"
#include "customerGame/data/TrovecardData.h"
#include "customerGame/data/WorkerData.h"

using namespace customerGame;
using data::RecordObject;
using data::RecordText;
using data::RecordValue;
using data::WorkerData;

namespace {

// Serves as a readable Tavi string wherever a test needs one.
std::string TaviManagerString() { return managers::TaviManager::createSceneString(WorkerData()); }

class Stores : public ::testing::Test {
protected:
    // Member order matters: world needs the path of dir, and the references need world.
    // Destruction runs in reverse, so the world goes before its folder is removed.
    RecordsTempDir dir;
    StoreWorld world{dir.path()};
    managers::TaviManager& tavis = *world.game.taviManager;
    managers::BookmarkManager& outfits = *world.game.bookmarkManager;
    managers::TrovecardManager& cards = *world.game.trovecardManager;
    data::UserData& userData = *world.game.userData;

    // The default of -1 marks a Tavi that has not been saved; saveTavi then puts a new identifier
    // into the form.
    RecordObject namedTavi(const std::string& name, double id = -1) {
        WorkerData w;
        w.workerName = name;
        w.workerID = id;
        return w.getDataToSave();
    }

    RecordObject cardFor(double workerID, const std::string& subtitle) {
        data::TrovecardData card;
        card.workerID = workerID;
        card.subtitle = subtitle;
        // A card needs a figure, or saveTrovecard refuses it.
        card.addTavi(workerID, 145, 260, 1.25, 0, 539, 1, 1, std::string("clothes"));
        return card.getDataToSave();
    }
};

}  // namespace

TEST_F(Stores, NewTavisGoFirstAndResavedOnesKeepTheirPlace) {
    LogCapture log;
    RecordObject first = namedTavi("A");
    RecordObject second = namedTavi("B");
    tavis.saveTavi(first);
    tavis.saveTavi(second);
    double firstID = first.number("workerID");
    EXPECT_EQ(RecordText::numberText(firstID).size(), 13u);
    // Two saves made back to back must still get different identifiers.
    EXPECT_NE(firstID, second.number("workerID"));
    EXPECT_EQ(tavis.getIndexForID(firstID), 1);

    first.set("workerName", "A2");
    tavis.saveTavi(first);
    EXPECT_EQ(tavis.getIndexForID(firstID), 1);
    EXPECT_EQ(tavis.getDataForIndex(1)->text("workerName"), "A2");

    // This identifier is neither -1 nor in the store, so the Tavi is logged, then added at the
    // front with its identifier kept.
    RecordObject stranger = namedTavi("C", 1577836800000);
    tavis.saveTavi(stranger);
    EXPECT_TRUE(log.contains("3:Couldn't find existing Tavi for workerID 1577836800000.  Create a new one instead...."));
    EXPECT_EQ(tavis.getWorkerIDForIndex(0), 1577836800000);
    EXPECT_EQ(tavis.getTotalTavis(), 3);
    // One write for each of the four saveTavi calls, whether it added or replaced a record.
    EXPECT_EQ(userData.savesWritten(), 4);

    EXPECT_FALSE(tavis.getDataForIndex(-1));
    EXPECT_FALSE(tavis.getDataForIndex(tavis.getTotalTavis()));
    EXPECT_EQ(tavis.getWorkerIDForIndex(3), -999);
    // -1 means unsaved and must not match any record.
    EXPECT_FALSE(tavis.getDataForID(-1));
}

TEST_F(Stores, UnreadableTaviStringStaysCountedSavedAndDeletable) {
    LogCapture log;
    // Loading keeps the strings as they are and parses them on reading, so the damaged one causes
    // no error until the calls below.
    tavis.loadAllTavis({"123|broken|end", TaviManagerString()});
    EXPECT_FALSE(tavis.getDataForIndex(0));
    EXPECT_EQ(tavis.getWorkerIDForIndex(0), -999);
    EXPECT_EQ(log.errorCount(), 2);  // one line per read
    EXPECT_TRUE(tavis.getDataForIndex(1));
    // The damaged string is saved back unchanged, so a load and save does not lose it.
    EXPECT_EQ(tavis.getDataToSave()[0], "123|broken|end");
    // Deleting matches the leading 123 even though the rest cannot be read.
    EXPECT_TRUE(tavis.deleteTavi(123));
    EXPECT_EQ(tavis.getTotalTavis(), 1);
}

TEST_F(Stores, DeletingATaviRemovesItsCardAndPersistsOnce) {
    RecordObject a = namedTavi("A");
    RecordObject b = namedTavi("B");
    tavis.saveTavi(a);
    tavis.saveTavi(b);
    double idA = a.number("workerID");
    double idB = b.number("workerID");
    ASSERT_TRUE(cards.saveTrovecard(cardFor(idA, "a")));
    ASSERT_TRUE(cards.saveTrovecard(cardFor(idB, "b")));
    int saves = userData.savesWritten();

    EXPECT_TRUE(tavis.deleteTavi(idA));
    // Removing the Tavi and its card costs one write, not two.
    EXPECT_EQ(userData.savesWritten(), saves + 1);
    EXPECT_FALSE(cards.getDataForID(idA));
    EXPECT_TRUE(cards.getDataForID(idB));
    // Reads the database directly, because the stores alone would not show that the removal was
    // persisted.
    auto savedCards = world.database->readList("trovecards");
    ASSERT_EQ(savedCards.size(), 1u);
    EXPECT_TRUE(savedCards[0].starts_with(RecordText::numberText(idB)));
    EXPECT_EQ(world.database->readList("tavis").size(), 1u);

    // An identifier the store lacks: false, yet its card goes and the data is saved.
    EXPECT_FALSE(tavis.deleteTavi(idB + 1000));
    EXPECT_FALSE(cards.deleteTrovecard(idA));
    // A card can be saved for a worker that the Tavi store does not hold.
    ASSERT_TRUE(cards.saveTrovecard(cardFor(5555555555555, "orphan")));
    saves = userData.savesWritten();
    EXPECT_FALSE(tavis.deleteTavi(5555555555555));
    EXPECT_FALSE(cards.getDataForID(5555555555555));
    EXPECT_EQ(userData.savesWritten(), saves + 1);
}

TEST_F(Stores, OutfitStringsAreCheckedAndKeepOnlyTheNineSlots) {
    LogCapture log;
    // A valid string has eleven tokens: the identifier, nine slots and "end". These have eight and
    // ten slots but a proper "end", so the length alone rules them out.
    std::string ten = "1|a|b|c|d|e|f|g|h|end";
    std::string twelve = "1|a|b|c|d|e|f|g|h|i|j|end";
    EXPECT_FALSE(managers::BookmarkManager::dataStringToObject(ten));
    EXPECT_FALSE(managers::BookmarkManager::dataStringToObject(twelve));
    EXPECT_TRUE(log.contains("3:[TM] Error with data string, not a valid bookmark object.  Final item = end, Length = 10"));

    RecordObject tavi = namedTavi("Dressed");
    tavi.set("bookmarkID", -1);
    outfits.saveBookmark(tavi);
    double id = tavi.number("bookmarkID");
    std::string saved = outfits.getDataToSave()[0];
    EXPECT_EQ(RecordText::split(saved, '|').size(), 11u);
    // The name and the hair are not among the nine slots, so neither may reach the saved string.
    EXPECT_EQ(saved.find("Dressed"), std::string::npos);
    EXPECT_EQ(saved.find("hair_short02"), std::string::npos);
    EXPECT_EQ(outfits.getDataForID(id)->text("shirt"), "tint_tshirt_twotone:W-R");

    // A missing identifier and a null one both count as new, like -1. Each form gets its own
    // identifier, and the newest outfit comes first in the list below.
    RecordObject noKey{{"shirt", "s1"}};
    RecordObject nullKey{{"bookmarkID", nullptr}, {"shirt", "s2"}};
    outfits.saveBookmark(noKey);
    outfits.saveBookmark(nullKey);
    EXPECT_EQ(outfits.getBookmarkIDsForScroller(),
              (std::vector<std::string>{nullKey.text("bookmarkID"), noKey.text("bookmarkID"),
                                        RecordText::numberText(id)}));
    EXPECT_EQ(outfits.getBookmarkIDsForScroller()[0].size(), 13u);

    int saves = userData.savesWritten();
    EXPECT_FALSE(outfits.deleteBookmark(42));
    // As with scenes, a delete that finds nothing still writes the save data.
    EXPECT_EQ(userData.savesWritten(), saves + 1);
    EXPECT_TRUE(outfits.deleteBookmark(id));
    EXPECT_EQ(outfits.getTotalBookmarks(), 2);

    // Built straight from a Tavi's form and not saved, so it has the clothes but no identifier.
    data::BookmarkedOutfit undo(namedTavi("X"));
    EXPECT_EQ(undo.bookmarkID, -1);
    EXPECT_EQ(undo.shirt, "tint_tshirt_twotone:W-R");
    EXPECT_EQ(undo.accb, "tint_belt_1:DG-GR");
}

TEST_F(Stores, CardsKeepFirstSavedOrderAndReplaceInPlace) {
    cards.saveTrovecard(cardFor(1111111111111, "A"));
    cards.saveTrovecard(cardFor(2222222222222, "B"));
    // Each worker has one card, so this replaces the first card where it stands. Unlike Tavis, new
    // cards go to the end.
    cards.saveTrovecard(cardFor(1111111111111, "A again"));
    cards.saveTrovecard(cardFor(3333333333333, "C"));
    EXPECT_EQ(cards.getWorkerIDForIndex(0), 1111111111111);
    EXPECT_EQ(cards.getDataForIndex(0)->text("subtitle"), "A again");
    EXPECT_EQ(cards.getWorkerIDForIndex(1), 2222222222222);
    EXPECT_EQ(cards.getWorkerIDForIndex(2), 3333333333333);
    EXPECT_EQ(cards.getWorkerIDForIndex(3), -999);
}

TEST_F(Stores, CardWithoutFigureIsRefused) {
    LogCapture log;
    data::TrovecardData card;
    RecordObject form = card.getDataToSave();
    EXPECT_EQ(card.workerID, -1);
    // Without addTavi the figure is null, and that is what makes the save below fail.
    EXPECT_TRUE(form.find("tavi")->isNull());
    EXPECT_EQ(card.infoText, "This character was created in Mirthwick!");
    int saves = userData.savesWritten();
    EXPECT_FALSE(cards.saveTrovecard(form));
    EXPECT_EQ(cards.getTotalTrovecards(), 0);
    // The refusal comes before anything is stored or written.
    EXPECT_EQ(userData.savesWritten(), saves);
    EXPECT_EQ(log.errorCount(), 1);
}

TEST_F(Stores, CardStringRoundTripsTextsAndFigure) {
    data::TrovecardData card;
    card.workerID = 1577836800000;
    // The quotes and the trailing newline would show any loss in how text is escaped.
    card.infoText = "Line one\nLine 'two'\n";
    card.hatesText = "Rock 'n' roll";
    card.bgScale = 0.8 + 0.2 / 3;
    card.addTavi(card.workerID, 145, 260, 1.25, 0, 539, 4, 7, TaviManagerString());
    // Set after addTavi so that the flag differs from its default and has to survive the trip as
    // 1.
    card.tavi->flipped = true;
    RecordObject form = card.getDataToSave();
    auto text = managers::TrovecardManager::trovecardDataObjectToString(form);
    ASSERT_TRUE(text);
    RecordObject back = managers::TrovecardManager::trovecardStringToObject(*text);
    data::TrovecardData reread(back);
    EXPECT_EQ(reread.getDataToSave(), form);
    EXPECT_EQ(reread.getDataToSave().find("tavi")->object()->number("flipped"), 1);
    // Writing the reread card must give the same string, so repeated loads and saves leave it
    // unchanged.
    EXPECT_EQ(managers::TrovecardManager::trovecardDataObjectToString(reread.getDataToSave()), *text);
}
