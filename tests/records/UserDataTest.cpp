/*
 * Checks that records and settings outlive a restart and that a failed save loses nothing. A
 * StoreWorld opens the save database in a temporary directory and loads it into the managers held
 * by its GameModule; the managers and UserData write back to the same database. Tests of a restart
 * close the first world before they open the save again from the same path. Loading has to come
 * before saving, since UserData refuses to save data it has not loaded. The last test replaces the
 * clock to check when ads may be shown.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "FaultyVfs.h"
#include "LogCapture.h"
#include "StoreFixture.h"
#include "customerGame/data/SceneData.h"
#include "customerGame/data/TrovecardData.h"
#include "customerGame/data/WorkerData.h"
#include "customerGame/managers/SoundManager.h"

using namespace customerGame;
using data::RecordObject;

namespace {

// Strings with every separator, apostrophes, line breaks and non-ASCII text.
const std::vector<std::string> kTrickyStrings = {
    "1577836800000|O~Neil's|male|15977899|4663562|0|1|1|0|0|1|1|0|1|0|1|0|1|1|a||b|c||d|||||||1|0|0|end",
    "a{b^c*d|e\nf\r\ng'h\"i\\j",
    "",
    "Ünïcödé ✓ 🎉",
    std::string("nul\0byte", 8),
};

}  // namespace

// The strings are stored and returned without being parsed, so malformed records, an empty one and
// one with a zero byte must come back equal. That last string is built with an explicit length of
// 8, as a plain literal would end at the zero byte.
TEST(UserData, ListsAndSettingsSurviveARestartByteForByte) {
    RecordsTempDir dir;
    {
        // The inner block destroys the first world, so what the second one finds can only have
        // come from disk.
        StoreWorld world(dir.path());
        world.game.taviManager->loadAllTavis(kTrickyStrings);
        world.game.sceneManager->loadAllScenes(kTrickyStrings);
        world.game.trovecardManager->loadAllTrovecards(kTrickyStrings);
        world.game.bookmarkManager->loadAllBookmarks(kTrickyStrings);
        world.game.userData->setTrained("create");
        ASSERT_TRUE(world.game.userData->saveData());
        // These flags are written by saveMuteData, not by the saveData above. sortClothingByPacks
        // starts as true, so reading false later shows that the stored value was used.
        world.game.userData->hasShownAdsPolicy = true;
        world.game.userData->sortClothingByPacks = false;
        world.game.userData->sortPropsByPacks = false;
        world.game.userData->shouldOffsetForNav = true;
        ASSERT_TRUE(world.game.userData->saveMuteData());
    }
    StoreWorld again(dir.path());
    EXPECT_EQ(again.game.taviManager->getDataToSave(), kTrickyStrings);
    EXPECT_EQ(again.game.sceneManager->getDataToSave(), kTrickyStrings);
    EXPECT_EQ(again.game.trovecardManager->getDataToSave(), kTrickyStrings);
    EXPECT_EQ(again.game.bookmarkManager->getDataToSave(), kTrickyStrings);
    EXPECT_TRUE(again.game.userData->hasTrained("create"));
    EXPECT_FALSE(again.game.userData->hasTrained("other"));
    EXPECT_TRUE(again.game.userData->hasShownAdsPolicy);
    EXPECT_FALSE(again.game.userData->hasConfirmedAdsPolicy);
    EXPECT_FALSE(again.game.userData->sortClothingByPacks);
    EXPECT_FALSE(again.game.userData->sortPropsByPacks);
    EXPECT_TRUE(again.game.userData->shouldOffsetForNav);
}

TEST(UserData, FirstRunIsEmptyWithDefaultFlags) {
    RecordsTempDir dir;
    StoreWorld world(dir.path());
    EXPECT_EQ(world.game.taviManager->getTotalTavis(), 0);
    EXPECT_EQ(world.game.sceneManager->getTotalScenes(), 0);
    EXPECT_FALSE(world.game.userData->hasShownAdsPolicy);
    EXPECT_FALSE(world.game.userData->hasTrained("create"));
    EXPECT_TRUE(world.game.userData->sortClothingByPacks);
}

TEST(UserData, MuteFlagsGoThroughTheSoundManager) {
    RecordsTempDir dir;
    {
        StoreWorld world(dir.path());
        world.game.soundManager = std::make_shared<managers::SoundManager>(&world.game);
        world.game.soundManager->isMute = true;
        ASSERT_TRUE(world.game.userData->saveMuteData());
    }
    core::GameModule game;
    // The sound manager must be in the module before loadData runs, because loadData puts the
    // stored flag into it.
    game.soundManager = std::make_shared<managers::SoundManager>(&game);
    data::UserData reloaded(&game, std::make_shared<runtime::io::SaveDatabase>(dir.path() / "save.db"));
    reloaded.loadData();
    EXPECT_TRUE(game.soundManager->isMute);
    EXPECT_FALSE(game.soundManager->isMusicMute);
}

TEST(UserData, NothingIsSavedBeforeTheDataIsLoaded) {
    RecordsTempDir dir;
    {
        StoreWorld world(dir.path());
        world.game.taviManager->loadAllTavis({"kept"});
        world.game.userData->saveData();
    }
    LogCapture log;
    core::GameModule game;
    auto database = std::make_shared<runtime::io::SaveDatabase>(dir.path() / "save.db");
    game.userData = std::make_shared<data::UserData>(&game, database);
    game.taviManager = std::make_shared<managers::TaviManager>(&game);
    // The manager is still empty here; if this save went through, it would replace the stored list
    // with an empty one. The load below finds the list intact.
    EXPECT_FALSE(game.userData->saveData());
    EXPECT_EQ(log.errorCount(), 1);
    game.userData->loadData();
    EXPECT_EQ(game.taviManager->getDataToSave(), std::vector<std::string>{"kept"});
}

TEST(UserData, UnreadableSaveDataIsMovedAsideAndKept) {
    RecordsTempDir dir;
    std::filesystem::create_directories(dir.path());
    const std::string garbage(4096, 'x');
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the world opens the file.
    std::ofstream(dir.path() / "save.db", std::ios::binary) << garbage;
    LogCapture log;
    StoreWorld world(dir.path());
    EXPECT_EQ(world.game.taviManager->getTotalTavis(), 0);
    EXPECT_TRUE(log.contains("3:Error reading save data, moved aside to "));
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        // The end of the name is left open, and the count below makes sure that just one such file
        // was made.
        if (entry.path().filename().string().starts_with("save.db.unreadable")) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::string content((std::istreambuf_iterator<char>(in)), {});
            EXPECT_EQ(content, garbage);
            // The person is told where their old data went.
            EXPECT_EQ(log.count("Notice: Your save data was damaged and has been put aside as "), 1);
            EXPECT_TRUE(log.contains("/" + entry.path().filename().string() + ". Starting afresh."));
            ++kept;
        }
    }
    EXPECT_EQ(kept, 1);
    // The fresh database works.
    RecordObject tavi = data::WorkerData().getDataToSave();
    world.game.taviManager->saveTavi(tavi);
    EXPECT_EQ(world.database->readList("tavis").size(), 1u);
}

// Every kind of save that cannot be written leaves the store and the save
// data as they were and tells the person once, naming what and why; the
// next save after the disk has room again goes through.
TEST(UserData, FailedSavesAreUndoneAndToldOnce) {
    using mw::testing::FaultyVfs;
    // The VFS must be registered before the world is built, because SQLite fixes the VFS of a
    // connection when it opens the database.
    FaultyVfs::install();
    RecordsTempDir dir;
    StoreWorld world(dir.path(), FaultyVfs::NAME);
    world.game.soundManager = std::make_shared<managers::SoundManager>(&world.game);
    RecordObject kept = data::WorkerData().getDataToSave();
    ASSERT_TRUE(world.game.taviManager->saveTavi(kept));
    data::TrovecardData keptCard;
    // A successful save writes the new ID into the record passed in, so the card can refer to the
    // Tavi that was just stored.
    keptCard.workerID = kept.number("workerID");
    keptCard.addTavi(keptCard.workerID, 1, 2, 1, 0, 539);
    ASSERT_TRUE(world.game.trovecardManager->saveTrovecard(keptCard.getDataToSave()));
    const auto savedTavis = world.database->readList("tavis");
    const auto savedCards = world.database->readList("trovecards");

    LogCapture log;
    FaultyVfs::failWritesWith(SQLITE_FULL);
    RecordObject tavi = data::WorkerData().getDataToSave();
    EXPECT_FALSE(world.game.taviManager->saveTavi(tavi));
    // A failed save must leave the caller's record as it was too: the ID is still -1, and the
    // outfit below gets no bookmarkID. The last save of this test passes the same record again as
    // a new one.
    EXPECT_EQ(tavi.number("workerID"), -1);
    RecordObject outfit{{"shirt", "s"}};
    EXPECT_FALSE(world.game.bookmarkManager->saveBookmark(outfit));
    EXPECT_FALSE(outfit.has("bookmarkID"));
    RecordObject scene = data::SceneData().getDataToSave();
    EXPECT_FALSE(world.game.sceneManager->saveScene(scene, std::nullopt));
    data::TrovecardData card = keptCard;
    card.subtitle = "changed";
    EXPECT_FALSE(world.game.trovecardManager->saveTrovecard(card.getDataToSave()));
    world.game.soundManager->isMute = true;
    EXPECT_FALSE(world.game.userData->saveMuteData().ok());
    EXPECT_FALSE(world.game.taviManager->deleteTavi(keptCard.workerID));
    world.game.userData->deleteAllData();
    // The same save now fails for another reason, which gives another notice, so each text in the
    // list below is still expected once.
    FaultyVfs::failWritesWith(SQLITE_READONLY);
    EXPECT_FALSE(world.game.taviManager->saveTavi(tavi));
    FaultyVfs::failWritesWith(SQLITE_OK);

    for (const char* notice : {"Notice: Not enough disk space to save your Tavi",
                               "Notice: Not enough disk space to save your outfit",
                               "Notice: Not enough disk space to save your scene",
                               "Notice: Not enough disk space to save your card",
                               "Notice: Not enough disk space to save your settings",
                               "Notice: Not enough disk space to delete your Tavi",
                               "Notice: Not enough disk space to delete all your Tavis and scenes",
                               "Notice: Can't save your Tavi: your save folder can't be written"}) {
        EXPECT_EQ(log.count(notice), 1) << notice;
    }
    EXPECT_EQ(world.game.taviManager->getDataToSave(), savedTavis);
    EXPECT_EQ(world.game.trovecardManager->getDataToSave(), savedCards);
    EXPECT_EQ(world.game.bookmarkManager->getTotalBookmarks(), 0);
    EXPECT_EQ(world.game.sceneManager->getTotalScenes(), 0);
    EXPECT_EQ(world.database->readList("tavis"), savedTavis);
    EXPECT_EQ(world.database->readList("trovecards"), savedCards);
    EXPECT_FALSE(world.database->readBool("isMute", false));

    // Writes work again since SQLITE_OK was set; tavi still counts as new, so the list grows from
    // one to two.
    EXPECT_TRUE(world.game.taviManager->saveTavi(tavi));
    EXPECT_EQ(world.database->readList("tavis").size(), 2u);
}

TEST(UserData, DeleteAllDataEmptiesTavisCardsAndScenesButKeepsOutfits) {
    RecordsTempDir dir;
    StoreWorld world(dir.path());
    RecordObject tavi = data::WorkerData().getDataToSave();
    world.game.taviManager->saveTavi(tavi);
    data::TrovecardData card;
    card.workerID = tavi.number("workerID");
    card.addTavi(card.workerID, 1, 2, 1, 0, 539);
    world.game.trovecardManager->saveTrovecard(card.getDataToSave());
    RecordObject scene = data::SceneData().getDataToSave();
    // The scene is given pictures so that there are stored files to remove as well as list
    // entries.
    runtime::io::RasterImage image(8, 8);
    world.game.sceneManager->saveScene(scene, image, image);
    RecordObject outfit{{"shirt", "s"}};
    world.game.bookmarkManager->saveBookmark(outfit);

    world.game.userData->deleteAllData();
    EXPECT_TRUE(world.database->readList("tavis").empty());
    EXPECT_TRUE(world.database->readList("trovecards").empty());
    EXPECT_TRUE(world.database->readList("scenes").empty());
    EXPECT_EQ(world.database->readList("bookmarks").size(), 1u);
    EXPECT_TRUE(world.storage->list("scenes").empty());
}

TEST(UserData, AdPacing) {
    RecordsTempDir dir;
    StoreWorld world(dir.path());
    data::UserData& userData = *world.game.userData;
    double now = 0;
    // The clock reads now by reference, so the test moves time on by assigning to it.
    userData.setClock([&] { return now; });

    // Too soon after start, however many screen changes.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(userData.timeToShowInterstitial());
    now = 120000;
    EXPECT_TRUE(userData.timeToShowInterstitial());
    // The failsafe waits longer than the normal check: it refuses at 120000 and allows at 240000.
    EXPECT_FALSE(userData.timeToShowInterstitialFailsafe());
    now = 240000;
    EXPECT_TRUE(userData.timeToShowInterstitialFailsafe());
    userData.recordWatchedInterstitial();
    EXPECT_FALSE(userData.timeToShowInterstitial());
    now += 200000;
    // At 200000 after the last ad the wait is long enough, but the call before the time jump was
    // the first change and this is the second, so the answer is still no. Each call counts as a
    // change, so asking again alters the answer.
    EXPECT_FALSE(userData.timeToShowInterstitial());  // second change since
    EXPECT_TRUE(userData.timeToShowInterstitial());   // third

    EXPECT_TRUE(userData.timeToRefreshBanner());
    userData.recordRefreshedBanner();
    EXPECT_FALSE(userData.timeToRefreshBanner());
    // The banner goes by time: it is refused straight after a refresh and allowed 30000 later.
    now += 30000;
    EXPECT_TRUE(userData.timeToRefreshBanner());
}
