#include "runtime/io/SaveDatabase.h"
#include "runtime/loop/ProgramTime.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <system_error>

namespace runtime::io {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS lists ("
    "  name TEXT NOT NULL, position INTEGER NOT NULL, value TEXT NOT NULL,"
    "  PRIMARY KEY (name, position)) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS settings ("
    "  name TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value) WITHOUT ROWID;";

// A prepared statement that finalises itself.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool valid() const { return stmt_ != nullptr; }
    sqlite3_stmt* get() const { return stmt_; }
    std::string error() const { return sqlite3_errmsg(db_); }

    bool bindText(int index, const std::string& text) {
        return sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) ==
               SQLITE_OK;
    }
    bool bindInt(int index, long long value) { return sqlite3_bind_int64(stmt_, index, value) == SQLITE_OK; }
    bool bindDouble(int index, double value) { return sqlite3_bind_double(stmt_, index, value) == SQLITE_OK; }
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step() { return sqlite3_step(stmt_); }
    void reset() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    std::string columnText(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt_, column));
        const int size = sqlite3_column_bytes(stmt_, column);
        return bytes ? std::string(bytes, static_cast<std::size_t>(size)) : std::string();
    }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

std::string timestamp() {
    const auto now = static_cast<std::time_t>(loop::ProgramTime::epochMilliseconds() / 1000);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

SaveDatabase::SettingValue settingFromRow(const Statement& row, int kindColumn, int valueColumn) {
    const std::string kind = row.columnText(kindColumn);
    if (kind == "bool") return sqlite3_column_int64(row.get(), valueColumn) != 0;
    if (kind == "number") return sqlite3_column_double(row.get(), valueColumn);
    return row.columnText(valueColumn);
}

}  // namespace

SaveDatabase::SaveDatabase(std::filesystem::path file, std::chrono::milliseconds busyTimeout)
    : file_(std::move(file)), busyTimeout_(busyTimeout) {}

SaveDatabase::~SaveDatabase() { close(); }

void SaveDatabase::close() {
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

IoResult SaveDatabase::execute(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        std::string text = message ? message : sqlite3_errmsg(db_);
        sqlite3_free(message);
        return IoResult::failure(text);
    }
    return IoResult::success();
}

IoResult SaveDatabase::openAndCheck() {
    close();
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file_.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        close();
        return IoResult::failure("cannot open " + file_.string() + ": " + message);
    }
    sqlite3_busy_timeout(db_, static_cast<int>(busyTimeout_.count()));
    sqlite3_extended_result_codes(db_, 1);

    // journal_mode answers with the mode in effect; anything but "wal" means the
    // file is not a database we can use.
    {
        Statement mode(db_, "PRAGMA journal_mode=WAL");
        if (!mode.valid()) return IoResult::failure(mode.error());
        if (mode.step() != SQLITE_ROW) return IoResult::failure(mode.error());
        if (mode.columnText(0) != "wal") return IoResult::failure("WAL mode refused: " + mode.columnText(0));
    }
    // FULL makes each commit durable in WAL mode, not only consistent.
    if (auto r = execute("PRAGMA synchronous=FULL"); !r) return r;
    if (auto r = execute(kSchema); !r) return r;
    {
        Statement check(db_, "PRAGMA quick_check");
        if (!check.valid()) return IoResult::failure(check.error());
        const int rc = check.step();
        if (rc != SQLITE_ROW) return IoResult::failure(check.error());
        if (check.columnText(0) != "ok") return IoResult::failure("integrity check: " + check.columnText(0));
    }
    // Read everything once: a file whose pages cannot be read fails here.
    for (const char* sql : {"SELECT name, position, value FROM lists", "SELECT name, kind, value FROM settings"}) {
        Statement read(db_, sql);
        if (!read.valid()) return IoResult::failure(read.error());
        int rc;
        while ((rc = read.step()) == SQLITE_ROW) {
        }
        if (rc != SQLITE_DONE) return IoResult::failure(read.error());
    }
    return IoResult::success();
}

IoResult SaveDatabase::moveAside(std::filesystem::path& target) {
    const std::string base = file_.string() + ".unreadable-" + timestamp();
    std::error_code ec;
    target = base;
    for (int n = 1; std::filesystem::exists(target, ec) || ec; ++n) {
        if (ec) return IoResult::failure(ec.message());
        target = base + "-" + std::to_string(n);
    }
    std::filesystem::rename(file_, target, ec);
    if (ec) return IoResult::failure("cannot move " + file_.string() + " aside: " + ec.message());
    // The journal files belong to the moved file; keep them with it.
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::filesystem::path side = file_.string() + suffix;
        if (std::filesystem::exists(side, ec)) {
            std::filesystem::rename(side, target.string() + suffix, ec);
        }
    }
    return IoResult::success();
}

SaveDatabase::OpenResult SaveDatabase::open() {
    OpenResult result;
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    const bool existed = std::filesystem::exists(file_, ec);

    IoResult first = openAndCheck();
    if (first) {
        result.state = existed ? OpenState::Opened : OpenState::Created;
        return result;
    }
    const int code = db_ ? (sqlite3_extended_errcode(db_) & 0xff) : SQLITE_CANTOPEN;
    close();
    result.message = first.message();
    // Another process holding the file is no reason to give up on it.
    if (!existed || code == SQLITE_BUSY || code == SQLITE_LOCKED) {
        result.state = OpenState::Failed;
        return result;
    }
    std::filesystem::path aside;
    if (IoResult moved = moveAside(aside); !moved) {
        result.state = OpenState::Failed;
        result.message += "; " + moved.message();
        return result;
    }
    if (IoResult second = openAndCheck(); !second) {
        close();
        result.state = OpenState::Failed;
        result.message += "; new database: " + second.message();
        result.movedAsidePath = aside;
        return result;
    }
    result.state = OpenState::MovedAside;
    result.movedAsidePath = aside;
    return result;
}

std::vector<std::string> SaveDatabase::readList(const std::string& name) const {
    std::vector<std::string> values;
    if (!db_) return values;
    Statement read(db_, "SELECT value FROM lists WHERE name = ?1 ORDER BY position");
    if (!read.valid() || !read.bindText(1, name)) return values;
    while (read.step() == SQLITE_ROW) values.push_back(read.columnText(0));
    return values;
}

std::vector<std::string> SaveDatabase::listNames() const {
    std::vector<std::string> names;
    if (!db_) return names;
    Statement read(db_, "SELECT DISTINCT name FROM lists ORDER BY name");
    if (!read.valid()) return names;
    while (read.step() == SQLITE_ROW) names.push_back(read.columnText(0));
    return names;
}

std::optional<SaveDatabase::SettingValue> SaveDatabase::readSetting(const std::string& name) const {
    if (!db_) return std::nullopt;
    Statement read(db_, "SELECT kind, value FROM settings WHERE name = ?1");
    if (!read.valid() || !read.bindText(1, name)) return std::nullopt;
    if (read.step() != SQLITE_ROW) return std::nullopt;
    return settingFromRow(read, 0, 1);
}

bool SaveDatabase::readBool(const std::string& name, bool fallback) const {
    const auto value = readSetting(name);
    if (value && std::holds_alternative<bool>(*value)) return std::get<bool>(*value);
    return fallback;
}

double SaveDatabase::readNumber(const std::string& name, double fallback) const {
    const auto value = readSetting(name);
    if (value && std::holds_alternative<double>(*value)) return std::get<double>(*value);
    return fallback;
}

std::string SaveDatabase::readText(const std::string& name, const std::string& fallback) const {
    const auto value = readSetting(name);
    if (value && std::holds_alternative<std::string>(*value)) return std::get<std::string>(*value);
    return fallback;
}

SaveDatabase::Snapshot SaveDatabase::readAll() const {
    Snapshot snapshot;
    if (!db_) return snapshot;
    {
        Statement read(db_, "SELECT name, value FROM lists ORDER BY name, position");
        if (read.valid()) {
            while (read.step() == SQLITE_ROW) snapshot.lists[read.columnText(0)].push_back(read.columnText(1));
        }
    }
    {
        Statement read(db_, "SELECT name, kind, value FROM settings");
        if (read.valid()) {
            while (read.step() == SQLITE_ROW) snapshot.settings[read.columnText(0)] = settingFromRow(read, 1, 2);
        }
    }
    return snapshot;
}

namespace {

IoResult writeSettingRows(sqlite3* db, const std::map<std::string, SaveDatabase::SettingValue>& settings) {
    if (settings.empty()) return IoResult::success();
    Statement put(db, "INSERT OR REPLACE INTO settings (name, kind, value) VALUES (?1, ?2, ?3)");
    if (!put.valid()) return IoResult::failure(put.error());
    for (const auto& [name, value] : settings) {
        put.reset();
        bool bound = put.bindText(1, name);
        if (const bool* flag = std::get_if<bool>(&value)) {
            bound = bound && put.bindText(2, "bool") && put.bindInt(3, *flag ? 1 : 0);
        } else if (const double* number = std::get_if<double>(&value)) {
            bound = bound && put.bindText(2, "number") && put.bindDouble(3, *number);
        } else {
            bound = bound && put.bindText(2, "text") && put.bindText(3, std::get<std::string>(value));
        }
        if (!bound || put.step() != SQLITE_DONE) return IoResult::failure(put.error());
    }
    return IoResult::success();
}

IoResult writeListRows(sqlite3* db, const std::map<std::string, std::vector<std::string>>& lists) {
    if (lists.empty()) return IoResult::success();
    Statement drop(db, "DELETE FROM lists WHERE name = ?1");
    Statement put(db, "INSERT INTO lists (name, position, value) VALUES (?1, ?2, ?3)");
    if (!drop.valid()) return IoResult::failure(drop.error());
    if (!put.valid()) return IoResult::failure(put.error());
    for (const auto& [name, values] : lists) {
        drop.reset();
        if (!drop.bindText(1, name) || drop.step() != SQLITE_DONE) return IoResult::failure(drop.error());
        long long position = 0;
        for (const std::string& value : values) {
            put.reset();
            if (!put.bindText(1, name) || !put.bindInt(2, position++) || !put.bindText(3, value) ||
                put.step() != SQLITE_DONE) {
                return IoResult::failure(put.error());
            }
        }
    }
    return IoResult::success();
}

}  // namespace

IoResult SaveDatabase::save(const Snapshot& snapshot) {
    if (!db_) return IoResult::failure("save database is not open");
    if (auto r = execute("BEGIN IMMEDIATE"); !r) return r;
    IoResult written = writeListRows(db_, snapshot.lists);
    if (written) written = writeSettingRows(db_, snapshot.settings);
    if (written) written = execute("COMMIT");
    if (!written) execute("ROLLBACK");
    return written;
}

IoResult SaveDatabase::saveSettings(const std::map<std::string, SettingValue>& settings) {
    Snapshot snapshot;
    snapshot.settings = settings;
    return save(snapshot);
}

IoResult SaveDatabase::clear() {
    if (!db_) return IoResult::failure("save database is not open");
    if (auto r = execute("BEGIN IMMEDIATE"); !r) return r;
    IoResult cleared = execute("DELETE FROM lists; DELETE FROM settings;");
    if (cleared) cleared = execute("COMMIT");
    if (!cleared) execute("ROLLBACK");
    return cleared;
}

}  // namespace runtime::io
