#pragma once

#include <chrono>
#include <filesystem>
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
// A file that cannot be opened or read is never overwritten: it is moved
// aside under a dated name ("save.db.unreadable-YYYYMMDD-HHMMSS[-n]") and a
// fresh database is started; open() tells the caller so. A file that is only
// locked by another process is left alone (the open fails instead).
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
        MovedAside,   // the old file was unreadable, moved to movedAsidePath; a new one was made
        Failed        // no database could be opened; reads give nothing, writes fail
    };

    struct OpenResult {
        OpenState state = OpenState::Failed;
        std::filesystem::path movedAsidePath;  // set for MovedAside
        std::string message;                   // why the file was moved aside or could not be opened
    };

    // busyTimeout: how long to wait for another process that holds the file.
    explicit SaveDatabase(std::filesystem::path file,
                          std::chrono::milliseconds busyTimeout = std::chrono::milliseconds(5000));
    ~SaveDatabase();
    SaveDatabase(const SaveDatabase&) = delete;
    SaveDatabase& operator=(const SaveDatabase&) = delete;

    // Opens (or creates) the file, checks it can be read, moves it aside if not.
    // The containing folder is created when missing.
    OpenResult open();
    void close();
    bool isOpen() const { return db_ != nullptr; }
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
    IoResult openAndCheck();
    IoResult execute(const char* sql);
    IoResult moveAside(std::filesystem::path& target);

    std::filesystem::path file_;
    std::chrono::milliseconds busyTimeout_;
    sqlite3* db_ = nullptr;
};

}  // namespace runtime::io
