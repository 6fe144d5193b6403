#pragma once
// A disk that fails on cue, for the store's tests: an SQLite file system layered over the real one
// that counts every operation that changes a file (write, sync, truncate, delete) and, from a chosen
// one on, either answers "disk full" or kills the process on the spot, as a phone running out of
// space or the system ending the game would. Installed as SQLite's default until uninstalled.
#include <sqlite3.h>

#include <csignal>

namespace starhop::test_support {

class FaultyDisk {
public:
    enum class Fault {
        None,
        DiskFull, // every write from the chosen change on fails with SQLITE_FULL (removing still works)
        Kill,     // the process is killed with SIGKILL just before the chosen change
    };

    // Counting starts at install; the first change counts as 1. Only files opened after the first
    // install go through it; installing again changes the fault and starts counting anew.
    static void install(Fault fault = Fault::None, long at = 0) {
        state().fault = fault;
        state().at = at;
        state().changes = 0;
        if (state().installed) return;
        sqlite3_initialize();
        state().real = sqlite3_vfs_find(nullptr);
        sqlite3_vfs& vfs = state().vfs;
        vfs = *state().real;
        vfs.zName = "starhop-faulty-disk";
        vfs.szOsFile = int(sizeof(File)) + state().real->szOsFile;
        vfs.pNext = nullptr;
        vfs.xOpen = open;
        vfs.xDelete = remove;
        sqlite3_vfs_register(&vfs, 1);
        state().installed = true;
    }
    static void uninstall() {
        if (!state().installed) return;
        sqlite3_vfs_register(state().real, 1);
        sqlite3_vfs_unregister(&state().vfs);
        state().installed = false;
    }
    // File changes seen since install.
    static long changes() { return state().changes; }

private:
    struct File {
        sqlite3_file base;
        sqlite3_file* real; // lives right after this struct, in the space SQLite gives us
    };
    struct State {
        sqlite3_vfs vfs{};
        sqlite3_vfs* real = nullptr;
        sqlite3_io_methods methods{};
        bool installed = false;
        Fault fault = Fault::None;
        long at = 0;
        long changes = 0;
    };
    static State& state() {
        static State s;
        return s;
    }

    // False when this change must fail; does not return when it must be killed.
    static bool change(bool removal = false) {
        State& s = state();
        ++s.changes;
        if (s.fault == Fault::None || s.changes < s.at) return true;
        if (s.fault == Fault::Kill) std::raise(SIGKILL);
        return removal;
    }

    static sqlite3_file* real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        File* ours = reinterpret_cast<File*>(file);
        ours->real = reinterpret_cast<sqlite3_file*>(ours + 1);
        const int code = state().real->xOpen(state().real, name, ours->real, flags, outFlags);
        if (ours->real->pMethods) {
            // Every method passes through; only the changing ones are counted.
            sqlite3_io_methods& m = state().methods;
            const sqlite3_io_methods* r = ours->real->pMethods;
            m = *r;
            m.xClose = [](sqlite3_file* f) {
                sqlite3_file* r = real(f);
                return r->pMethods->xClose(r);
            };
            m.xRead = [](sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
                sqlite3_file* r = real(f);
                return r->pMethods->xRead(r, buffer, amount, offset);
            };
            m.xWrite = [](sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
                if (!change()) return SQLITE_FULL;
                sqlite3_file* r = real(f);
                return r->pMethods->xWrite(r, buffer, amount, offset);
            };
            m.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
                if (!change()) return SQLITE_FULL;
                sqlite3_file* r = real(f);
                return r->pMethods->xTruncate(r, size);
            };
            m.xSync = [](sqlite3_file* f, int flags) {
                if (!change()) return SQLITE_IOERR_FSYNC;
                sqlite3_file* r = real(f);
                return r->pMethods->xSync(r, flags);
            };
            m.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
                sqlite3_file* r = real(f);
                return r->pMethods->xFileSize(r, size);
            };
            m.xLock = [](sqlite3_file* f, int level) {
                sqlite3_file* r = real(f);
                return r->pMethods->xLock(r, level);
            };
            m.xUnlock = [](sqlite3_file* f, int level) {
                sqlite3_file* r = real(f);
                return r->pMethods->xUnlock(r, level);
            };
            m.xCheckReservedLock = [](sqlite3_file* f, int* out) {
                sqlite3_file* r = real(f);
                return r->pMethods->xCheckReservedLock(r, out);
            };
            m.xFileControl = [](sqlite3_file* f, int op, void* arg) {
                sqlite3_file* r = real(f);
                return r->pMethods->xFileControl(r, op, arg);
            };
            m.xSectorSize = [](sqlite3_file* f) {
                sqlite3_file* r = real(f);
                return r->pMethods->xSectorSize(r);
            };
            m.xDeviceCharacteristics = [](sqlite3_file* f) {
                sqlite3_file* r = real(f);
                return r->pMethods->xDeviceCharacteristics(r);
            };
            // The progress file uses a rollback journal: no shared memory, no memory mapping.
            m.iVersion = 1;
            m.xShmMap = nullptr;
            m.xShmLock = nullptr;
            m.xShmBarrier = nullptr;
            m.xShmUnmap = nullptr;
            m.xFetch = nullptr;
            m.xUnfetch = nullptr;
            file->pMethods = &m;
        } else {
            file->pMethods = nullptr;
        }
        return code;
    }

    static int remove(sqlite3_vfs*, const char* name, int syncFolder) {
        if (!change(true)) return SQLITE_IOERR_DELETE;
        return state().real->xDelete(state().real, name, syncFolder);
    }
};

} // namespace starhop::test_support
