// The whole save load on the shipped tables: any set of stored values loads, every loaded value lies in
// its range, and a second load of what the first left sets nothing aside and reads the same progress.
// Input: lines of KEY, a tab, a kind (t text, i integer, r real, b blob) and the value.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "game/core/csv/csv_cell.h"
#include "game/core/data_manager.h"
#include "game/save/save_text.h"
#include "game/save/user_data_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"

using namespace kunai;

namespace {

// A store whose whole content each input replaces; what the load sets aside is counted.
class FuzzStore : public PreferenceStore {
  public:
    // Flushes first, so that whatever the previous input left pending goes to Write while its own
    // values are still in place. The count is cleared last, or values set aside by that flush
    // would be charged to the new input.
    void Reset(Values values, ForeignValues foreign) {
        Flush();
        Preload(std::move(values), std::move(foreign));
        quarantined = 0;
    }
    // Hands back the store's own values: nothing lies behind it on disk, so the only content is
    // what Reset preloaded and the loads changed since.
    std::optional<Values> ReadStored() const override { return values(); }
    int quarantined = 0;

  protected:
    // Stores nothing and only adds up the set-aside values it is handed; the count grows over
    // several writes until someone clears it.
    WriteResult Write(const Values&, const std::vector<QuarantinedValue>& kept) override {
        quarantined += static_cast<int>(kept.size());
        return {};
    }
};

// What two loads of the same store must agree on. The defaulted comparison is exact and covers
// every member, so a new member is compared as soon as LoadOnce fills it.
struct Progress {
    UserData record;
    int hire = 0, newLevel = 0, skill = 0, slot = 0, newStage = 0;
    std::vector<int> army;
    std::size_t relics = 0, boxes = 0, bossBoxes = 0;
    bool operator==(const Progress&) const = default;
};

World* g_world = nullptr;
// Borrowed: the world takes ownership of the store during initialisation and is not deleted, so
// this pointer stays good for every input.
FuzzStore* g_store = nullptr;

// Runs one load, traps if a loaded value is out of range, and returns a copy of the progress. It
// leaves the manager's object destroyed, so that it can be called twice for one input.
Progress LoadOnce() {
    UserDataManager& user = *UserDataManager::instance();
    int completions = 0;
    user.Load([&completions] { ++completions; });
    const auto check = [](bool holds) {
        if (!holds)
            __builtin_trap();
    };
    // The callback must have run by the time Load returns, and just once; a late, missing or
    // repeated completion traps here.
    check(completions == 1);
    const DataManager& data = *DataManager::instance();
    const int stages = static_cast<int>(data.StageList().size());
    const int ninjas = static_cast<int>(data.NinjaList().size());
    check(user.OpenStage() >= 1 && user.OpenStage() <= stages);
    // The stage being played may not lie beyond the furthest open one: with stage 5 open, 1 to 5
    // pass and 6 traps.
    check(user.PlayStage() >= 1 && user.PlayStage() <= user.OpenStage());
    check(std::isfinite(user.CurrentGold()) && user.CurrentGold() >= 0);
    check(user.NinjaHireLevel() >= 1 && user.NinjaHireLevel() <= ninjas);
    for (int level : user.GetNinja(0))
        check(level >= 1 && level <= ninjas);
    // A relic's type and level must lead to a row of the shipped table, not merely be in some
    // numeric range.
    for (const RelicInfo& relic : user.Relic())
        check(data.GetRelicItem(relic.Type, relic.level) != nullptr && relic.piece >= 0);
    // The check of OpenStage above keeps this loop within the number of stages in the table.
    for (int stage = 1; stage <= user.OpenStage(); ++stage) {
        const WallTicks leave = user.GetOfflineTime(stage);
        check(leave >= 0 && leave < kTicksEnd);
    }
    // Filled by position, so the order here must follow the members of Progress; swapping two of
    // the ints would still compile.
    Progress progress{{user.OpenStage(), user.CurrentGold(), user.CurrentDiamond(), user.PlayStage()},
                      user.NinjaHireLevel(),
                      user.NinjaNewLevel(),
                      user.SkillNewLevel(),
                      user.OpenRelicSlotLastIndex(),
                      user.NewStageNo(),
                      user.GetNinja(0),
                      user.Relic().size(),
                      static_cast<std::size_t>(user.GetDropBoxLastKey()),
                      user.BossBoxIds().size()};
    // Comes after the snapshot, which is read from the manager this destroys.
    g_world->scene().Destroy(user.sceneObject());
    g_world->scene().CollectDestroyed();
    return progress;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetSink([](LogLevel, std::string_view) {});
    auto store = std::make_unique<FuzzStore>();
    // Taken before the move below, which leaves the local pointer empty.
    g_store = store.get();
    WorldOptions options;
    options.assetDir = KUNAI_ASSET_DIR;
    options.device = std::make_unique<ManualDevice>(639'336'240'000'000'000);
    options.store = std::move(store);
    g_world = new World(std::move(options));
    // The tables are loaded once, after the world exists, and shared by all inputs; LoadOnce takes
    // its upper limits from them.
    DataManager::instance()->Load([] {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PreferenceStore::Values values;
    PreferenceStore::ForeignValues foreign;
    for (std::string_view line :
         SplitPieces(std::string_view(reinterpret_cast<const char*>(data), size), '\n')) {
        const std::vector<std::string_view> parts = SplitPieces(line, '\t');
        // Three parts mean two tabs, which keeps the offset for the value inside the line.
        if (parts.size() < 3 || parts[1].empty())
            continue;
        const std::string key(parts[0]);
        // Cut from the line, not taken from the third part, so that tabs in the value survive: in
        // "gold", tab, "t", tab, "a", tab, "b" the value starts at 4 + 1 + 2 = 7 and keeps both
        // letters.
        const std::string value(line.substr(parts[0].size() + parts[1].size() + 2));
        // Only the first letter of the kind counts, and any letter but i, r and b means text. A
        // repeated key replaces the earlier one of the same map, yet may stand in both maps at
        // once.
        switch (parts[1][0]) {
            case 'i':
                if (const std::optional<std::int32_t> number = ParseInt32(value))
                    values[key] = *number;
                else
                    foreign[key] = {"an integer beyond 32 bits", value};
                break;
            case 'r':
                foreign[key] = {"a real number", value};
                break;
            case 'b':
                foreign[key] = {"a blob", value};
                break;
            default:
                values[key] = value;
                break;
        }
    }
    g_store->Reset(std::move(values), std::move(foreign));
    const Progress first = LoadOnce();
    g_store->Flush();
    // The first load may set values aside. Clearing the count after its flush leaves only what the
    // second load adds.
    g_store->quarantined = 0;
    const Progress second = LoadOnce();
    if (g_store->quarantined != 0 || !(second == first))
        __builtin_trap();
    return 0;
}
