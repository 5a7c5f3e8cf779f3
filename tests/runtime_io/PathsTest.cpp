/*
 * Checks the order of precedence by which Paths::resolve() picks the data and assets folders.
 * Tests set environment variables or Options fields, resolve, and compare the resulting paths.
 * Environment changes affect the whole process, so ScopedEnv guards undo them at the end of their
 * scope.
 */
#include "runtime/io/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>

using runtime::io::Paths;

namespace {

// Sets environment variables for one test and puts the old values back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied before the change, since setenv may invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        // A null value removes the variable for the guard's lifetime.
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnv() { old_.empty() ? ::unsetenv(name_) : ::setenv(name_, old_.c_str(), 1); }

private:
    // Only the pointer is kept, so the name must outlive the guard, as a string literal does.
    const char* name_;
    std::string old_;
};

}  // namespace

TEST(PathsTest, DataDirFollowsFlagThenXdgThenHome) {
    ScopedEnv home("HOME", "/home/someone");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
        EXPECT_EQ(Paths::resolve({}).dataDir(), "/xdg/data/mirthwick");
        Paths::Options flagged;
        flagged.dataDir = "/tmp/run1";
        // The flag wins while XDG_DATA_HOME is still set, and is used as given, without an added
        // mirthwick folder.
        EXPECT_EQ(Paths::resolve(flagged).dataDir(), "/tmp/run1");
    }
    {
        ScopedEnv relative("XDG_DATA_HOME", "relative/dir");  // not absolute: ignored
        EXPECT_EQ(Paths::resolve({}).dataDir(), "/home/someone/.local/share/mirthwick");
    }
    ScopedEnv none("XDG_DATA_HOME", nullptr);
    const Paths paths = Paths::resolve({});
    EXPECT_EQ(paths.dataDir(), "/home/someone/.local/share/mirthwick");
    EXPECT_EQ(paths.saveDatabaseFile(), "/home/someone/.local/share/mirthwick/save.db");
    EXPECT_EQ(paths.storageDir(), "/home/someone/.local/share/mirthwick/storage");
}

TEST(PathsTest, AssetsFollowFlagThenBesideTheBinaryThenTheSourceTree) {
    Paths::Options flagged;
    flagged.assetsDir = "/opt/assets";
    EXPECT_EQ(Paths::resolve(flagged).assetsDir(), "/opt/assets");
    // The test binary has no assets/ beside it, so the source tree's folder is used.
    Paths::Options elsewhere;
    // This path does not exist, so no assets folder can be found beside it.
    elsewhere.executable = "/nonexistent/bin/mirthwick";
    const Paths paths = Paths::resolve(elsewhere);
    EXPECT_EQ(paths.assetsDir(), MW_SOURCE_ASSETS_DIR);
    EXPECT_EQ(paths.asset("sounds/boing.wav"), std::filesystem::path(MW_SOURCE_ASSETS_DIR) / "sounds/boing.wav");
}
