/*
 * Puts a thin layer between SQLite and the machine's file system to provoke storage errors on
 * demand. The constructor registers a changed copy of the default VFS, whose Open() places a
 * wrapper in front of each real file. SQLite then calls the wrapper's method table, which forwards
 * to the real file unless the switch holds an error code. Connections must be opened while the
 * object lives to pass through it. The real VFS and the switch are static and shared, so only one
 * instance may live at a time.
 */
#pragma once

#include <sqlite3.h>

#include <cstring>

namespace kunai::testing_support {

// The machine's SQLite file system with a switch that makes every write, truncation and sync fail with a
// chosen code, as a full disk (SQLITE_FULL) or a folder gone read-only (SQLITE_READONLY) would. While it
// lives it is the default file system, so the game's own store goes through it.
class FailingVfs {
  public:
    FailingVfs() {
        // Looked up before registering; afterwards the default would be this layer, and forwarding
        // would call itself.
        Real() = sqlite3_vfs_find(nullptr);
        static sqlite3_vfs vfs;
        // Copying keeps the machine's other entry points, such as delete and access, which
        // therefore work even while writes fail.
        vfs = *Real();
        vfs.zName = "kunai-failing";
        // SQLite allocates this many bytes per file, so the block must hold the wrapper and the
        // real file after it.
        vfs.szOsFile = static_cast<int>(sizeof(File)) + Real()->szOsFile;
        vfs.xOpen = &Open;
        // The copied link belongs to the real VFS's place in SQLite's list; registering sets a new
        // one.
        vfs.pNext = nullptr;
        sqlite3_vfs_register(&vfs, 1);
        m_vfs = &vfs;
    }
    ~FailingVfs() {
        // The switch is static and would otherwise stay on for the next instance and for files
        // still open.
        Failure() = SQLITE_OK;
        sqlite3_vfs_unregister(m_vfs);
        // Registering the real VFS again makes it the default explicitly; after an unregister
        // SQLite does not promise which one it picks.
        sqlite3_vfs_register(Real(), 1);
    }
    FailingVfs(const FailingVfs&) = delete;
    FailingVfs& operator=(const FailingVfs&) = delete;

    // Every write fails with `code` from now on; SQLITE_OK lets them through again.
    void Fail(int code) { Failure() = code; }

  private:
    // The file as the game's SQLite sees it, with the machine's own file right behind it.
    struct File {
        sqlite3_file base;
        // One File past this address is where the real file begins, inside the block sized by
        // szOsFile.
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };

    // Static, because SQLite calls back through plain function pointers that carry no FailingVfs
    // object.
    static sqlite3_vfs*& Real() {
        static sqlite3_vfs* real = nullptr;
        return real;
    }
    static int& Failure() {
        static int failure = SQLITE_OK;
        return failure;
    }
    static File* Of(sqlite3_file* file) { return reinterpret_cast<File*>(file); }
    static sqlite3_file* Inner(sqlite3_file* file) { return Of(file)->real(); }

    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        File* wrapper = Of(file);
        // Clears only the wrapper; the real file's part is left to the real xOpen.
        std::memset(wrapper, 0, sizeof(File));
        const int rc = Real()->xOpen(Real(), name, wrapper->real(), flags, outFlags);
        // SQLite calls xClose whenever pMethods is set, even after a failed open. Mirroring the
        // real file's null keeps it from closing a file that was never set up.
        wrapper->base.pMethods = wrapper->real()->pMethods ? &Methods() : nullptr;
        return rc;
    }

    static const sqlite3_io_methods& Methods() {
        // Built once and kept for the whole run, since every open file holds a pointer to this
        // table.
        static const sqlite3_io_methods methods = [] {
            sqlite3_io_methods m{};
            // Version 3 tells SQLite that the shared-memory and fetch methods exist. They are
            // forwarded unchecked, so the real file must offer them too.
            m.iVersion = 3;
            m.xClose = [](sqlite3_file* f) { return Inner(f)->pMethods->xClose(Inner(f)); };
            m.xRead = [](sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
                return Inner(f)->pMethods->xRead(Inner(f), data, amount, offset);
            };
            // With SQLITE_FULL set, the call returns that code before reaching the real file,
            // whose content stays as it was.
            m.xWrite = [](sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
                return Failure() != SQLITE_OK ? Failure()
                                              : Inner(f)->pMethods->xWrite(Inner(f), data, amount, offset);
            };
            m.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
                return Failure() != SQLITE_OK ? Failure() : Inner(f)->pMethods->xTruncate(Inner(f), size);
            };
            m.xSync = [](sqlite3_file* f, int flags) {
                return Failure() != SQLITE_OK ? Failure() : Inner(f)->pMethods->xSync(Inner(f), flags);
            };
            // From here on the switch is ignored: sizes, locks and mappings keep working, so a
            // store that cannot write can still be read and closed.
            m.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
                return Inner(f)->pMethods->xFileSize(Inner(f), size);
            };
            m.xLock = [](sqlite3_file* f, int lock) { return Inner(f)->pMethods->xLock(Inner(f), lock); };
            m.xUnlock = [](sqlite3_file* f, int lock) { return Inner(f)->pMethods->xUnlock(Inner(f), lock); };
            m.xCheckReservedLock = [](sqlite3_file* f, int* out) {
                return Inner(f)->pMethods->xCheckReservedLock(Inner(f), out);
            };
            m.xFileControl = [](sqlite3_file* f, int op, void* arg) {
                return Inner(f)->pMethods->xFileControl(Inner(f), op, arg);
            };
            m.xSectorSize = [](sqlite3_file* f) { return Inner(f)->pMethods->xSectorSize(Inner(f)); };
            m.xDeviceCharacteristics = [](sqlite3_file* f) {
                return Inner(f)->pMethods->xDeviceCharacteristics(Inner(f));
            };
            m.xShmMap = [](sqlite3_file* f, int region, int size, int extend, void volatile** out) {
                return Inner(f)->pMethods->xShmMap(Inner(f), region, size, extend, out);
            };
            m.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
                return Inner(f)->pMethods->xShmLock(Inner(f), offset, n, flags);
            };
            m.xShmBarrier = [](sqlite3_file* f) { Inner(f)->pMethods->xShmBarrier(Inner(f)); };
            m.xShmUnmap = [](sqlite3_file* f, int deleteFlag) {
                return Inner(f)->pMethods->xShmUnmap(Inner(f), deleteFlag);
            };
            m.xFetch = [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
                return Inner(f)->pMethods->xFetch(Inner(f), offset, amount, out);
            };
            m.xUnfetch = [](sqlite3_file* f, sqlite3_int64 offset, void* page) {
                return Inner(f)->pMethods->xUnfetch(Inner(f), offset, page);
            };
            return m;
        }();
        return methods;
    }

    // Points at the constructor's static VFS, so there is nothing to free.
    sqlite3_vfs* m_vfs = nullptr;
};

}  // namespace kunai::testing_support
