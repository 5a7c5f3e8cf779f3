#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/io/IoResult.h"

namespace runtime::io {

// The application storage directory. Paths given to it are relative to its
// root, use "/" between folders and may not be absolute or contain "..":
// nothing reaches outside the root.
//
// Every write is atomic: the bytes go to a temporary file in the same
// folder, which is flushed to disk and then renamed over the target, and the
// folder itself is flushed. A failed write leaves the old file as it was and
// removes the temporary file.
class StorageDirectory {
public:
    // The steps of an atomic write, in the order they happen.
    enum class WriteStep { CreateTemporary, WriteBytes, SyncFile, Rename, SyncFolder };
    // Sees every step before it runs; returning false makes the step fail
    // (lets tests stop a write half-way). Empty by default.
    using WriteObserver = std::function<bool(WriteStep step, const std::filesystem::path& file)>;
    // Runs once every new file is on disk and before any old one is
    // replaced; a failure removes the new files and keeps every old one.
    using BeforeReplacing = std::function<IoResult()>;

    explicit StorageDirectory(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }

    // Full path of a relative name, or nothing when the name is not allowed.
    std::optional<std::filesystem::path> resolve(std::string_view relative) const;

    // Creates the folder and its parents (the root itself for "").
    IoResult createDirectory(std::string_view relative = {}) const;
    // Writes the whole file atomically; missing parent folders are created.
    IoResult write(std::string_view relative, std::span<const std::uint8_t> bytes) const;
    IoResult write(std::string_view relative, std::string_view text) const;

    struct FileBytes {
        std::string relative;
        std::span<const std::uint8_t> bytes;
    };
    // Writes several files, each atomically as write() does, sharing the
    // waits for the disk: every temporary file is written and flushed before
    // the first is renamed (a failure up to there leaves every old file as
    // it was), and each folder is flushed once after the renames. A failed
    // rename leaves the files renamed before it in place. beforeReplacing
    // lets the caller commit something of its own between the two halves.
    IoResult writeAll(std::span<const FileBytes> files, const BeforeReplacing& beforeReplacing = {}) const;
    // Reads the whole file; nothing when it cannot be read.
    std::optional<std::vector<std::uint8_t>> read(std::string_view relative, std::string* error = nullptr) const;
    // Deletes a file; deleting a file that is not there succeeds.
    IoResult remove(std::string_view relative) const;
    bool exists(std::string_view relative) const;
    // Names of the entries in a folder, sorted; empty when it does not exist.
    // The temporary files of writes in progress are left out.
    std::vector<std::string> list(std::string_view relative = {}) const;

    // Deletes, in every folder below the root, the temporary files of
    // writes that never finished: last changed before startedAt by a
    // writer that is no longer running. Gives how many went.
    int removeUnfinishedWrites(std::filesystem::file_time_type startedAt) const;
    // Whether a file name is that of a write's temporary file.
    static bool isTemporaryName(std::string_view name);

    void setWriteObserver(WriteObserver observer) { observer_ = std::move(observer); }

    // Writes a file atomically at an absolute path (used by other writers of
    // whole files, such as the photo folder).
    static IoResult writeAtomically(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                                    const WriteObserver& observer = {});

    struct Target {
        std::filesystem::path path;
        std::span<const std::uint8_t> bytes;
    };
    // writeAll at absolute paths.
    static IoResult writeAllAtomically(std::span<const Target> targets, const WriteObserver& observer = {},
                                       const BeforeReplacing& beforeReplacing = {});

private:
    std::filesystem::path root_;
    WriteObserver observer_;
};

}  // namespace runtime::io
