#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/io/IoResult.h"

struct sqlite3;

namespace runtime::io {

// The one save-data database: named, ordered lists of strings plus a table of
// typed settings, in an SQLite file in WAL mode. Every write is one
// transaction, so a crash leaves the last committed state. Strings are always
// bound as parameters and come back byte for byte.
//
// Opening never loses what the file holds:
//  - Only a file that SQLite finds damaged (not a database, corrupt pages,
//    a failed integrity check) is moved aside, under a dated name
//    ("save.db.unreadable-YYYYMMDD-HHMMSS[-n]"), and a fresh database is
//    started; open() tells the caller where the old file went.
//  - Any other failure (a full disk, an input/output error, a read-only file
//    or folder, no permission, a file held by another process) leaves the
//    file exactly as it is. What can be read is opened read-only; writes
//    then try to open it for writing again first (the disk may have been
//    freed in the meantime) and fail, with the cause, while they cannot.
//  - A file that could not be read at all is never written: writes fail
//    until the next start.
class SaveDatabase {
public:
    using SettingValue = std::variant<bool, double, std::string>;

    struct Snapshot {
        std::map<std::string, std::vector<std::string>> lists;
        std::map<std::string, SettingValue> settings;
    };

    enum class OpenState {
        Opened,       // an existing database was opened and read
        Created,      // no file was there; a new, empty one was made
        ReadOnly,     // the file was read but cannot be written now (message and cause say why)
        MovedAside,   // the old file was damaged, moved to movedAsidePath; a new one was made
        Failed        // no database could be opened; reads give nothing, writes fail
    };

    struct OpenResult {
        OpenState state = OpenState::Failed;
        std::filesystem::path movedAsidePath;  // set whenever the old file was moved aside
        std::string message;                   // why the file was moved aside, read-only or not opened
        IoResult::Cause cause = IoResult::Cause::None;  // the kind of trouble, for ReadOnly and Failed
        bool fileExisted = false;              // a save file was there before open()
    };

    // busyTimeout: how long to wait for another process that holds the file.
    // vfs: the SQLite file layer to use by name (tests inject failures with
    // one of their own); empty for the default.
    explicit SaveDatabase(std::filesystem::path file,
                          std::chrono::milliseconds busyTimeout = std::chrono::milliseconds(5000),
                          std::string vfs = {});
    ~SaveDatabase();
    SaveDatabase(const SaveDatabase&) = delete;
    SaveDatabase& operator=(const SaveDatabase&) = delete;

    // Opens (or creates) the file as described above. The containing folder
    // is created when missing.
    OpenResult open();
    void close();
    bool isOpen() const { return db_ != nullptr; }
    // Whether the open connection can write (false when read-only or closed).
    bool isWritable() const { return db_ != nullptr && writable_; }
    const std::filesystem::path& file() const { return file_; }

    // The strings of a list in their saved order; empty for an unknown name.
    std::vector<std::string> readList(const std::string& name) const;
    std::vector<std::string> listNames() const;

    std::optional<SettingValue> readSetting(const std::string& name) const;
    bool readBool(const std::string& name, bool fallback) const;
    double readNumber(const std::string& name, double fallback) const;
    std::string readText(const std::string& name, const std::string& fallback) const;

    // Everything saved, lists and settings.
    Snapshot readAll() const;

    // In one transaction: every list in the snapshot replaces the saved list of
    // that name, every setting is written. Lists and settings not named are kept.
    // On failure nothing of the snapshot is written.
    IoResult save(const Snapshot& snapshot);
    IoResult saveSettings(const std::map<std::string, SettingValue>& settings);

    // Removes every list and setting, in one transaction.
    IoResult clear();

private:
    enum class Access { ReadWrite, ReadOnly, Immutable };
    // One try at a connection; on failure db_ is closed again.
    struct Attempt {
        IoResult result = IoResult::success();
        bool damaged = false;  // SQLite says the file is no (sound) database
    };
    Attempt connect(Access access);
    Attempt connectForReading();
    Attempt failedAttempt(const std::string& what);
    IoResult readEverything();
    IoResult execute(const char* sql);
    IoResult moveAside(std::filesystem::path& target);
    // Before a write: a read-only or missing connection is opened for
    // writing if that is safe and possible now.
    IoResult makeWritable();
    IoResult inTransaction(const std::function<IoResult()>& work);

    std::filesystem::path file_;
    std::chrono::milliseconds busyTimeout_;
    std::string vfs_;
    sqlite3* db_ = nullptr;
    bool writable_ = false;
    bool opened_ = false;       // open() has run
    bool fileExisted_ = false;  // a file with unread content was there when open() ran
};

}  // namespace runtime::io
