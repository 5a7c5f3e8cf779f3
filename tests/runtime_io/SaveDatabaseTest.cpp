/*
 * Exercises the save database within one process: round trips, partial saves, and what open() does
 * with files it can't use. The failure tests first write a good or a bad file, then open it and
 * compare the reported state with what is left on disk. Damage leads to a renamed file and a fresh
 * database, while other errors lead to a failed open that leaves the file alone. Databases are
 * closed or go out of scope before their files are tampered with or reopened.
 */
#include "runtime/io/SaveDatabase.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fstream>

#include "FaultyVfs.h"
#include "SaveDbFixture.h"
#include "TempDir.h"

using mw::testing::FaultyVfs;
using runtime::io::IoResult;
using runtime::io::SaveDatabase;

namespace {

// Holds one setting each of bool, number and text, plus a list of awkward strings and a plain one,
// so a round trip covers each kind of value used here.
SaveDatabase::Snapshot sampleSnapshot() {
    SaveDatabase::Snapshot snapshot;
    snapshot.lists["tavis"] = trickyRecords();
    snapshot.lists["scenes"] = {"s1", "s2"};
    snapshot.settings["isMute"] = true;
    snapshot.settings["volume"] = 0.25;
    snapshot.settings["trained"] = std::string("create|edit");
    return snapshot;
}

}  // namespace

TEST(SaveDatabaseTest, ListsAndSettingsComeBackExactlyAfterReopening) {
    TempDir dir;
    {
        // The first connection ends with this scope, so the checks below read from the file and
        // not from anything kept in memory.
        SaveDatabase db(dir / "save.db");
        EXPECT_EQ(db.open().state, SaveDatabase::OpenState::Created);
        ASSERT_TRUE(db.save(sampleSnapshot()).ok());
    }
    SaveDatabase db(dir / "save.db");
    EXPECT_EQ(db.open().state, SaveDatabase::OpenState::Opened);
    EXPECT_EQ(db.readList("tavis"), trickyRecords());
    EXPECT_EQ(db.readList("scenes"), (std::vector<std::string>{"s1", "s2"}));
    // A list that was never saved reads the same as an empty one.
    EXPECT_TRUE(db.readList("unknown").empty());
    EXPECT_TRUE(db.readBool("isMute", false));
    EXPECT_DOUBLE_EQ(db.readNumber("volume", 1), 0.25);
    EXPECT_EQ(db.readText("trained", ""), "create|edit");
    // A setting read as the wrong type gives the fallback rather than a guess.
    EXPECT_FALSE(db.readBool("volume", false));
    EXPECT_EQ(db.readText("missing", "dflt"), "dflt");

    const auto all = db.readAll();
    // The counts also show that asking for "unknown" and "missing" above stored nothing.
    EXPECT_EQ(all.lists.size(), 2u);
    EXPECT_EQ(all.settings.size(), 3u);
}

TEST(SaveDatabaseTest, SavingReplacesNamedListsAndKeepsOthers) {
    TempDir dir;
    SaveDatabase db(dir / "save.db");
    db.open();
    ASSERT_TRUE(db.save(sampleSnapshot()));
    SaveDatabase::Snapshot shorter;
    shorter.lists["tavis"] = {"only"};
    // An empty list still counts as named, so it wipes the two stored scenes. Leaving the key out
    // would have kept them.
    shorter.lists["scenes"] = {};
    ASSERT_TRUE(db.save(shorter));
    EXPECT_EQ(db.readList("tavis"), std::vector<std::string>{"only"});
    EXPECT_TRUE(db.readList("scenes").empty());
    EXPECT_TRUE(db.readBool("isMute", false));  // settings not named are kept

    ASSERT_TRUE(db.clear());
    EXPECT_TRUE(db.readAll().lists.empty());
    EXPECT_TRUE(db.readAll().settings.empty());
}

TEST(SaveDatabaseTest, CorruptFileIsMovedAsideUntouchedAndAFreshOneStarted) {
    TempDir dir;
    const std::string garbage = "this is not a database, but someone's data all the same\n";
    {
        std::ofstream out(dir / "save.db", std::ios::binary);
        // Writes 56 bytes 200 times, 11200 in all. The size check below relies on that total to
        // show the moved file is complete.
        for (int i = 0; i < 200; ++i) out << garbage;
    }
    SaveDatabase db(dir / "save.db");
    const auto result = db.open();
    ASSERT_EQ(result.state, SaveDatabase::OpenState::MovedAside);
    EXPECT_FALSE(result.message.empty());
    ASSERT_TRUE(std::filesystem::exists(result.movedAsidePath));
    EXPECT_NE(result.movedAsidePath.filename().string().find("save.db.unreadable-"), std::string::npos);
    EXPECT_EQ(std::filesystem::file_size(result.movedAsidePath), garbage.size() * 200);

    // Moving the bad file aside does not leave the object closed: it already works on a new
    // database under the old name.
    ASSERT_TRUE(db.isOpen());
    EXPECT_TRUE(db.save(sampleSnapshot()));

    // A second bad file the same second gets its own name: nothing moved aside is overwritten.
    db.close();
    { std::ofstream(dir / "save.db", std::ios::binary | std::ios::trunc) << garbage << garbage << garbage; }
    SaveDatabase again(dir / "save.db");
    const auto second = again.open();
    ASSERT_EQ(second.state, SaveDatabase::OpenState::MovedAside);
    // The second bad file is 3 * 56 = 168 bytes, so the first one's size would change from 11200
    // if it had been overwritten.
    EXPECT_NE(second.movedAsidePath, result.movedAsidePath);
    EXPECT_EQ(std::filesystem::file_size(result.movedAsidePath), garbage.size() * 200);
}

TEST(SaveDatabaseTest, DamagedDatabasePagesAreMovedAside) {
    TempDir dir;
    {
        SaveDatabase db(dir / "save.db");
        db.open();
        SaveDatabase::Snapshot big;
        // About 120000 bytes of records, enough to make the file reach well past the range
        // overwritten below.
        big.lists["tavis"] = std::vector<std::string>(400, std::string(300, 'r'));
        ASSERT_TRUE(db.save(big));
    }  // closing checkpoints the WAL into the main file
    // A leftover WAL could hold good copies of the pages about to be overwritten and hide the
    // damage.
    ASSERT_FALSE(std::filesystem::exists(dir / "save.db-wal"));
    {
        // Scribble over the middle of the file, past the header page.
        std::fstream file(dir / "save.db", std::ios::binary | std::ios::in | std::ios::out);
        // Covers bytes 12288 to 28671. The header at the start stays valid, so open() has to look
        // further than the file's signature to notice the damage.
        file.seekp(4096 * 3);
        const std::string noise(4096 * 4, '\x5a');
        file.write(noise.data(), static_cast<std::streamsize>(noise.size()));
    }
    SaveDatabase db(dir / "save.db");
    const auto result = db.open();
    EXPECT_EQ(result.state, SaveDatabase::OpenState::MovedAside) << result.message;
    // Empty because the name now belongs to the fresh database; the damaged records went with the
    // moved file.
    EXPECT_TRUE(db.readList("tavis").empty());
}

namespace {

// A file that can't be opened gives an empty string, which is why callers check that the bytes
// they compare against are not empty.
std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Looks at the names directly inside the folder, without descending into subfolders.
int movedAsideFiles(const std::filesystem::path& dir) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().filename().string().find(".unreadable-") != std::string::npos) ++count;
    }
    return count;
}

}  // namespace

// What SQLite says about a file decides its fate: only a file that is no
// sound database is moved aside; every other error leaves it exactly as it
// is and writes are refused, so nothing unread is ever written over.
TEST(SaveDatabaseTest, OnlyDamageMovesTheFileAside) {
    // SQLite has to know a VFS before a connection can ask for it by name.
    FaultyVfs::install();
    struct Case {
        const char* name;
        int code;
        bool movedAside;
    };
    const Case cases[] = {
        {"IOERR_READ", SQLITE_IOERR_READ, false}, {"FULL", SQLITE_FULL, false},
        {"CANTOPEN", SQLITE_CANTOPEN, false},     {"READONLY", SQLITE_READONLY, false},
        {"PERM", SQLITE_PERM, false},             {"AUTH", SQLITE_AUTH, false},
        {"BUSY", SQLITE_BUSY, false},             {"LOCKED", SQLITE_LOCKED, false},
        {"CORRUPT", SQLITE_CORRUPT, true},        {"NOTADB", SQLITE_NOTADB, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        {
            // Written through the default VFS with no fault set, so each case starts from a sound
            // database.
            SaveDatabase db(dir / "save.db");
            db.open();
            ASSERT_TRUE(db.save(sampleSnapshot()));
        }
        const std::string before = fileBytes(dir / "save.db");
        ASSERT_FALSE(before.empty());

        // The fault covers both the open and the save that follows, and is lifted before any check
        // so that it can't leak into later reads or the next case.
        FaultyVfs::failReadsWith(c.code);
        SaveDatabase db(dir / "save.db", std::chrono::milliseconds(20), FaultyVfs::NAME);
        const SaveDatabase::OpenResult result = db.open();
        // Tried straight after open() without looking at its state: refusing the write is the
        // database's job, not the caller's.
        const IoResult save = db.save(sampleSnapshot());
        FaultyVfs::failReadsWith(SQLITE_OK);

        EXPECT_FALSE(result.message.empty());
        if (c.movedAside) {
            EXPECT_EQ(result.state, SaveDatabase::OpenState::MovedAside);
            // Moving is a plain change of name as far as the contents go: byte for byte the file
            // as it was before the fault.
            EXPECT_EQ(fileBytes(result.movedAsidePath), before);
            EXPECT_EQ(movedAsideFiles(dir.path()), 1);
        } else {
            EXPECT_EQ(result.state, SaveDatabase::OpenState::Failed);
            EXPECT_TRUE(result.movedAsidePath.empty());
            EXPECT_EQ(movedAsideFiles(dir.path()), 0);
            EXPECT_FALSE(save.ok());
            EXPECT_EQ(save.cause(), IoResult::Cause::Unavailable);
            // Closed first, so the comparison also covers anything closing might write.
            db.close();
            EXPECT_EQ(fileBytes(dir / "save.db"), before);
            // With the fault gone the same file opens normally and still has its records, which is
            // what moving it aside would have taken from the user.
            SaveDatabase again(dir / "save.db");
            EXPECT_EQ(again.open().state, SaveDatabase::OpenState::Opened);
            EXPECT_EQ(again.readList("tavis"), trickyRecords());
        }
    }
}

TEST(SaveDatabaseTest, UnopenableLocationFailsAndWritesReportFailure) {
    TempDir dir;
    { std::ofstream(dir / "file") << "x"; }
    // No folder can be created below a plain file, so neither the database nor its parent can come
    // into being.
    SaveDatabase db(dir / "file" / "save.db");  // parent is a plain file
    const auto result = db.open();
    EXPECT_EQ(result.state, SaveDatabase::OpenState::Failed);
    EXPECT_FALSE(result.message.empty());
    // The object stays usable after a failed open: saves report failure and reads give empty
    // results, so callers need no separate check.
    EXPECT_FALSE(db.save(sampleSnapshot()).ok());
    EXPECT_TRUE(db.readList("tavis").empty());
}

TEST(SaveDatabaseTest, FileLockedByAnotherWriterIsNotMovedAside) {
    TempDir dir;
    {
        SaveDatabase db(dir / "save.db");
        db.open();
        ASSERT_TRUE(db.save(sampleSnapshot()));
    }
    // Another connection holds an exclusive lock for the whole open attempt.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "save.db").c_str(), &other), SQLITE_OK);
    // In WAL mode BEGIN EXCLUSIVE alone still lets others read. The exclusive locking mode shuts
    // them out too.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
              SQLITE_OK);
    SaveDatabase blocked(dir / "save.db", std::chrono::milliseconds(50));
    const auto result = blocked.open();
    // Released before the final open below, which must find the file free and its records intact.
    sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(result.state, SaveDatabase::OpenState::Failed);
    EXPECT_TRUE(result.movedAsidePath.empty());
    SaveDatabase db(dir / "save.db");
    EXPECT_EQ(db.open().state, SaveDatabase::OpenState::Opened);
    EXPECT_EQ(db.readList("tavis"), trickyRecords());
}
