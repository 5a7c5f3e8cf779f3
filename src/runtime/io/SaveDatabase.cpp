/*
 * Stores named string lists and typed settings in one SQLite file and guards that file against
 * being overwritten unread. open() must come first: it tries to connect for writing, falls back to
 * reading only, and moves the file aside only when its content proves damaged. Each connection
 * attempt checks and reads the stored data before it counts as a success. Reads use whatever
 * connection is held and return empty values or fallbacks without one. Writes go through a single
 * transaction path, which first asks for a writable connection and so retries that after a
 * read-only start.
 */
#include "runtime/io/SaveDatabase.h"
#include "runtime/loop/ProgramTime.h"

#include <sqlite3.h>

#include <cctype>
#include <chrono>
#include <ctime>
#include <system_error>

namespace runtime::io {

namespace {

// Run on each writable connection, so it must leave existing tables alone. The value column of
// settings has no declared type, so SQLite keeps the integer, real or text that was bound; kind
// says how to read it back.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS lists ("
    "  name TEXT NOT NULL, position INTEGER NOT NULL, value TEXT NOT NULL,"
    "  PRIMARY KEY (name, position)) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS settings ("
    "  name TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value) WITHOUT ROWID;";

// The kind of trouble behind an SQLite result code, refined by the errno of
// the system call that failed where SQLite's own code is too general.
IoResult::Cause causeOf(int code, int systemErrno) {
    // The low byte is the primary code: SQLITE_IOERR_READ is 266, and 266 & 0xff is 10,
    // SQLITE_IOERR.
    switch (code & 0xff) {
        case SQLITE_OK:
            return IoResult::Cause::Other;
        case SQLITE_FULL:
            return IoResult::Cause::NoSpace;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return IoResult::Cause::NotWritable;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return IoResult::Cause::InUse;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return IoResult::Cause::Damaged;
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN: {
            // Both codes are broad, so the errno is asked first; only when it says nothing
            // specific does an I/O error become DiskError.
            const IoResult::Cause cause = IoResult::causeOfErrno(systemErrno);
            if (cause != IoResult::Cause::Other) return cause;
            return (code & 0xff) == SQLITE_IOERR ? IoResult::Cause::DiskError : IoResult::Cause::Other;
        }
        default:
            return IoResult::Cause::Other;
    }
}

bool isDamage(int code) { return (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB; }

// A prepared statement that finalises itself.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        // A failed prepare leaves a null statement, which the destructor may finalise without
        // effect; callers test valid() before they bind or step.
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool valid() const { return stmt_ != nullptr; }
    sqlite3_stmt* get() const { return stmt_; }
    std::string error() const { return sqlite3_errmsg(db_); }
    IoResult failure() const {
        return IoResult::failure(error(), causeOf(sqlite3_extended_errcode(db_), sqlite3_system_errno(db_)));
    }

    bool bindText(int index, const std::string& text) {
        // The length is passed explicitly, so embedded zero bytes are kept, and SQLITE_TRANSIENT
        // makes SQLite copy the text, so the string may go away before step().
        return sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) ==
               SQLITE_OK;
    }
    bool bindInt(int index, long long value) { return sqlite3_bind_int64(stmt_, index, value) == SQLITE_OK; }
    bool bindDouble(int index, double value) { return sqlite3_bind_double(stmt_, index, value) == SQLITE_OK; }
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step() { return sqlite3_step(stmt_); }
    // Makes the statement ready for another row. sqlite3_reset alone keeps the old bindings, so
    // they are cleared separately.
    void reset() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    std::string columnText(int column) const {
        // The pointer is fetched before the size, the order SQLite asks for, since the first call
        // may convert the value. An empty or NULL value yields a null pointer and becomes an empty
        // string.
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

// Inverse of the binding in writeSettingRows: the kind column picks the type, and an unknown kind
// is read as text.
SaveDatabase::SettingValue settingFromRow(const Statement& row, int kindColumn, int valueColumn) {
    const std::string kind = row.columnText(kindColumn);
    if (kind == "bool") return sqlite3_column_int64(row.get(), valueColumn) != 0;
    if (kind == "number") return sqlite3_column_double(row.get(), valueColumn);
    return row.columnText(valueColumn);
}

}  // namespace

SaveDatabase::SaveDatabase(std::filesystem::path file, std::chrono::milliseconds busyTimeout, std::string vfs)
    : file_(std::move(file)), busyTimeout_(busyTimeout), vfs_(std::move(vfs)) {}

SaveDatabase::~SaveDatabase() { close(); }

// May be called repeatedly, and connect() does so before each attempt. sqlite3_close_v2 tolerates
// statements that are still alive, as when connect() fails while its journal_mode statement
// exists; the handle is released after the last one is finalised.
void SaveDatabase::close() {
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    writable_ = false;
}

namespace {

// A "file:" URI for a path (SQLite reads %-escapes in it).
std::string fileUri(const std::filesystem::path& file, const char* query) {
    static const char* hex = "0123456789ABCDEF";
    std::string uri = "file:";
    // unsigned char keeps bytes above 127 positive for isalnum and for the index c >> 4. A space,
    // 0x20, becomes %20, and a ? in the path becomes %3F, so it cannot start the query part.
    for (unsigned char c : std::filesystem::absolute(file).string()) {
        const bool plain = std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri + "?" + query;
}

// The WAL file beside the database holds committed changes not yet copied
// into the database file.
bool walHoldsChanges(const std::filesystem::path& file) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file.string() + "-wal", ec);
    return !ec && size > 0;
}

}  // namespace

IoResult SaveDatabase::execute(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        std::string text = message ? message : sqlite3_errmsg(db_);
        sqlite3_free(message);
        return IoResult::failure(text, causeOf(sqlite3_extended_errcode(db_), sqlite3_system_errno(db_)));
    }
    return IoResult::success();
}

// Turns the current connection error into an Attempt. The codes are read before close(), which
// drops the handle they belong to; no handle at all is treated as SQLite having failed to allocate
// one.
SaveDatabase::Attempt SaveDatabase::failedAttempt(const std::string& what) {
    Attempt attempt;
    const int code = db_ ? sqlite3_extended_errcode(db_) : SQLITE_NOMEM;
    const int systemErrno = db_ ? sqlite3_system_errno(db_) : 0;
    attempt.result = IoResult::failure(what, causeOf(code, systemErrno));
    attempt.damaged = isDamage(code);
    close();
    return attempt;
}

// Reads everything once: a file whose pages cannot be read fails here. A
// table that is not there (a read-only file never given our tables) reads
// as empty.
IoResult SaveDatabase::readEverything() {
    {
        // quick_check answers with a single row "ok" or with descriptions of problems, of which
        // the first goes into the message.
        Statement check(db_, "PRAGMA quick_check");
        if (!check.valid() || check.step() != SQLITE_ROW) return check.failure();
        if (check.columnText(0) != "ok") {
            return IoResult::failure("integrity check: " + check.columnText(0), IoResult::Cause::Damaged);
        }
    }
    for (const char* sql : {"SELECT name, position, value FROM lists", "SELECT name, kind, value FROM settings"}) {
        Statement read(db_, sql);
        if (!read.valid()) {
            // With a writable connection the schema has just been created, so a failed prepare is
            // a real error there.
            if ((sqlite3_extended_errcode(db_) & 0xff) == SQLITE_ERROR && !writable_) continue;  // no such table
            return read.failure();
        }
        int rc;
        while ((rc = read.step()) == SQLITE_ROW) {
        }
        if (rc != SQLITE_DONE) return read.failure();
    }
    return IoResult::success();
}

// Replaces the current connection. On success db_ is open and has been read through; on failure it
// is closed, so a caller that had a working connection must reconnect.
SaveDatabase::Attempt SaveDatabase::connect(Access access) {
    close();
    std::string name = file_.string();
    int flags = SQLITE_OPEN_NOMUTEX;
    switch (access) {
        case Access::ReadWrite:
            flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
            break;
        case Access::ReadOnly:
            flags |= SQLITE_OPEN_READONLY;
            break;
        case Access::Immutable:
            // No locks, no journal files: for a folder where not even those
            // can be made, and only when no WAL holds later changes.
            flags |= SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
            name = fileUri(file_, "immutable=1");
            break;
    }
    const int rc = sqlite3_open_v2(name.c_str(), &db_, flags, vfs_.empty() ? nullptr : vfs_.c_str());
    if (rc != SQLITE_OK) return failedAttempt("cannot open " + file_.string() + ": " + sqlite3_errstr(rc));
    sqlite3_busy_timeout(db_, static_cast<int>(busyTimeout_.count()));
    sqlite3_extended_result_codes(db_, 1);
    // SQLite opens a file it may not write read-only without saying so.
    writable_ = access == Access::ReadWrite && sqlite3_db_readonly(db_, "main") == 0;

    if (access == Access::ReadWrite) {
        // journal_mode answers with the mode in effect; anything but "wal"
        // means the file cannot be used for writing as it is.
        Statement mode(db_, "PRAGMA journal_mode=WAL");
        if (!mode.valid() || mode.step() != SQLITE_ROW) return failedAttempt(sqlite3_errmsg(db_));
        if (mode.columnText(0) != "wal") {
            Attempt refused;
            refused.result = IoResult::failure("WAL mode refused: " + mode.columnText(0), IoResult::Cause::NotWritable);
            close();
            return refused;
        }
        // FULL makes each commit durable in WAL mode, not only consistent.
        if (IoResult r = execute("PRAGMA synchronous=FULL"); !r) return failedAttempt(r.message());
        if (writable_) {
            if (IoResult r = execute(kSchema); !r) return failedAttempt(r.message());
        }
    }
    if (IoResult read = readEverything(); !read) {
        Attempt attempt = failedAttempt(read.message());
        // A failed quick_check is an ordinary row to SQLite, so the connection's error code shows
        // no damage; the cause found by readEverything() fills that in.
        if (read.cause() == IoResult::Cause::Damaged) attempt.damaged = true;
        if (attempt.result.cause() == IoResult::Cause::Other) attempt.result = read;
        return attempt;
    }
    return {};
}

SaveDatabase::Attempt SaveDatabase::connectForReading() {
    Attempt attempt = connect(Access::ReadOnly);
    // An immutable connection ignores the WAL, so trying it while the WAL holds changes would show
    // old data. Damage also ends the search, since open() acts on it.
    if (attempt.result || attempt.damaged || walHoldsChanges(file_)) return attempt;
    Attempt immutable = connect(Access::Immutable);
    return immutable.result || immutable.damaged ? immutable : attempt;
}

// Picks the first free name, base, then base-1, base-2 and so on, so an earlier copy made in the
// same second is not replaced by the rename. target is written even when the move fails.
IoResult SaveDatabase::moveAside(std::filesystem::path& target) {
    const std::string base = file_.string() + ".unreadable-" + timestamp();
    std::error_code ec;
    target = base;
    for (int n = 1; std::filesystem::exists(target, ec) || ec; ++n) {
        if (ec) return IoResult::failure(ec.message());
        target = base + "-" + std::to_string(n);
    }
    std::filesystem::rename(file_, target, ec);
    if (ec) {
        return IoResult::failure("cannot move " + file_.string() + " aside: " + ec.message(),
                                 IoResult::causeOfErrno(ec.value()));
    }
    // The journal files belong to the moved file; keep them with it.
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::filesystem::path side = file_.string() + suffix;
        if (std::filesystem::exists(side, ec)) {
            std::filesystem::rename(side, target.string() + suffix, ec);
        }
    }
    return IoResult::success();
}

// Sorts the outcome of the first write attempt: success gives Opened, Created or ReadOnly; a file
// that is in use or can only be read stays where it is; a damaged one is moved aside and replaced
// by a new database.
SaveDatabase::OpenResult SaveDatabase::open() {
    OpenResult result;
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    // Must be asked before connect(), which creates a missing file.
    const bool existed = std::filesystem::exists(file_, ec);
    opened_ = true;
    fileExisted_ = existed;
    result.fileExisted = existed;
    auto finish = [&](OpenState state, const IoResult& why = IoResult::success()) {
        result.state = state;
        if (!why) {
            if (!result.message.empty()) result.message += "; ";
            result.message += why.message();
            result.cause = why.cause();
        }
        return result;
    };

    const Attempt first = connect(Access::ReadWrite);
    if (first.result) {
        if (writable_) return finish(existed ? OpenState::Opened : OpenState::Created);
        return finish(OpenState::ReadOnly, IoResult::failure(file_.string() + " can only be read",
                                                             IoResult::Cause::NotWritable));
    }
    // Nothing existed to be read or rescued, and fileExisted_ stays false, so a later save may try
    // again.
    if (!existed) return finish(OpenState::Failed, first.result);
    if (!first.damaged) {
        // Another process holding the file is no reason to give up on it,
        // and nothing but damage is a reason to move it.
        if (first.result.cause() == IoResult::Cause::InUse) return finish(OpenState::Failed, first.result);
        const Attempt reading = connectForReading();
        if (reading.result) return finish(OpenState::ReadOnly, first.result);
        // The read-only attempt can discover damage the first one could not reach, and then
        // control falls through to moving the file.
        if (!reading.damaged) {
            result.message = first.result.message();
            return finish(OpenState::Failed, IoResult::failure("read-only: " + reading.result.message(),
                                                               first.result.cause()));
        }
    }
    result.message = first.result.message();
    std::filesystem::path aside;
    // If the file cannot be moved it stays in place and fileExisted_ stays true, which keeps
    // makeWritable() from writing over it.
    if (IoResult moved = moveAside(aside); !moved) return finish(OpenState::Failed, moved);
    // Nothing unread is left in the way now: a new file may be made.
    fileExisted_ = false;
    result.movedAsidePath = aside;
    if (const Attempt fresh = connect(Access::ReadWrite); !fresh.result) {
        close();
        return finish(OpenState::Failed, IoResult::failure("new database: " + fresh.result.message(),
                                                           fresh.result.cause()));
    }
    return finish(OpenState::MovedAside);
}

// Called before each transaction. A writable connection passes at once; otherwise it reconnects,
// which lets a program that started read-only save once the file becomes writable.
IoResult SaveDatabase::makeWritable() {
    if (isWritable()) return IoResult::success();
    // Refused before open(), and when a file existed but there is no connection to it, because
    // saving could then destroy data that was never read.
    if (!opened_ || (!db_ && fileExisted_)) {
        return IoResult::failure("the save data could not be read, so nothing is written over it",
                                 IoResult::Cause::Unavailable);
    }
    std::error_code ec;
    // A missing file makes file_size return its error value, which is above 0, so !ec is needed;
    // ec is set by the time it is tested. An empty file holds nothing to lose.
    if (!db_ && std::filesystem::file_size(file_, ec) > 0 && !ec) {
        // Someone else filled the file since: it has not been read.
        return IoResult::failure(file_.string() + " appeared after start and has not been read",
                                 IoResult::Cause::Unavailable);
    }
    const bool hadReadOnly = db_ != nullptr;
    const Attempt writing = connect(Access::ReadWrite);
    if (writing.result && writable_) return IoResult::success();
    IoResult failure = writing.result ? IoResult::failure(file_.string() + " can only be read",
                                                          IoResult::Cause::NotWritable)
                                      : writing.result;
    // Keep reading what could be read.
    if (hadReadOnly) {
        connectForReading();
    } else {
        close();
    }
    return failure;
}

// Gives an empty vector for an unknown name, without a connection and when the query cannot be
// prepared, so callers cannot tell these apart.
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

// A setting stored with another kind is not converted; it yields the fallback, as in readNumber
// and readText.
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

// A list saved empty has no rows and so no entry here; ordering by position rebuilds each list by
// plain appending.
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

// Inserts or replaces the given settings and leaves others alone. Needs an open transaction from
// the caller, so that a failure halfway undoes the earlier rows.
IoResult writeSettingRows(sqlite3* db, const std::map<std::string, SaveDatabase::SettingValue>& settings) {
    if (settings.empty()) return IoResult::success();
    Statement put(db, "INSERT OR REPLACE INTO settings (name, kind, value) VALUES (?1, ?2, ?3)");
    if (!put.valid()) return put.failure();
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
        if (!bound || put.step() != SQLITE_DONE) return put.failure();
    }
    return IoResult::success();
}

// Replaces each named list whole. Old rows go first, as positions restart at 0 and would clash
// with the primary key (name, position); the values "a", "b" get positions 0 and 1. An empty
// vector just deletes the list, and lists not named stay as they are.
IoResult writeListRows(sqlite3* db, const std::map<std::string, std::vector<std::string>>& lists) {
    if (lists.empty()) return IoResult::success();
    Statement drop(db, "DELETE FROM lists WHERE name = ?1");
    Statement put(db, "INSERT INTO lists (name, position, value) VALUES (?1, ?2, ?3)");
    if (!drop.valid()) return drop.failure();
    if (!put.valid()) return put.failure();
    for (const auto& [name, values] : lists) {
        drop.reset();
        if (!drop.bindText(1, name) || drop.step() != SQLITE_DONE) return drop.failure();
        long long position = 0;
        for (const std::string& value : values) {
            put.reset();
            if (!put.bindText(1, name) || !put.bindInt(2, position++) || !put.bindText(3, value) ||
                put.step() != SQLITE_DONE) {
                return put.failure();
            }
        }
    }
    return IoResult::success();
}

}  // namespace

// makeWritable() comes first because it may replace db_; the callbacks read db_ only when they
// run. BEGIN IMMEDIATE takes the write lock at once, so a busy database fails here and not midway
// through the work.
IoResult SaveDatabase::inTransaction(const std::function<IoResult()>& work) {
    if (IoResult writable = makeWritable(); !writable) return writable;
    if (auto r = execute("BEGIN IMMEDIATE"); !r) return r;
    IoResult done = work();
    if (done) done = execute("COMMIT");
    // Also covers a failed COMMIT. The rollback's own result is dropped, so the caller gets the
    // first error.
    if (!done) execute("ROLLBACK");
    return done;
}

IoResult SaveDatabase::save(const Snapshot& snapshot) {
    return inTransaction([&] {
        IoResult written = writeListRows(db_, snapshot.lists);
        if (written) written = writeSettingRows(db_, snapshot.settings);
        return written;
    });
}

IoResult SaveDatabase::saveSettings(const std::map<std::string, SettingValue>& settings) {
    // The snapshot's empty lists map makes writeListRows return at once, so stored lists are
    // untouched.
    Snapshot snapshot;
    snapshot.settings = settings;
    return save(snapshot);
}

IoResult SaveDatabase::clear() {
    return inTransaction([&] { return execute("DELETE FROM lists; DELETE FROM settings;"); });
}

}  // namespace runtime::io
