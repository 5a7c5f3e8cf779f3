/*
 * Tests file storage below a fixed root: names that leave it are refused, and a write goes to a
 * temporary file that is flushed and then renamed over the target. An observer sees each step of a
 * write and can make it fail by returning false, which lets the tests check both the order and the
 * state left after a failure. Results are read back from disk with plain file streams where the
 * contents matter. The last test covers the cleanup of temporary files left by processes that have
 * ended.
 */
#include "runtime/io/StorageDirectory.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "TempDir.h"

using runtime::io::StorageDirectory;
using Step = StorageDirectory::WriteStep;

namespace {

// Goes around StorageDirectory, so a mistake shared by its write and read can't cancel itself out.
std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(StorageDirectoryTest, WriteReadListExistsDelete) {
    TempDir dir;
    StorageDirectory storage(dir / "storage");
    ASSERT_TRUE(storage.write("scenes/1.png", "first").ok());  // folders made on the way
    ASSERT_TRUE(storage.write("scenes/1_b.png", "thumb"));
    ASSERT_TRUE(storage.write("scenes/1.png", "second"));
    EXPECT_EQ(readText(dir / "storage/scenes/1.png"), "second");
    EXPECT_TRUE(storage.exists("scenes/1.png"));
    // Gives bare names without the folder, in a fixed order: '.' sorts before '_', so 1.png comes
    // first. A raw directory walk promises no order.
    EXPECT_EQ(storage.list("scenes"), (std::vector<std::string>{"1.png", "1_b.png"}));
    const auto bytes = storage.read("scenes/1_b.png");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "thumb");

    EXPECT_TRUE(storage.remove("scenes/1.png"));
    EXPECT_FALSE(storage.exists("scenes/1.png"));
    EXPECT_TRUE(storage.remove("scenes/1.png")) << "deleting what is gone is not an error";
    EXPECT_TRUE(storage.list("nothing-here").empty());
    // A missing file gives an empty result, so the caller can tell it from a file with no bytes.
    EXPECT_FALSE(storage.read("scenes/none.png"));
    EXPECT_TRUE(storage.createDirectory("a/b"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "storage/a/b"));
}

TEST(StorageDirectoryTest, NamesOutsideTheRootAreRefused) {
    TempDir dir;
    StorageDirectory storage(dir / "storage");
    // Covers climbing out at once, an absolute path, climbing out after starting inside
    // ("scenes/../../x" ends one level above the root), and the parent itself.
    for (const char* name : {"../escape.txt", "/etc/passwd", "scenes/../../x", ".."}) {
        SCOPED_TRACE(name);
        // Each operation must refuse the name by itself, since callers don't have to call
        // resolve() first.
        EXPECT_FALSE(storage.resolve(name));
        EXPECT_FALSE(storage.write(name, "x").ok());
        EXPECT_FALSE(storage.remove(name).ok());
        EXPECT_FALSE(storage.exists(name));
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "escape.txt"));
}

TEST(StorageDirectoryTest, StepsRunInDurableOrder) {
    TempDir dir;
    StorageDirectory storage(dir.path());
    std::vector<Step> steps;
    std::vector<std::filesystem::path> files;
    // Returning true lets the step go ahead; the path tells which file or folder it works on.
    storage.setWriteObserver([&](Step step, const std::filesystem::path& file) {
        steps.push_back(step);
        files.push_back(file);
        return true;
    });
    ASSERT_TRUE(storage.write("a.txt", "x"));
    // The bytes are flushed before the rename, or a power cut could leave the final name on a file
    // with missing contents. The folder is flushed last because that is what makes the rename
    // itself last.
    EXPECT_EQ(steps, (std::vector<Step>{Step::CreateTemporary, Step::WriteBytes, Step::SyncFile, Step::Rename,
                                        Step::SyncFolder}));
    // A rename replaces its target in one step only within a single file system, so the temporary
    // file can't live in some general temp folder.
    EXPECT_EQ(files[0].parent_path(), dir.path()) << "temporary file must sit beside the target";
    EXPECT_NE(files[0], dir / "a.txt");
    EXPECT_EQ(files[3], dir / "a.txt");
    EXPECT_EQ(files[4], dir.path());
}

TEST(StorageDirectoryTest, WriteFailingHalfWayKeepsTheOldFileAndLeavesNoTemporary) {
    // SyncFolder is left out because by then the rename has already put the new contents in place.
    for (Step failing : {Step::CreateTemporary, Step::WriteBytes, Step::SyncFile, Step::Rename}) {
        SCOPED_TRACE(static_cast<int>(failing));
        TempDir dir;
        StorageDirectory storage(dir.path());
        // Written before the observer is set, so this first write can't be made to fail.
        ASSERT_TRUE(storage.write("record.txt", "old contents"));
        storage.setWriteObserver([&](Step step, const std::filesystem::path&) { return step != failing; });
        const auto result = storage.write("record.txt", "new contents that never land");
        EXPECT_FALSE(result.ok());
        EXPECT_FALSE(result.message().empty());
        EXPECT_EQ(readText(dir / "record.txt"), "old contents");
        // Counts the folder's entries: a leftover temporary file would make it 2.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
    }
}

namespace {
// The span borrows the string's bytes, so the string must live until the write is done. Callers
// therefore keep their texts in named variables.
std::span<const std::uint8_t> bytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
}  // namespace

// Two files in one folder: both flushed before either is renamed, the
// folder flushed once at the end.
TEST(StorageDirectoryTest, SeveralFilesShareOneFolderFlush) {
    TempDir dir;
    StorageDirectory storage(dir.path());
    std::vector<Step> steps;
    storage.setWriteObserver([&](Step step, const std::filesystem::path&) {
        steps.push_back(step);
        return true;
    });
    const std::string big = "picture", small = "thumb";
    const StorageDirectory::FileBytes files[] = {{"scenes/1.png", bytesOf(big)}, {"scenes/1_b.png", bytesOf(small)}};
    ASSERT_TRUE(storage.writeAll(files));
    // Flushing both files before the first rename means that a failed flush can still leave both
    // old files in place.
    EXPECT_EQ(steps, (std::vector<Step>{Step::CreateTemporary, Step::WriteBytes, Step::CreateTemporary,
                                        Step::WriteBytes, Step::SyncFile, Step::SyncFile, Step::Rename, Step::Rename,
                                        Step::SyncFolder}));
    EXPECT_EQ(readText(dir / "scenes/1.png"), "picture");
    EXPECT_EQ(readText(dir / "scenes/1_b.png"), "thumb");
}

// Up to the first rename a failure in either file keeps both old files and
// leaves no temporary file; a later rename failing keeps the earlier file's
// new contents and says so.
TEST(StorageDirectoryTest, SeveralFilesFailingBeforeTheRenamesKeepEveryOldFile) {
    for (Step failing : {Step::CreateTemporary, Step::WriteBytes, Step::SyncFile, Step::Rename}) {
        SCOPED_TRACE(static_cast<int>(failing));
        TempDir dir;
        StorageDirectory storage(dir.path());
        ASSERT_TRUE(storage.write("a.txt", "old a"));
        ASSERT_TRUE(storage.write("b.txt", "old b"));
        // Counts up just when the failing step comes by: the first file makes it 1 and passes, the
        // second makes it 2 and fails.
        int seen = 0;
        // Fails the step on the second file.
        storage.setWriteObserver([&](Step step, const std::filesystem::path&) { return step != failing || ++seen < 2; });
        const std::string a = "new a", b = "new b";
        const StorageDirectory::FileBytes files[] = {{"a.txt", bytesOf(a)}, {"b.txt", bytesOf(b)}};
        const auto result = storage.writeAll(files);
        EXPECT_FALSE(result.ok());
        EXPECT_FALSE(result.message().empty());
        // For Rename the first file has already been replaced when the second fails, and it is not
        // rolled back.
        EXPECT_EQ(readText(dir / "a.txt"), failing == Step::Rename ? "new a" : "old a");
        EXPECT_EQ(readText(dir / "b.txt"), "old b");
        // Two entries are a.txt and b.txt, so both temporary files are gone, including that of the
        // file which didn't fail.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
    }
    TempDir dir;
    StorageDirectory storage(dir.path());
    const std::string text = "x";
    // The good name comes first on purpose: checking names one at a time while writing would leave
    // ok.txt behind.
    const StorageDirectory::FileBytes files[] = {{"ok.txt", bytesOf(text)}, {"../out.txt", bytesOf(text)}};
    EXPECT_FALSE(storage.writeAll(files).ok());
    EXPECT_FALSE(storage.exists("ok.txt")) << "a refused name stops the whole write before anything is written";
}

TEST(StorageDirectoryTest, WriteIntoMissingFolderReportsTheFailure) {
    TempDir dir;
    // Unlike write(), this call doesn't create the parent folder, and its message has to name the
    // path.
    const auto result = StorageDirectory::writeAtomically(dir / "missing/x.txt", {});
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.message().find("missing"), std::string::npos);
}

// Only what a write that never finished left behind goes: a temporary file
// changed before the start whose writer is gone. A writer still running, a
// file changed since the start and every other name stay.
TEST(StorageDirectoryTest, UnfinishedWritesOfWritersThatAreGoneAreRemoved) {
    TempDir dir;
    StorageDirectory storage(dir / "storage");
    // Gets a process id whose owner is known to have ended. The child must also be waited for,
    // since until then its id still counts as existing. _exit() keeps it from running the test
    // program's exit handlers.
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string dead = std::to_string(gone);
    const std::string alive = std::to_string(::getpid());
    const auto start = std::filesystem::file_time_type::clock::now();
    const auto before = start - std::chrono::minutes(1);
    struct Entry {
        std::string name;
        bool old;
        bool removed;
    };
    // Temporary names have the form .<name>.tmp-<process id>-<number>. The first two entries meet
    // every condition for removal; the others each miss at least one: the writer is alive, the
    // file is too new, or the name doesn't fit.
    const Entry entries[] = {
        {"scenes/.1.png.tmp-" + dead + "-0", true, true},
        {".settings.tmp-" + dead + "-12", true, true},
        {"scenes/.2.png.tmp-" + alive + "-1", true, false},  // still being written
        {"scenes/.3.png.tmp-" + dead + "-2", false, false},  // written since the start
        {"scenes/1.png", true, false},
        {"scenes/.4.png.tmp-x-2", true, false},
        {"scenes/.hidden", true, false},
    };
    for (const Entry& entry : entries) {
        ASSERT_TRUE(storage.write(entry.name, "bytes")) << entry.name;
        // Set by hand after the write, which would otherwise stamp each file with the current
        // time; a minute either way keeps clear of clock granularity.
        std::filesystem::last_write_time(dir / "storage" / entry.name,
                                         entry.old ? before : start + std::chrono::minutes(1));
    }
    EXPECT_EQ(storage.removeUnfinishedWrites(start), 2);
    for (const Entry& entry : entries) {
        EXPECT_EQ(std::filesystem::exists(dir / "storage" / entry.name), !entry.removed) << entry.name;
    }
    // The temporary files of .2.png and .3.png are still on disk but not listed: names in the
    // temporary form are hidden, while .4.png.tmp-x-2 has no process id and shows up like any
    // other file.
    EXPECT_EQ(storage.list("scenes"), (std::vector<std::string>{".4.png.tmp-x-2", ".hidden", "1.png"}));
}
