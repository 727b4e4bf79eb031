#include "platform/store/sqlite_preference_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <system_error>

#include "platform/engine/log.h"

namespace kunai {
namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS quarantine(id INTEGER PRIMARY KEY, key TEXT NOT NULL, value TEXT NOT NULL,"
    " reason TEXT NOT NULL, time INTEGER NOT NULL);";

// A prepared statement that finalises itself.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql) {
        m_ok = sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) == SQLITE_OK;
    }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool ok() const { return m_ok; }
    sqlite3_stmt* get() { return m_stmt; }
    void BindText(int index, std::string_view text) {
        sqlite3_bind_text(m_stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    // Runs a statement that returns no rows, ready to be bound and run again.
    bool Run() {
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

// Every stored preference; false, with the reason, when the table cannot be read.
bool SelectAll(sqlite3* db, PreferenceStore::Values& values, std::string& error) {
    Statement select(db, "SELECT key, value FROM preferences;");
    if (!select.ok()) {
        error = Describe(db);
        return false;
    }
    int step;
    while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        if (sqlite3_column_type(select.get(), 1) == SQLITE_INTEGER) {
            values.insert_or_assign(key, static_cast<std::int32_t>(sqlite3_column_int(select.get(), 1)));
        } else {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 1));
            const int size = sqlite3_column_bytes(select.get(), 1);
            values.insert_or_assign(key, std::string(text ? text : "", static_cast<std::size_t>(size)));
        }
    }
    if (step != SQLITE_DONE) {
        error = Describe(db);
        return false;
    }
    return true;
}

}  // namespace

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::Open(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        return {nullptr, "cannot create the save folder " + folder.string() + ": " + ec.message()};

    const std::filesystem::path lockPath = folder / kLockName;
    const int lockFd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lockFd < 0)
        return {nullptr, "cannot open the save lock " + lockPath.string()};
    if (::flock(lockFd, LOCK_EX | LOCK_NB) != 0) {
        ::close(lockFd);
        return {nullptr, "the save folder " + folder.string() + " is in use by another running game"};
    }

    sqlite3* db = nullptr;
    const std::filesystem::path dbPath = folder / kFileName;
    if (sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        const std::string reason = db ? Describe(db) : "out of memory";
        sqlite3_close(db);
        ::close(lockFd);
        return {nullptr, "cannot open the save " + dbPath.string() + ": " + reason};
    }
    std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(db, lockFd));
    // WAL with synchronous NORMAL: a commit is in the log before the call returns, so a killed
    // process keeps every flushed value; only a power cut can lose the last commits.
    std::string error;
    if (!Exec(db, "PRAGMA journal_mode=WAL;") || !Exec(db, "PRAGMA synchronous=NORMAL;") ||
        !Exec(db, kSchema) || !store->ReadAll(error)) {
        if (error.empty())
            error = Describe(db);
        return {nullptr, "cannot read the save " + dbPath.string() + ": " + error};
    }
    return {std::move(store), {}};
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    sqlite3_close(m_db);
    ::close(m_lockFd);
}

bool SqlitePreferenceStore::ReadAll(std::string& error) {
    Values values;
    if (!SelectAll(m_db, values, error))
        return false;
    Preload(std::move(values));
    return true;
}

std::optional<PreferenceStore::Values> SqlitePreferenceStore::ReadStored() const {
    Values values;
    std::string error;
    if (!SelectAll(m_db, values, error)) {
        Log::Error("cannot read the save back: " + error);
        return std::nullopt;
    }
    return values;
}

bool SqlitePreferenceStore::Write(const Values& changes) {
    if (!Exec(m_db, "BEGIN IMMEDIATE;")) {
        Log::Error("save flush failed: " + Describe(m_db));
        return false;
    }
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
    if (ok && Exec(m_db, "COMMIT;"))
        return true;
    Log::Error("save flush failed: " + Describe(m_db));
    Exec(m_db, "ROLLBACK;");
    return false;
}

void SqlitePreferenceStore::Quarantine(QuarantinedValue value) {
    Statement insert(m_db, "INSERT INTO quarantine(key, value, reason, time) VALUES(?1, ?2, ?3, ?4);");
    if (insert.ok()) {
        insert.BindText(1, value.key);
        insert.BindText(2, value.value);
        insert.BindText(3, value.reason);
        sqlite3_bind_int64(insert.get(), 4, value.time);
        if (insert.Run())
            return;
    }
    Log::Error("cannot keep the unreadable save value " + value.key + " aside: " + Describe(m_db));
}

}  // namespace kunai
