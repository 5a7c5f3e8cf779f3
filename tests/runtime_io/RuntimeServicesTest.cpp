/*
 * Builds the headless service set over a temporary folder, checks where its files land, and loads
 * one SVG through it. The loader gets no poster of its own, so completion has to travel through
 * the loop that was handed to create().
 */
#include "runtime/platform/RuntimeServices.h"

#include <gtest/gtest.h>

#include "TempDir.h"
#include "runtime/events/Event.h"
#include "runtime/io/FileLoader.h"
#include "runtime/io/SaveDatabase.h"
#include "runtime/io/StorageDirectory.h"
#include "runtime/loop/EventLoop.h"
#include "runtime/loop/ManualClock.h"
#include "runtime/media/SoundService.h"

using namespace runtime;

TEST(RuntimeServicesTest, HeadlessRunKeepsEverythingUnderItsDataDirAndDeliversThroughTheLoop) {
    TempDir dir;
    loop::ManualClock clock;
    // Declared ahead of the services, so it is destroyed after them and outlives whatever they
    // still hold of it.
    loop::EventLoop loop(clock);
    auto services = platform::RuntimeServices::create(
        {.headless = true, .dataDir = dir / "data", .photoFolder = dir / "Pictures/Mirthwick"}, loop);

    EXPECT_EQ(services.saveDatabase->file(), dir / "data/save.db");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "data/storage"));
    EXPECT_EQ(services.paths.assetsDir(), MW_SOURCE_ASSETS_DIR);
    EXPECT_NO_THROW(services.sound->makeEffect("boing.wav"));

    // A loader made without a poster delivers through the program's loop.
    ASSERT_TRUE(services.storageDirectory->write(
        "art.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)"));
    auto loader = std::make_shared<io::FileLoader>();
    int completed = 0;
    loader->addEventListener(events::Event::COMPLETE, [&](events::Event&) { ++completed; });
    loader->load(services.paths.storageDir() / "art.svg");
    // load() has returned without calling the listener: completion waits in the queue until the
    // loop turns, and one turn delivers it.
    EXPECT_EQ(completed, 0);
    loop.runOnce();
    EXPECT_EQ(completed, 1);
    EXPECT_DOUBLE_EQ(loader->width(), 8);
}
