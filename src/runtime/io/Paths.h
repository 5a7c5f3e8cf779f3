#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace runtime::io {

// Where the program keeps its files.
//  - data dir: --data-dir, else $XDG_DATA_HOME/mirthwick/, else ~/.local/share/mirthwick/
//  - save database: <data dir>/save.db
//  - storage dir: <data dir>/storage/
//  - assets: --assets, else assets/ beside the binary, else the source tree's assets/
class Paths {
public:
    struct Options {
        std::optional<std::filesystem::path> dataDir;     // --data-dir
        std::optional<std::filesystem::path> assetsDir;   // --assets
        std::filesystem::path executable;                 // argv[0] or /proc/self/exe; may be empty
    };

    // Resolves from the options and the environment (reads XDG_DATA_HOME, HOME).
    static Paths resolve(const Options& options);

    // A set of paths rooted at one data dir and one assets dir (tests).
    Paths(std::filesystem::path dataDir, std::filesystem::path assetsDir);

    const std::filesystem::path& dataDir() const { return dataDir_; }
    std::filesystem::path saveDatabaseFile() const { return dataDir_ / "save.db"; }
    std::filesystem::path storageDir() const { return dataDir_ / "storage"; }
    const std::filesystem::path& assetsDir() const { return assetsDir_; }

    // A packaged file, e.g. asset("sounds/boing.wav").
    std::filesystem::path asset(const std::filesystem::path& relative) const { return assetsDir_ / relative; }

    // `relative` under `root`, or nothing when the name could leave it (an
    // absolute path, a root name or a ".." part). Names taken from records or
    // other outside text go through here before they reach the file system.
    static std::optional<std::filesystem::path> below(const std::filesystem::path& root,
                                                      std::string_view relative);

private:
    std::filesystem::path dataDir_;
    std::filesystem::path assetsDir_;
};

}  // namespace runtime::io
