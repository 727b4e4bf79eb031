#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/store/preference_store.h"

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
    static constexpr const char* kFileName = "save.db";
    static constexpr const char* kLockName = "save.lock";

  protected:
    bool Write(const Values& changes) override;

  private:
    SqlitePreferenceStore(sqlite3* db, int lockFd) : m_db(db), m_lockFd(lockFd) {}
    bool ReadAll(std::string& error);

    sqlite3* m_db;
    int m_lockFd;
};

}  // namespace kunai
