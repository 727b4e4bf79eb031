#pragma once

#include <filesystem>
#include <string>

#include "platform/store/preference_store.h"

namespace kunai {

// Carrying a save from one folder (or machine) to another through the portable save file.
struct TransferResult {
    bool ok = false;
    std::string message;  // one line for the player
};

// The name of the copy an import keeps of the save it replaces, beside it in the save folder.
inline constexpr char kSaveBackupName[] = "save.backup.db";

// Writes every key of the save in `dataDir` to `file`. Refused while a game runs on the folder.
TransferResult ExportSave(const std::filesystem::path& dataDir, const std::filesystem::path& file);

// The first problem of `values` as the game reads a save (a value it would set aside as unreadable),
// found by loading a game on them in memory; empty when there is none.
std::string CheckSaveValues(const PreferenceStore::Values& values, const std::filesystem::path& assetDir);

// Reads and checks `file` whole before it touches anything; a good one replaces the save of `dataDir`
// after the current save has been copied to kSaveBackupName. Refused while a game runs on the folder.
TransferResult ImportSave(const std::filesystem::path& dataDir, const std::filesystem::path& file,
                          const std::filesystem::path& assetDir);

}  // namespace kunai
