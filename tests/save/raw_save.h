/*
 * Puts values into a save's SQLite file directly and reads stored types and the quarantine table
 * back, so that tests can build saves the game's own store would not write. RawValue carries one
 * typed value, which Put binds with the matching SQLite type, and KindOf reports the type that was
 * stored. Each query prepares and finalizes its own statement, so only the connection lives as
 * long as the RawSave.
 */
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "platform/store/sqlite_preference_store.h"

namespace kunai::testing {

// A value as SQLite can hold it, written under a key of the save as it stands, past the game's store:
// what a damaged or hand-edited save may hold.
struct RawValue {
    enum class Kind { Text, Integer, Real, Blob };
    Kind kind = Kind::Text;
    std::string text;  // the text or the blob's bytes
    std::int64_t integer = 0;
    double real = 0;

    // These fill the members by position in the order kind, text, integer, real, so reordering the
    // fields would break them.
    static RawValue Text(std::string text) { return {Kind::Text, std::move(text)}; }
    static RawValue Integer(std::int64_t value) { return {Kind::Integer, {}, value}; }
    static RawValue Real(double value) { return {Kind::Real, {}, 0, value}; }
    static RawValue Blob(std::string bytes) { return {Kind::Blob, std::move(bytes)}; }
    // The bytes a quarantine row digests: the value's text form.
    std::string Bytes() const;
};

// One row of the quarantine table.
struct QuarantineRow {
    std::string key;
    std::string excerpt;
    std::int64_t length = 0;
    std::string hash;
    std::string reason;
};

// The save file of a folder, opened directly.
class RawSave {
  public:
    explicit RawSave(const std::filesystem::path& folder);
    ~RawSave();
    // The object owns its connection and closes it once; a copy would close the same handle a
    // second time.
    RawSave(const RawSave&) = delete;
    RawSave& operator=(const RawSave&) = delete;

    void Put(const std::string& key, const RawValue& value);
    std::vector<QuarantineRow> Quarantine() const;
    // The stored kind ("text", "integer", …) of a key, empty when absent.
    std::string KindOf(const std::string& key) const;
    std::string Integrity() const;

  private:
    sqlite3* m_db = nullptr;
};

inline std::string RawValue::Bytes() const {
    switch (kind) {
        case Kind::Integer:
            return std::to_string(integer);
        case Kind::Real: {
            // SQLite itself turns the number into text here, because std::to_string would print
            // six decimals: 1.5 would become 1.500000 instead of SQLite's 1.5, and a digest of the
            // two would differ.
            sqlite3* db = nullptr;
            sqlite3_open(":memory:", &db);
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(db, "SELECT CAST(?1 AS TEXT);", -1, &statement, nullptr);
            sqlite3_bind_double(statement, 1, real);
            sqlite3_step(statement);
            // Copied before the finalize below, which frees the column's memory.
            std::string text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            sqlite3_finalize(statement);
            sqlite3_close(db);
            return text;
        }
        case Kind::Text:
        case Kind::Blob:
            break;
    }
    return text;
}

inline RawSave::RawSave(const std::filesystem::path& folder) {
    // The game's own store makes the folder and the tables first.
    SqlitePreferenceStore::Open(folder);
    // The store opened above is a discarded temporary and already destroyed, so this connection
    // does not share the file with it.
    sqlite3_open((folder / SqlitePreferenceStore::kFileName).c_str(), &m_db);
}

inline RawSave::~RawSave() {
    sqlite3_close(m_db);
}

inline void RawSave::Put(const std::string& key, const RawValue& value) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(m_db, "INSERT OR REPLACE INTO preferences(key, value) VALUES(?1, ?2);", -1, &statement,
                       nullptr);
    // The length is passed explicitly, so zero bytes inside a key are bound too, and
    // SQLITE_TRANSIENT makes SQLite take its own copy.
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    switch (value.kind) {
        case RawValue::Kind::Text:
            sqlite3_bind_text(statement, 2, value.text.data(), static_cast<int>(value.text.size()),
                              SQLITE_TRANSIENT);
            break;
        case RawValue::Kind::Integer:
            sqlite3_bind_int64(statement, 2, value.integer);
            break;
        case RawValue::Kind::Real:
            sqlite3_bind_double(statement, 2, value.real);
            break;
        case RawValue::Kind::Blob:
            sqlite3_bind_blob(statement, 2, value.text.data(), static_cast<int>(value.text.size()),
                              SQLITE_TRANSIENT);
            break;
    }
    sqlite3_step(statement);
    sqlite3_finalize(statement);
}

inline std::vector<QuarantineRow> RawSave::Quarantine() const {
    std::vector<QuarantineRow> rows;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(m_db, "SELECT key, value, length, hash, reason FROM quarantine ORDER BY id;", -1,
                       &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const auto text = [&](int column) {
            // The text call comes before the byte count because it may convert the value, and the
            // count has to be that of the converted form. A NULL column gives a null pointer and a
            // count of 0, hence an empty string.
            const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            return std::string(bytes ? bytes : "",
                               static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
        };
        // The braces follow the member order of QuarantineRow: the value column becomes the
        // excerpt.
        rows.push_back({text(0), text(1), sqlite3_column_int64(statement, 2), text(3), text(4)});
    }
    sqlite3_finalize(statement);
    return rows;
}

inline std::string RawSave::KindOf(const std::string& key) const {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(m_db, "SELECT typeof(value) FROM preferences WHERE key = ?1;", -1, &statement,
                       nullptr);
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    std::string kind;
    // Without a row the string stays empty, while a stored NULL would read as null.
    if (sqlite3_step(statement) == SQLITE_ROW)
        kind = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    return kind;
}

inline std::string RawSave::Integrity() const {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(m_db, "PRAGMA integrity_check;", -1, &statement, nullptr);
    std::string result;
    // Takes the first row only: ok when SQLite finds no damage, otherwise the first problem it
    // reports.
    if (sqlite3_step(statement) == SQLITE_ROW)
        result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    return result;
}

}  // namespace kunai::testing
