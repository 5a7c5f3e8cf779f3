/*
 * Works out where the program keeps its data and finds its assets, and joins relative names onto a
 * root folder. An explicit option wins over each default, and defaults are computed only when
 * needed.
 */
#include "runtime/io/Paths.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace runtime::io {

namespace {

std::filesystem::path environmentPath(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable and an empty one both give an empty path.
    return (value && *value) ? std::filesystem::path(value) : std::filesystem::path();
}

std::filesystem::path defaultDataDir() {
    // XDG says a relative value is invalid and must be ignored.
    if (auto xdg = environmentPath("XDG_DATA_HOME"); !xdg.empty() && xdg.is_absolute()) return xdg / "mirthwick";
    if (auto home = environmentPath("HOME"); !home.empty()) return home / ".local" / "share" / "mirthwick";
    return std::filesystem::current_path() / ".mirthwick";
}

std::filesystem::path defaultAssetsDir(const std::filesystem::path& executable) {
    std::error_code ec;
    std::filesystem::path binary = executable;
    // Without a usable executable path, Linux's /proc/self/exe link names the running binary.
    if (binary.empty() || !std::filesystem::exists(binary, ec)) {
        binary = std::filesystem::read_symlink("/proc/self/exe", ec);
        if (ec) binary.clear();
    }
    if (!binary.empty()) {
        const auto beside = std::filesystem::absolute(binary, ec).parent_path() / "assets";
        if (!ec && std::filesystem::is_directory(beside, ec)) return beside;
    }
    // The folder fixed at build time is the last resort, returned without checking that it exists.
    return MW_SOURCE_ASSETS_DIR;
}

}  // namespace

Paths::Paths(std::filesystem::path dataDir, std::filesystem::path assetsDir)
    : dataDir_(std::move(dataDir)), assetsDir_(std::move(assetsDir)) {}

Paths Paths::resolve(const Options& options) {
    return Paths(options.dataDir ? *options.dataDir : defaultDataDir(),
                 options.assetsDir ? *options.assetsDir : defaultAssetsDir(options.executable));
}

std::optional<std::filesystem::path> Paths::below(const std::filesystem::path& root, std::string_view relative) {
    const std::filesystem::path rel{std::string(relative)};
    // Joining an absolute path with / would discard the root altogether.
    if (rel.is_absolute() || rel.has_root_name()) return std::nullopt;
    for (const auto& part : rel) {
        // Whole components are compared, so "a/../b" is refused although it would stay inside,
        // while "a..b" passes.
        if (part == "..") return std::nullopt;
    }
    // Joining an empty path would add a trailing separator to the root.
    if (relative.empty()) return root;
    return root / rel;
}

}  // namespace runtime::io
