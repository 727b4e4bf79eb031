/*
 * Stores the preferences in an SQLite database inside the save folder. Open creates the folder,
 * takes its lock, prepares the tables and loads the in-memory view, handing out a store only when
 * all of that worked. Both Write and ReplaceAll begin a transaction, run their statements while
 * they succeed, and pass the outcome to Commit, which either makes the whole change durable or
 * reports the problem and rolls it back.
 */
#include "platform/store/sqlite_preference_store.h"

#include <sqlite3.h>

#include <cerrno>
#include <limits>
#include <system_error>

#include "platform/engine/log.h"
#include "platform/store/save_folder.h"

namespace kunai {
namespace {

// The value column has no declared type, so SQLite keeps integers and texts in the kind they were
// bound with; a declared type could convert one into the other.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS quarantine(id INTEGER PRIMARY KEY, key TEXT NOT NULL, value TEXT NOT NULL,"
    " reason TEXT NOT NULL, time INTEGER NOT NULL, length INTEGER NOT NULL DEFAULT -1,"
    " hash TEXT NOT NULL DEFAULT '');";
// A value is kept once under its key: the same bad value met again adds no row.
constexpr const char* kQuarantineOnce =
    "CREATE UNIQUE INDEX IF NOT EXISTS quarantine_once ON quarantine(key, hash) WHERE hash <> '';";

// A prepared statement that finalises itself.
class Statement {
  public:
    // A failed prepare leaves the statement null, which sqlite3_finalize accepts, so the
    // destructor needs no check. Callers test ok() before they step.
    Statement(sqlite3* db, const char* sql) {
        m_ok = sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) == SQLITE_OK;
    }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool ok() const { return m_ok; }
    sqlite3_stmt* get() { return m_stmt; }
    void BindText(int index, std::string_view text) {
        // SQLITE_TRANSIENT makes SQLite copy the text at once, so the caller may pass a temporary,
        // as BackUpTo does with the file name.
        sqlite3_bind_text(m_stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    // Runs a statement that returns no rows, ready to be bound and run again.
    bool Run() {
        // The outcome is taken before the reset. Clearing the bindings keeps one row's values from
        // leaking into the next run.
        const bool done = sqlite3_step(m_stmt) == SQLITE_DONE;
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
        return done;
    }

  private:
    sqlite3_stmt* m_stmt = nullptr;
    bool m_ok = false;
};

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string Describe(sqlite3* db) {
    return sqlite3_errmsg(db);
}

// Every stored preference; false, with the reason, when the table cannot be read. A value of a kind the
// store does not hold goes to `foreign` when given, else it is left out.
bool SelectAll(sqlite3* db, PreferenceStore::Values& values, PreferenceStore::ForeignValues* foreign,
               std::string& error) {
    Statement select(db, "SELECT key, value FROM preferences;");
    if (!select.ok()) {
        error = Describe(db);
        return false;
    }
    int step;
    while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 1));
        // The byte count is asked for after the text, so it measures that same text form; with it,
        // a value containing zero bytes is copied whole.
        const std::string bytes(text ? text : "",
                                static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 1)));
        // Values the store can hold go on to the next row with continue; the other cases fill this
        // and break out to the code after the switch.
        ForeignValue odd;
        switch (sqlite3_column_type(select.get(), 1)) {
            case SQLITE_TEXT:
                values.insert_or_assign(key, bytes);
                continue;
            case SQLITE_INTEGER: {
                const sqlite3_int64 number = sqlite3_column_int64(select.get(), 1);
                // The range is checked before narrowing: 2'147'483'648, one above the largest
                // 32-bit integer, becomes a foreign value with its digits kept instead of wrapping
                // to a negative number.
                if (number >= std::numeric_limits<std::int32_t>::min() &&
                    number <= std::numeric_limits<std::int32_t>::max()) {
                    values.insert_or_assign(key, static_cast<std::int32_t>(number));
                    continue;
                }
                odd = {"an integer beyond 32 bits", bytes};
                break;
            }
            case SQLITE_FLOAT:
                odd = {"a real number", bytes};
                break;
            case SQLITE_BLOB:
                odd = {"a blob", bytes};
                break;
            default:
                odd = {"a null", {}};
                break;
        }
        if (foreign)
            foreign->insert_or_assign(key, std::move(odd));
    }
    // The loop ends on anything but a row, and only SQLITE_DONE means the table was read to its
    // end. After an error, `values` may hold just a part of it.
    if (step != SQLITE_DONE) {
        error = Describe(db);
        return false;
    }
    return true;
}

// Saves made before values were kept as excerpts lack the length and digest columns.
bool AddQuarantineDigests(sqlite3* db) {
    bool hasHash = false;
    {
        // The inner block finalises this statement before the table is altered below. Column 1 of
        // table_info is the column's name.
        Statement columns(db, "PRAGMA table_info(quarantine);");
        if (!columns.ok())
            return false;
        while (sqlite3_step(columns.get()) == SQLITE_ROW)
            hasHash = hasHash || std::string_view(reinterpret_cast<const char*>(
                                     sqlite3_column_text(columns.get(), 1))) == "hash";
    }
    if (!hasHash && (!Exec(db, "ALTER TABLE quarantine ADD COLUMN length INTEGER NOT NULL DEFAULT -1;") ||
                     !Exec(db, "ALTER TABLE quarantine ADD COLUMN hash TEXT NOT NULL DEFAULT '';")))
        return false;
    // The index comes last because it names the hash column, which an older table gains only
    // above. Rows that took the default hash fall outside its condition, so they cannot collide
    // with each other.
    return Exec(db, kQuarantineOnce);
}

// What a failed write means for the player.
SaveProblem ProblemOf(sqlite3* db) {
    // The low byte of an extended code is its primary code: 1544 (SQLITE_READONLY_DIRECTORY) &
    // 0xFF is 8, SQLITE_READONLY. The system's errno helps where SQLite itself reports just an I/O
    // error.
    const int code = sqlite3_extended_errcode(db) & 0xFF;
    const int system = sqlite3_system_errno(db);
    if (code == SQLITE_FULL || system == ENOSPC || system == EDQUOT)
        return SaveProblem::DiskFull;
    if (code == SQLITE_READONLY || code == SQLITE_PERM || code == SQLITE_CANTOPEN || system == EROFS ||
        system == EACCES || system == EPERM)
        return SaveProblem::ReadOnly;
    return SaveProblem::Failed;
}

}  // namespace

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::Open(const std::filesystem::path& folder) {
    std::error_code ec;
    // The folder must exist before the lock file can be created in it, and the lock is taken
    // before the database is opened, so a second game is turned away without touching the save.
    std::filesystem::create_directories(folder, ec);
    if (ec)
        return {nullptr, "cannot create the save folder " + folder.string() + ": " + ec.message()};

    std::string lockError;
    std::unique_ptr<SaveFolderLock> lock = SaveFolderLock::Take(folder, lockError);
    if (!lock)
        return {nullptr, lockError};

    sqlite3* db = nullptr;
    const std::filesystem::path dbPath = folder / kFileName;
    if (sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        // SQLite usually returns a handle even when opening fails; it carries the reason and must
        // still be closed. It is null only when there was no memory for it.
        const std::string reason = db ? Describe(db) : "out of memory";
        sqlite3_close(db);
        return {nullptr, "cannot open the save " + dbPath.string() + ": " + reason};
    }
    // From here on the store owns the connection, so the failing return below closes it through
    // the destructor.
    std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(db, std::move(lock)));
    // WAL with synchronous NORMAL: a commit is in the log before the call returns, so a killed
    // process keeps every flushed value; only a power cut can lose the last commits.
    std::string error;
    if (!Exec(db, "PRAGMA journal_mode=WAL;") || !Exec(db, "PRAGMA synchronous=NORMAL;") ||
        !Exec(db, kSchema) || !AddQuarantineDigests(db) || !store->ReadAll(error)) {
        // ReadAll fills in its own reason; the steps before it leave `error` empty, and their
        // reason is fetched from the connection.
        if (error.empty())
            error = Describe(db);
        return {nullptr, "cannot read the save " + dbPath.string() + ": " + error};
    }
    return {std::move(store), {}};
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    // sqlite3_close refuses while a statement is unfinalised; the statements here are local to the
    // functions that use them, so none outlives its call.
    sqlite3_close(m_db);
}

bool SqlitePreferenceStore::ReadAll(std::string& error) {
    Values values;
    ForeignValues foreign;
    // Reading into local maps first leaves the in-memory view as it was when the read fails
    // halfway.
    if (!SelectAll(m_db, values, &foreign, error))
        return false;
    Preload(std::move(values), std::move(foreign));
    return true;
}

std::optional<PreferenceStore::Values> SqlitePreferenceStore::ReadStored() const {
    Values values;
    std::string error;
    if (!SelectAll(m_db, values, nullptr, error)) {
        Log::Error("cannot read the save back: " + error);
        return std::nullopt;
    }
    return values;
}

PreferenceStore::WriteResult SqlitePreferenceStore::Write(const Values& changes,
                                                          const std::vector<QuarantinedValue>& quarantine) {
    // IMMEDIATE takes the write lock at the start, so a busy database shows before any row is
    // changed. The first failing step skips the rest, but Commit runs either way to report and
    // clean up.
    const bool ok = Exec(m_db, "BEGIN IMMEDIATE;") && Upsert(changes) && InsertQuarantine(quarantine);
    return Commit(ok);
}

bool SqlitePreferenceStore::Upsert(const Values& changes) {
    // One prepared statement serves all rows. The primary key makes REPLACE overwrite the old
    // value, including one of another kind.
    Statement upsert(m_db, "INSERT OR REPLACE INTO preferences(key, value) VALUES(?1, ?2);");
    bool ok = upsert.ok();
    for (auto it = changes.begin(); ok && it != changes.end(); ++it) {
        upsert.BindText(1, it->first);
        if (const std::int32_t* number = std::get_if<std::int32_t>(&it->second))
            sqlite3_bind_int(upsert.get(), 2, *number);
        else
            upsert.BindText(2, std::get<std::string>(it->second));
        ok = upsert.Run();
    }
    return ok;
}

bool SqlitePreferenceStore::InsertQuarantine(const std::vector<QuarantinedValue>& quarantine) {
    // OR IGNORE lets a row that the unique index rejects count as done; a plain INSERT would fail
    // there and take the whole flush down with it.
    Statement insert(m_db,
                     "INSERT OR IGNORE INTO quarantine(key, value, reason, time, length, hash)"
                     " VALUES(?1, ?2, ?3, ?4, ?5, ?6);");
    bool ok = insert.ok();
    for (auto it = quarantine.begin(); ok && it != quarantine.end(); ++it) {
        insert.BindText(1, it->key);
        insert.BindText(2, it->excerpt);
        insert.BindText(3, it->reason);
        sqlite3_bind_int64(insert.get(), 4, it->time);
        sqlite3_bind_int64(insert.get(), 5, it->length);
        insert.BindText(6, it->hash);
        ok = insert.Run();
    }
    return ok;
}

PreferenceStore::WriteResult SqlitePreferenceStore::Commit(bool ok) {
    if (ok && Exec(m_db, "COMMIT;")) {
        // Only a committed change is worth persisting, so this comes after COMMIT and is skipped
        // on failure.
        PersistSaveFolder();
        return {};
    }
    // Problem and message are read before the rollback, since the next call on the connection
    // replaces its last error.
    const WriteResult failure{ProblemOf(m_db), Describe(m_db)};
    // Autocommit is off only inside a transaction. It is on when BEGIN itself failed or SQLite has
    // already rolled back, as it may on a full disk, and then there is nothing to undo.
    if (!sqlite3_get_autocommit(m_db))
        Exec(m_db, "ROLLBACK;");
    return failure;
}

bool SqlitePreferenceStore::BackUpTo(const std::filesystem::path& file, std::string& error) {
    std::error_code ignored;
    // VACUUM INTO refuses a target that already has content, so an earlier backup is removed
    // first. The result is ignored: a missing file is fine, and one that could not be removed
    // makes the VACUUM report the error.
    std::filesystem::remove(file, ignored);
    Statement vacuum(m_db, "VACUUM INTO ?1;");
    if (vacuum.ok()) {
        vacuum.BindText(1, file.string());
        if (vacuum.Run())
            return true;
    }
    error = Describe(m_db);
    return false;
}

bool SqlitePreferenceStore::ReplaceAll(const Values& values, std::string& error) {
    // Delete and inserts share one transaction, so a failure at any row brings the old preferences
    // back. The quarantine table is not touched.
    const bool ok =
        Exec(m_db, "BEGIN IMMEDIATE;") && Exec(m_db, "DELETE FROM preferences;") && Upsert(values);
    if (const WriteResult result = Commit(ok); result.problem != SaveProblem::None) {
        error = result.detail;
        return false;
    }
    // The view changes only after the commit, so it never shows values the save refused. Leaving
    // out the second argument also empties the foreign values, whose rows were deleted above.
    Preload(values);
    return true;
}

}  // namespace kunai
