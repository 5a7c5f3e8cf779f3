// The program on a full disk, on read-only folders and files, after a run
// that was stopped while saving, and with a huge stored picture: run as an
// ordinary user would run it, on a real (small) filesystem.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <png.h>

#include "DiskSandbox.h"
#include "customerGame/data/WorkerData.h"
#include "customerGame/managers/TaviManager.h"
#include "runtime/io/SaveDatabase.h"

namespace fs = std::filesystem;
using mw::testing::DiskSandbox;
using runtime::io::IoResult;
using runtime::io::SaveDatabase;

namespace {

constexpr const char* kSceneID = "1700000000000";

std::vector<std::string> args(const fs::path& data, int ticks, std::vector<std::string> steps) {
    std::vector<std::string> all = {"--headless", "--size", "640x960", "--device", "phone", "--data-dir",
                                    data.string(), "--ticks", std::to_string(ticks)};
    all.insert(all.end(), steps.begin(), steps.end());
    return all;
}

// Play, and the carousel has settled.
std::vector<std::string> openCarousel(const fs::path& data) { return args(data, 120, {"--tap", "160,258@40"}); }

// Play, New, the finish tab, Save, and time for the carousel to settle
// afterwards (the save data has Tavis, so no first-time help opens).
std::vector<std::string> makeATavi(const fs::path& data) {
    return args(data, 210, {"--tap", "160,258@40", "--tap", "44,448@80", "--tap", "292,353@110", "--tap", "258,418@130"});
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

int movedAside(const fs::path& folder) {
    int count = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        count += contains(entry.path().filename().string(), ".unreadable-");
    }
    return count;
}

std::string tavi(const std::string& name) {
    customerGame::data::WorkerData worker;
    worker.workerID = name == "Ann" ? 1600000000000 : 1600000000001;
    worker.workerName = name;
    return customerGame::managers::TaviManager::dataObjectToString(worker.getDataToSave());
}

// A save.db with two Tavis and one scene, as an earlier run left it (the
// first-time help seen).
void writeSaveData(const fs::path& file) {
    SaveDatabase db(file);
    db.open();
    SaveDatabase::Snapshot snapshot;
    snapshot.lists["tavis"] = {tavi("Ann"), tavi("Bo")};
    snapshot.lists["scenes"] = {std::string(kSceneID) + "{Big{1{basics_01{0{0{1{{{end"};
    snapshot.lists["trainedKeys"] = {"create"};
    ASSERT_TRUE(db.save(snapshot));
}

// A PNG of one colour, written a row at a time (an 8000 by 8000 picture
// never has to be held whole).
void writePicture(const fs::path& file, int side, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    FILE* out = std::fopen(file.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(out);
        FAIL() << "PNG write failed";
    }
    png_init_io(png, out);
    png_set_compression_level(png, 1);
    png_set_IHDR(png, info, side, side, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(static_cast<std::size_t>(side) * 3);
    for (int x = 0; x < side; ++x) {
        row[x * 3] = r;
        row[x * 3 + 1] = g;
        row[x * 3 + 2] = b;
    }
    for (int y = 0; y < side; ++y) png_write_row(png, row.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(out);
}

class SaveFailures : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "mw-savefail-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
        fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
        home = dir / "home";
        fs::create_directories(home);
        DiskSandbox::giveToProgram(home);
    }
    void TearDown() override {
        std::error_code ec;
        for (const auto& entry : fs::recursive_directory_iterator(dir, ec)) {
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        }
        fs::remove_all(dir, ec);
    }

    // A data folder with the earlier run's save data, the program's own.
    fs::path dataFolder(const fs::path& where) {
        fs::create_directories(where / "storage" / "scenes");
        writeSaveData(where / "save.db");
        DiskSandbox::giveToProgram(where);
        return where;
    }

    fs::path dir;
    fs::path home;
};

}  // namespace

// A full disk at start keeps the save data byte for byte and shows its
// Tavis; a save on it is told and changes nothing; once there is room the
// next save goes through. Within one run, the save data that opened
// read-only on the full disk writes again once room is made.
TEST_F(SaveFailures, FullDiskKeepsTheSaveDataAndSavesOnceThereIsRoom) {
    const fs::path seed = dir / "seed";
    fs::create_directories(seed);
    writeSaveData(seed / "save.db");
    const fs::path disk = dir / "disk";
    fs::create_directories(disk);
    std::string refused;
    const auto facts = DiskSandbox::runOnSmallDisk(
        disk, 8u << 20,
        [&](DiskSandbox::Report& report) {
            const fs::path data = disk / "data";
            fs::create_directories(data / "storage" / "scenes");
            fs::copy_file(seed / "save.db", data / "save.db");
            const std::string before = DiskSandbox::readFile(data / "save.db");
            DiskSandbox::fill(disk / "filler");

            const auto start = DiskSandbox::runProgram(openCarousel(data), home);
            report.set("start", start.output);
            report.set("start unchanged", DiskSandbox::readFile(data / "save.db") == before);
            const auto save = DiskSandbox::runProgram(makeATavi(data), home);
            report.set("save", save.output);
            report.set("save unchanged", DiskSandbox::readFile(data / "save.db") == before);
            report.set("moved aside", std::to_string(movedAside(data)));

            {
                // One run: read-only on the full disk, writable once there is room.
                SaveDatabase db(data / "save.db");
                const auto opened = db.open();
                report.set("open state", opened.state == SaveDatabase::OpenState::ReadOnly ? "read-only" : "other");
                report.set("open tavis", std::to_string(db.readList("tavis").size()));
                SaveDatabase::Snapshot snapshot;
                snapshot.lists["tavis"] = {tavi("Ann")};
                const IoResult full = db.save(snapshot);
                report.set("full save cause", full.cause() == IoResult::Cause::NoSpace ? "no space" : full.message());
                fs::remove(disk / "filler");
                report.set("freed save", db.save(snapshot).ok());
                report.set("freed tavis", std::to_string(db.readList("tavis").size()));
                snapshot.lists["tavis"] = {tavi("Ann"), tavi("Bo")};
                db.save(snapshot);
            }
            const auto after = DiskSandbox::runProgram(makeATavi(data), home);
            report.set("after", after.output);
            SaveDatabase db(data / "save.db");
            db.open();
            report.set("after tavis", std::to_string(db.readList("tavis").size()));
        },
        refused);
    if (!facts) GTEST_SKIP() << "no small disk can be made here: " << refused;
    const auto& f = *facts;
    EXPECT_TRUE(contains(f.at("start"), "How many tavis are saved: 2")) << f.at("start");
    EXPECT_TRUE(contains(f.at("start"), "Notice: The disk is full")) << f.at("start");
    EXPECT_EQ(f.at("start unchanged"), "true");
    EXPECT_TRUE(contains(f.at("save"), "Notice: Not enough disk space to save your Tavi")) << f.at("save");
    EXPECT_FALSE(contains(f.at("save"), "How many tavis are saved: 3")) << f.at("save");
    EXPECT_EQ(f.at("save unchanged"), "true");
    EXPECT_EQ(f.at("moved aside"), "0");

    EXPECT_EQ(f.at("open state"), "read-only");
    EXPECT_EQ(f.at("open tavis"), "2");
    EXPECT_EQ(f.at("full save cause"), "no space");
    EXPECT_EQ(f.at("freed save"), "true");
    EXPECT_EQ(f.at("freed tavis"), "1");

    EXPECT_TRUE(contains(f.at("after"), "How many tavis are saved: 3")) << f.at("after");
    EXPECT_FALSE(contains(f.at("after"), "Notice:")) << f.at("after");
    EXPECT_EQ(f.at("after tavis"), "3");
}

// A data folder that cannot be written, and a save.db that cannot (in a
// folder that can): the Tavis show, the start and each save say so, and
// nothing is moved aside or changed.
TEST_F(SaveFailures, ReadOnlyFolderOrSaveFileShowsTheTavisAndMovesNothing) {
    for (const char* what : {"folder", "file"}) {
        SCOPED_TRACE(what);
        const fs::path data = dataFolder(dir / what);
        if (std::string(what) == "folder") {
            DiskSandbox::makeReadOnly(data, true);
        } else {
            DiskSandbox::makeReadOnly(data / "save.db");
        }
        const std::string before = DiskSandbox::readFile(data / "save.db");

        const auto start = DiskSandbox::runProgram(openCarousel(data), home);
        EXPECT_TRUE(contains(start.output, "How many tavis are saved: 2")) << start.output;
        EXPECT_TRUE(contains(start.output, "Notice: Your save folder can't be written")) << start.output;
        const auto save = DiskSandbox::runProgram(makeATavi(data), home);
        EXPECT_TRUE(contains(save.output, "Notice: Can't save your Tavi: your save folder can't be written"))
            << save.output;
        EXPECT_FALSE(contains(save.output, "How many tavis are saved: 3")) << save.output;

        EXPECT_EQ(DiskSandbox::readFile(data / "save.db"), before);
        EXPECT_EQ(movedAside(data), 0);
    }
}

// A run stopped while writing a picture leaves its temporary file; the next
// start removes it and keeps everything else.
TEST_F(SaveFailures, UnfinishedPictureWritesAreRemovedAtStart) {
    const fs::path data = dataFolder(dir / "data");
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const fs::path scenes = data / "storage" / "scenes";
    const fs::path orphan = scenes / ("." + std::string(kSceneID) + ".png.tmp-" + std::to_string(gone) + "-0");
    writePicture(orphan, 4, 1, 2, 3);
    writePicture(scenes / (std::string(kSceneID) + ".png"), 4, 1, 2, 3);
    fs::last_write_time(orphan, fs::file_time_type::clock::now() - std::chrono::minutes(5));
    DiskSandbox::giveToProgram(data);

    const auto run = DiskSandbox::runProgram(args(data, 5, {}), home);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_FALSE(fs::exists(orphan));
    EXPECT_TRUE(fs::exists(scenes / (std::string(kSceneID) + ".png")));
    EXPECT_TRUE(fs::exists(data / "save.db"));
}

// An 8000 by 8000 scene picture opens in the preview, shown, at about the
// memory a normal one takes (held whole it would take 250 MB or more).
TEST_F(SaveFailures, HugeStoredPictureOpensWithinTheMemoryBound) {
    auto visitPreview = [&](const fs::path& data, int side) {
        const fs::path scenes = data / "storage" / "scenes";
        writePicture(scenes / (std::string(kSceneID) + ".png"), side, 200, 60, 60);
        writePicture(scenes / (std::string(kSceneID) + "_b.png"), 256, 200, 60, 60);
        DiskSandbox::giveToProgram(data);
        // Play, Scenes, the scene's tile, and the preview has loaded.
        return DiskSandbox::runProgram(
            args(data, 260, {"--tap", "160,258@40", "--tap", "200,445@100", "--tap", "159,97@160", "--shot",
                             "255:" + (data / "preview.png").string()}),
            home);
    };
    const fs::path normal = dataFolder(dir / "normal");
    const fs::path huge = dataFolder(dir / "huge");
    const auto baseline = visitPreview(normal, 1024);
    const auto big = visitPreview(huge, 8000);
    ASSERT_EQ(baseline.exitCode, 0) << baseline.output;
    ASSERT_EQ(big.exitCode, 0) << big.output;
    EXPECT_TRUE(contains(big.output, "Scene: index = 0")) << big.output;
    EXPECT_FALSE(contains(big.output, "Error loading clip")) << big.output;
    EXPECT_LT(big.maxResidentKb - baseline.maxResidentKb, 64 * 1024)
        << "baseline " << baseline.maxResidentKb << " KB, with the huge picture " << big.maxResidentKb << " KB";
}
