/*
 * Puts a thin layer over SQLite's default file system to report the progress of write-ahead log
 * commits. WatchCommits stores the callbacks and registers the layer; from then on Open wraps each
 * file the real file system opens, and the method table forwards each call to it. Only Write does
 * more, recognising log frames by size and offset and running the callbacks around them.
 * Connections opened before WatchCommits do not pass through here.
 */
#include "commit_watch.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstring>

namespace kunai::soak {
namespace {

// Sizes fixed by SQLite's log format. Write tells a frame header from a page by its 24 bytes,
// since a page has at least 512, and from the log's own header by an offset of 32 or more.
constexpr int kFrameHeaderBytes = 24;
constexpr sqlite3_int64 kLogHeaderBytes = 32;

sqlite3_vfs* g_real = nullptr;
CommitWatch g_watch;

// SQLite allocates one block per open file: this struct, then the real file system's own file
// object. The base must stay the first member, because SQLite's pointer to it is cast back to
// File.
struct File {
    sqlite3_file base;
    bool log;            // the write-ahead log, "save.db-wal"
    bool inTransaction;  // a frame of a commit not yet closed is written
    bool closingCommit;  // the commit frame's header is written; its page comes next
    // The real object starts right after this struct, in the extra room that szOsFile asks for.
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File* Of(sqlite3_file* file) {
    return reinterpret_cast<File*>(file);
}
sqlite3_file* Inner(sqlite3_file* file) {
    return Of(file)->real();
}

// Each byte is widened before its shift, so a top byte of 0x80 or more does not overflow a signed
// int. Bytes 0, 0, 1, 2 give 258.
std::uint32_t BigEndian(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | bytes[3];
}

// For a two-frame commit, the first header runs begin, and its page only between. The second
// header has a nonzero size at byte 4, so before runs ahead of the write and closingCommit is set;
// its page then runs between and after, and ends the transaction.
int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    File& file = *Of(f);
    const bool frame = file.log && amount == kFrameHeaderBytes && offset >= kLogHeaderBytes;
    const bool closing = frame && BigEndian(static_cast<const unsigned char*>(data) + 4) != 0;
    if (frame && !file.inTransaction) {
        file.inTransaction = true;
        g_watch.begin();
    }
    if (closing)
        g_watch.before();
    const int rc = Inner(f)->pMethods->xWrite(Inner(f), data, amount, offset);
    if (file.inTransaction)
        g_watch.between();
    // The closing header is tested first so that it is not taken for its own page. The next write
    // to this file counts as that page, and after runs only if both writes succeeded.
    if (closing) {
        file.closingCommit = rc == SQLITE_OK;
    } else if (file.closingCommit) {
        file.closingCommit = false;
        file.inTransaction = false;
        if (rc == SQLITE_OK)
            g_watch.after();
    }
    return rc;
}

const sqlite3_io_methods& Methods() {
    static const sqlite3_io_methods methods = [] {
        sqlite3_io_methods m{};
        // Version 3 tells SQLite that the shared-memory and memory-mapping slots are filled; the
        // write-ahead log normally needs the shared-memory ones. The forwards expect the real
        // file's table to have them too.
        m.iVersion = 3;
        m.xClose = [](sqlite3_file* f) { return Inner(f)->pMethods->xClose(Inner(f)); };
        m.xRead = [](sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
            return Inner(f)->pMethods->xRead(Inner(f), data, amount, offset);
        };
        m.xWrite = &Write;
        m.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
            return Inner(f)->pMethods->xTruncate(Inner(f), size);
        };
        m.xSync = [](sqlite3_file* f, int flags) { return Inner(f)->pMethods->xSync(Inner(f), flags); };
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

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    File& file = *Of(f);
    std::memset(&file, 0, sizeof(File));
    // The real file system is passed its own object, not this wrapper, so that it finds its own
    // data there.
    const int rc = g_real->xOpen(g_real, name, file.real(), flags, outFlags);
    file.log = (flags & SQLITE_OPEN_WAL) != 0;
    // SQLite calls xClose whenever pMethods is set, even after a failed open. Copying the real
    // file's null keeps a close from reaching a file that has no methods.
    file.base.pMethods = file.real()->pMethods ? &Methods() : nullptr;
    return rc;
}

}  // namespace

// Call this once, before the save is opened, with all four callbacks set, as Write calls them
// unchecked. A second call would find this layer as the default and wrap it around itself.
void WatchCommits(CommitWatch watch) {
    g_watch = std::move(watch);
    g_real = sqlite3_vfs_find(nullptr);
    // Static because SQLite keeps the pointer after registration. Copying the real one keeps its
    // other operations, such as delete and access, going straight to it.
    static sqlite3_vfs vfs;
    vfs = *g_real;
    vfs.zName = "kunai-soak";
    // Room for both objects: with 16 bytes for File and 120 for the real one, SQLite allocates
    // 136.
    vfs.szOsFile = static_cast<int>(sizeof(File)) + g_real->szOsFile;
    vfs.xOpen = &Open;
    vfs.pNext = nullptr;
    sqlite3_vfs_register(&vfs, 1);
}

}  // namespace kunai::soak
