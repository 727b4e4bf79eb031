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

    void Quarantine(QuarantinedValue value) override;
    std::optional<Values> ReadStored() const override;
    // Copies the whole save, as it is on disk now, into a new database file (replacing one there).
    bool BackUpTo(const std::filesystem::path& file, std::string& error);
    // Every stored value becomes `values`, in one transaction: all or nothing.
    bool ReplaceAll(const Values& values, std::string& error);

    static constexpr const char* kFileName = "save.db";

  protected:
    bool Write(const Values& changes) override;

  private:
    SqlitePreferenceStore(sqlite3* db, std::unique_ptr<SaveFolderLock> lock)
        : m_db(db), m_lock(std::move(lock)) {}
    bool ReadAll(std::string& error);
    // The upserts and the commit of a transaction already begun; rolled back when one fails.
    bool WriteInTransaction(const Values& changes);

    sqlite3* m_db;
    std::unique_ptr<SaveFolderLock> m_lock;
};

}  // namespace kunai
