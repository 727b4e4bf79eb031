/*
 * Moves a save between the store in a data folder and a portable file, and reports the outcome as
 * one message. Export opens the store, reads its values and writes them out. Import goes from the
 * harmless steps to the lasting ones: parse the file, try its values in a game held in memory,
 * open the store, back it up, replace its contents. A failure returns before the next step, so
 * nothing is replaced without a parsed file, a passed check and a backup.
 */
#include "app/save_transfer.h"

#include <fstream>
#include <sstream>

#include "game/core/game_snapshot.h"
#include "game/game.h"
#include "game/save/save_file.h"
#include "platform/store/memory_preference_store.h"
#include "platform/store/sqlite_preference_store.h"

namespace kunai {
namespace {

// Frames a check plays at most while the game loads on the values being checked.
constexpr int kCheckFrames = 600;

std::string InUse(const std::string& error) {
    return "the save folder cannot be opened (" + error + ")";
}

}  // namespace

TransferResult ExportSave(const std::filesystem::path& dataDir, const std::filesystem::path& file) {
    SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::Open(dataDir);
    if (!opened.store)
        return {false, InUse(opened.error)};
    const std::optional<PreferenceStore::Values> values = opened.store->ReadStored();
    if (!values)
        return {false, "the save in " + dataDir.string() + " cannot be read"};
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    // The flush pushes buffered bytes out while the stream can still report an error; left to the
    // destructor, a failed last write would go unnoticed.
    if (!(out << save_file::Write(*values)) || !out.flush())
        return {false, "cannot write " + file.string()};
    return {true, "exported " + std::to_string(values->size()) + " keys of " + dataDir.string() + " to " +
                      file.string()};
}

std::string CheckSaveValues(const PreferenceStore::Values& values, const std::filesystem::path& assetDir) {
    auto store = std::make_unique<MemoryPreferenceStore>(values);
    // Taken before the pointer is moved away. Moving a unique_ptr leaves the object where it is,
    // so the reference still reads the store the game works on, as long as the game keeps it
    // alive.
    const MemoryPreferenceStore& checked = *store;
    GameOptions options;
    options.assetDir = assetDir;
    options.store = std::move(store);
    Game game(std::move(options));
    // At most 600 ticks of 1/60 s, which is 10 seconds of game time, not of waiting.
    for (int frame = 0; frame < kCheckFrames && game.Snapshot().loadPhase == LoadPhase::Loading; ++frame)
        game.Tick(1.0f / 60);
    // Tested first, so that broken assets are not blamed on the save.
    if (game.DataBroken())
        return "the game's own data does not load: " + game.DataErrors().front();
    if (!checked.quarantined().empty()) {
        const QuarantinedValue& bad = checked.quarantined().front();
        return "the value of " + bad.key + " does not read as the game reads it (" + bad.reason + ")";
    }
    return {};
}

TransferResult ImportSave(const std::filesystem::path& dataDir, const std::filesystem::path& file,
                          const std::filesystem::path& assetDir) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return {false, "cannot read " + file.string()};
    std::ostringstream text;
    // An empty file sets the fail bit of `text` only; the parser then gets an empty string.
    text << in.rdbuf();
    const save_file::ReadResult read = save_file::Read(text.str());
    if (!read.values)
        return {false, file.string() + ": " + read.problem + "; the save is unchanged"};
    if (const std::string problem = CheckSaveValues(*read.values, assetDir); !problem.empty())
        return {false, file.string() + ": " + problem + "; the save is unchanged"};
    SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::Open(dataDir);
    if (!opened.store)
        return {false, InUse(opened.error) + "; the save is unchanged"};
    std::string error;
    const std::filesystem::path backup = dataDir / kSaveBackupName;
    if (!opened.store->BackUpTo(backup, error))
        return {false, "cannot keep the current save as " + backup.string() + " (" + error +
                           "); the save is unchanged"};
    if (!opened.store->ReplaceAll(*read.values, error))
        return {false, "cannot replace the save (" + error + "); the save is unchanged"};
    return {true, "imported " + std::to_string(read.values->size()) + " keys from " + file.string() +
                      "; the previous save is kept as " + backup.string()};
}

}  // namespace kunai
