/*
 * Registers a copy of SQLite's default file layer in which opening a file goes through this class.
 * Each opened file is a small wrapper with the real file object stored right behind it, and the
 * wrapper's method table passes calls on to that object. Reads and writes first look at two
 * process-wide result codes, so a test can arm and disarm errors while a database stays open. Call
 * install() before opening a database by this layer's name, and set both codes back to SQLITE_OK
 * afterwards, since they outlast the connection.
 */
#pragma once

// Test support: an SQLite file layer over the default one that injects
// errors while armed, so a test can see what the save database and its
// callers do with each kind: every read of a main database file that held
// data when it was opened (a new, empty file works), or every write of any
// file (the database, its journal), fails with a chosen result code.

#include <sqlite3.h>

#include <cstring>

namespace mw::testing {

class FaultyVfs {
public:
    // Registration does not make the layer the default, so a connection has to ask for it by this
    // name.
    static constexpr const char* NAME = "mw-faulty";

    // Registers the layer once (not as the default).
    static void install() {
        static bool done = false;
        if (done) return;
        done = true;
        real() = sqlite3_vfs_find(nullptr);
        sqlite3_vfs& vfs = layer();
        // The copy keeps the default layer's other entries, such as deleting files and telling the
        // time, so those calls never meet an injected error.
        vfs = *real();
        vfs.zName = NAME;
        // SQLite allocates this many bytes for each open file. Without the second term the real
        // layer would write past the end of File.
        vfs.szOsFile = static_cast<int>(sizeof(File)) + real()->szOsFile;
        vfs.xOpen = &open;
        vfs.pNext = nullptr;
        sqlite3_vfs_register(&vfs, 0);
    }

    // The code every main-database read gives from now on; SQLITE_OK disarms.
    static void failReadsWith(int code) { armedCode() = code; }
    // The code every write gives from now on; SQLITE_OK disarms.
    static void failWritesWith(int code) { writeCode() = code; }

private:
    struct File {
        // Must stay the first member: SQLite hands over a sqlite3_file pointer, which is cast to
        // File.
        sqlite3_file base;
        sqlite3_file* real;
        // Fixed at opening, so a database that was empty then stays readable while armed until it
        // is opened again.
        bool faulty;
    };

    // Function-local statics give this header-only class one shared copy of its state in all the
    // sources that include it.
    static sqlite3_vfs*& real() {
        static sqlite3_vfs* vfs = nullptr;
        return vfs;
    }
    static sqlite3_vfs& layer() {
        static sqlite3_vfs vfs;
        return vfs;
    }
    static int& armedCode() {
        static int code = SQLITE_OK;
        return code;
    }
    static int& writeCode() {
        static int code = SQLITE_OK;
        return code;
    }
    static sqlite3_file* inner(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
        auto* file = reinterpret_cast<File*>(f);
        file->real = reinterpret_cast<sqlite3_file*>(file + 1);
        file->faulty = false;
        // SQLite calls xClose whenever this pointer is set, even after a failed open, so it is set
        // below only if the real file has methods to close.
        file->base.pMethods = nullptr;
        const int rc = real()->xOpen(real(), name, file->real, flags, outFlags);
        if (file->real->pMethods) {
            sqlite3_int64 size = 0;
            file->real->pMethods->xFileSize(file->real, &size);
            file->faulty = (flags & SQLITE_OPEN_MAIN_DB) != 0 && size > 0;
            // Built once, from the first file opened. The entries look up the methods of the file
            // at hand, so just the version and the choice of optional entries come from that first
            // file.
            static sqlite3_io_methods methods = wrap(file->real->pMethods);
            file->base.pMethods = &methods;
        }
        return rc;
    }

    static sqlite3_io_methods wrap(const sqlite3_io_methods* r) {
        static const sqlite3_io_methods* realMethods = r;
        sqlite3_io_methods m{};
        m.iVersion = r->iVersion;
        m.xClose = [](sqlite3_file* f) { return inner(f)->pMethods->xClose(inner(f)); };
        m.xRead = [](sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
            // The code is read at each call, so arming also affects files already open. The buffer
            // is left untouched.
            if (reinterpret_cast<File*>(f)->faulty && armedCode() != SQLITE_OK) return armedCode();
            return inner(f)->pMethods->xRead(inner(f), buffer, amount, offset);
        };
        m.xWrite = [](sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
            // There is no check of `faulty` here, so journals and new databases fail too.
            if (writeCode() != SQLITE_OK) return writeCode();
            return inner(f)->pMethods->xWrite(inner(f), data, amount, offset);
        };
        m.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) { return inner(f)->pMethods->xTruncate(inner(f), size); };
        m.xSync = [](sqlite3_file* f, int flags) { return inner(f)->pMethods->xSync(inner(f), flags); };
        m.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) { return inner(f)->pMethods->xFileSize(inner(f), size); };
        m.xLock = [](sqlite3_file* f, int lock) { return inner(f)->pMethods->xLock(inner(f), lock); };
        m.xUnlock = [](sqlite3_file* f, int lock) { return inner(f)->pMethods->xUnlock(inner(f), lock); };
        m.xCheckReservedLock = [](sqlite3_file* f, int* out) {
            return inner(f)->pMethods->xCheckReservedLock(inner(f), out);
        };
        m.xFileControl = [](sqlite3_file* f, int op, void* arg) {
            return inner(f)->pMethods->xFileControl(inner(f), op, arg);
        };
        m.xSectorSize = [](sqlite3_file* f) { return inner(f)->pMethods->xSectorSize(inner(f)); };
        m.xDeviceCharacteristics = [](sqlite3_file* f) {
            return inner(f)->pMethods->xDeviceCharacteristics(inner(f));
        };
        // The version tells SQLite how far the table is filled: shared memory from 2, mapped pages
        // from 3. Entries beyond the real version stay null.
        if (realMethods->iVersion >= 2) {
            m.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
                return inner(f)->pMethods->xShmMap(inner(f), page, size, extend, out);
            };
            m.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
                return inner(f)->pMethods->xShmLock(inner(f), offset, n, flags);
            };
            m.xShmBarrier = [](sqlite3_file* f) { inner(f)->pMethods->xShmBarrier(inner(f)); };
            m.xShmUnmap = [](sqlite3_file* f, int deleteFlag) {
                return inner(f)->pMethods->xShmUnmap(inner(f), deleteFlag);
            };
        }
        if (realMethods->iVersion >= 3) {
            m.xFetch = [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
                return inner(f)->pMethods->xFetch(inner(f), offset, amount, out);
            };
            m.xUnfetch = [](sqlite3_file* f, sqlite3_int64 offset, void* page) {
                return inner(f)->pMethods->xUnfetch(inner(f), offset, page);
            };
        }
        return m;
    }
};

}  // namespace mw::testing
