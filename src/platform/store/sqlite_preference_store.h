#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/store/preference_store.h"
#include "platform/store/save_folder.h"

struct sqlite3;

namespace kunai {

// The preference store on disk: one SQLite file in the save folder, WAL journal, one transaction per
// flush. The folder is locked while the store is open so that a second game cannot share it.
class SqlitePreferenceStore : public PreferenceStore {
  public:
    struct OpenResult {
        std::unique_ptr<SqlitePreferenceStore> store;
        std::string error;  // one line for the player when the store could not be opened
    };
    // Creates the folder when it is missing.
    static OpenResult Open(const std::filesystem::path& folder);

    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    std::optional<Values> ReadStored() const override;
    // Copies the whole save, as it is on disk now, into a new database file (replacing one there).
    bool BackUpTo(const std::filesystem::path& file, std::string& error);
    // Every stored value becomes `values`, in one transaction: all or nothing.
    bool ReplaceAll(const Values& values, std::string& error);

    static constexpr const char* kFileName = "save.db";

  protected:
    WriteResult Write(const Values& changes, const std::vector<QuarantinedValue>& quarantine) override;

  private:
    SqlitePreferenceStore(sqlite3* db, std::unique_ptr<SaveFolderLock> lock)
        : m_db(db), m_lock(std::move(lock)) {}
    bool ReadAll(std::string& error);
    // Steps of a transaction already begun: the values written over their keys, the values set aside.
    bool Upsert(const Values& changes);
    bool InsertQuarantine(const std::vector<QuarantinedValue>& quarantine);
    // Commits the transaction when `ok`, else (or when the commit fails) rolls it back and says why.
    WriteResult Commit(bool ok);

    sqlite3* m_db;
    std::unique_ptr<SaveFolderLock> m_lock;
};

}  // namespace kunai
