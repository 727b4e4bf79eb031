/*
 * Appends rows about a run's progress to a CSV file, one for each game minute and one for each
 * event worth marking. Frame is to be called after every frame: it compares the wallet and the
 * bosses with the frame before, and once a second looks at stages and ladders. ProgressTotals
 * holds what must outlive a process; it is written as one line of text and handed to the next
 * report, which then goes on counting. Rows are written only while a loaded game is there to read.
 */
#include "app/autoplay/progress_report.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <sstream>

#include "app/autoplay/run.h"
#include "game/core/data_manager.h"
#include "game/core/function.h"
#include "game/core/game_manager.h"
#include "game/save/user_data_manager.h"
#include "game/units/unit_manager.h"
#include "platform/text/float_chars.h"

namespace kunai {
namespace {

// Game seconds from one "minute" row to the next.
constexpr double kRowSeconds = 60;

// The ladders a player can buy: those the upgrade list shows, the hire level and the field's limit.
bool Sold(UpgradeDef type, const std::vector<UpgradeData>& rows) {
    return type == UpgradeDef::NinjaSeedUpgrade || type == UpgradeDef::NinjaPopulationMaxUpgrade ||
           (rows.size() > 1 && rows.front().Upgrade != 0);
}

// Where the player stands on one ladder. `last` means there is no further level, and `affordable`
// is then false.
struct Ladder {
    UpgradeDef type;
    int level = 0;
    bool last = false;
    bool affordable = false;
};

// Every sold ladder in table order, with where the player stands on it.
std::vector<Ladder> Ladders() {
    const DataManager& data = *DataManager::instance();
    const UserDataManager& user = *UserDataManager::instance();
    std::vector<Ladder> ladders;
    for (const auto& [type, rows] : data.UpgradeList()) {
        if (rows.empty() || !Sold(type, rows))
            continue;
        Ladder ladder{type};
        // The hire level climbs the hire ladder; the others keep their level under their kind.
        ladder.level =
            type == UpgradeDef::NinjaSeedUpgrade ? user.NinjaHireLevel() : user.GetUpgradeItemLevel(type);
        // With rows that end at level 50, a player at 49 gets row 50, and one at 50 gets none,
        // since 50 is less than 51. This needs the rows in rising order of level.
        const UpgradeData* next =
            rows.back().Level < ladder.level + 1 ? nullptr : data.GetUpgradeItem(type, ladder.level + 1);
        ladder.last = next == nullptr;
        ladder.affordable = next && user.CheckCurrentPrice(next->Pricetype, static_cast<float>(next->Price));
        ladders.push_back(ladder);
    }
    return ladders;
}

// The ladder columns in enum order, whether the tables sell them or not, so that every report has
// the same columns.
constexpr std::array<UpgradeDef, 13> kAllLadders{
    UpgradeDef::NinjaSeedUpgrade,
    UpgradeDef::NinjaSeedMaxUpgrade,
    UpgradeDef::NinjaPopulationMaxUpgrade,
    UpgradeDef::NinjaFocusUpgrade,
    UpgradeDef::NinjaRageUpgrade,
    UpgradeDef::NinjaAccUpgrade,
    UpgradeDef::NinjaCriticalUpgrade,
    UpgradeDef::NinjaAttackSpeedUpgrade,
    UpgradeDef::GoldRewardUpgrade,
    UpgradeDef::DiamondGetUpgrade,
    UpgradeDef::SeedBoostUpgrade,
    UpgradeDef::NinjaAttackUp,
    UpgradeDef::AddBossTime,
};

int LadderLevel(UpgradeDef type) {
    const UserDataManager& user = *UserDataManager::instance();
    return type == UpgradeDef::NinjaSeedUpgrade ? user.NinjaHireLevel() : user.GetUpgradeItemLevel(type);
}

// Ten significant digits at most: 1234567 stays as it is, and 12345678901234 becomes
// 1.23456789e+13.
std::string Number(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

// True when the managers that Frame and Row read exist and the load is over. Each is asked for
// with IsInstance before it is used, so the order of the terms matters.
bool Ready(Game& game) {
    return game.started() && GameManager::IsInstance() && UserDataManager::IsInstance() &&
           UnitManager::IsInstance() && GameManager::instance()->loadPhase() != LoadPhase::Loading;
}

}  // namespace

// Ten words on one line, in the order Read takes them; a new field must go into both at the same
// place. There must be no line break, because the last words keep the totals on a single line.
std::string ProgressTotals::Write() const {
    std::ostringstream text;
    text << Number(seconds) << ' ' << Number(realSeconds) << ' ' << Number(goldEarned) << ' '
         << Number(goldSpent) << ' ' << Number(diamondsSpent) << ' ' << bossEscapes << ' '
         << Number(idleSeconds) << ' ' << Number(gapSeconds) << ' ' << clearedStage << ' ' << exhausted;
    return text.str();
}

// None when a word is absent or is not a number; words after the tenth are ignored.
std::optional<ProgressTotals> ProgressTotals::Read(const std::string& text) {
    std::istringstream words(text);
    ProgressTotals totals;
    if (!(words >> totals.seconds >> totals.realSeconds >> totals.goldEarned >> totals.goldSpent >>
          totals.diamondsSpent >> totals.bossEscapes >> totals.idleSeconds >> totals.gapSeconds >>
          totals.clearedStage >> totals.exhausted))
        return std::nullopt;
    return totals;
}

ProgressReport::ProgressReport(const std::filesystem::path& path, std::string profile, std::uint64_t seed,
                               WallTicks wallStart, ProgressTotals carried)
    : m_profile(std::move(profile)), m_seed(seed), m_wallStart(wallStart), m_totals(carried) {
    std::error_code ignored;
    const bool fresh =
        !std::filesystem::exists(path, ignored) || std::filesystem::file_size(path, ignored) == 0;
    m_out.open(path, std::ios::app);
    // The first full minute after the carried time: 130 seconds give 2 + 1 = 3 minutes, so 180.
    // Exactly 120 also gives 180, so a row already written at 120 does not come again.
    m_nextMinute = (static_cast<long>(m_totals.seconds / kRowSeconds) + 1) * kRowSeconds;
    if (fresh)
        m_out << Header() << '\n' << std::flush;
}

// The names must stay in the order in which Row writes its values: 22 fixed columns, then one for
// each entry of kAllLadders.
std::string ProgressReport::Header() {
    std::string header =
        "profile,seed,event,note,seconds,wall_seconds,real_seconds,stage,open_stage,cleared_stage,wave,gold,"
        "diamonds,gold_earned,gold_spent,diamonds_spent,army,top_level,relic_levels,boss_escapes,idle_"
        "seconds,"
        "gap_seconds";
    for (const UpgradeDef type : kAllLadders)
        header += ",lv_" + std::string(UpgradeDefName(type));
    return header;
}

// The time of the processes before plus this one's: 130 carried and 45 played are 175.
// m_totals.seconds itself stays at the carried value.
double ProgressReport::Seconds() const {
    return m_totals.seconds + m_played;
}

// Adds this process's time to a copy, so that asking again does not count it twice.
ProgressTotals ProgressReport::totals() const {
    ProgressTotals totals = m_totals;
    totals.seconds = Seconds();
    totals.realSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - m_began).count();
    return totals;
}

void ProgressReport::Frame(Run& run) {
    // Taken before the check for a loaded game, so that loading frames count as played time.
    m_played = run.playedSeconds();
    Game& game = run.game();
    if (!Ready(game))
        return;
    const UserDataManager& user = *UserDataManager::instance();
    const double gold = user.CurrentGold();
    const double diamonds = user.CurrentDiamond();
    // A new game reads its wallet from the save: nothing earned or spent in between.
    if (m_game == run.games()) {
        // A change from 100 to 130 is 30 earned, and one from 130 to 90 is 40 spent. Just the net
        // change of a frame is seen: 50 earned and 20 spent within one frame count as 30 earned.
        m_totals.goldEarned += std::max(0.0, gold - m_gold);
        m_totals.goldSpent += std::max(0.0, m_gold - gold);
        m_totals.diamondsSpent += std::max(0.0, m_diamonds - diamonds);
    }
    m_game = run.games();
    m_gold = gold;
    m_diamonds = diamonds;

    bool fleeing = false;
    UnitManager::instance()->Enemies().ForEach([&](const EnemyObject& enemy) {
        fleeing = fleeing || (enemy.Boss() && enemy.CurrentState() == CharacterState::BossRun);
    });
    // Counts the frame on which the flight begins, not each frame it lasts.
    if (fleeing && !m_bossFleeing) {
        ++m_totals.bossEscapes;
        Row(game, "escape", std::to_string(GameManager::instance()->StageNo()));
    }
    m_bossFleeing = fleeing;

    if (++m_frames % Run::kFramesPerSecond == 0)
        EverySecond(game);
    // One row a frame at most; should the time have run on by several minutes, the next frames
    // catch up.
    if (Seconds() >= m_nextMinute) {
        m_nextMinute += kRowSeconds;
        Row(game, "minute", {});
    }
}

void ProgressReport::EverySecond(Game& game) {
    const UserDataManager& user = *UserDataManager::instance();
    // The highest stage cleared is carried over a kill, so the next process does not report it
    // again.
    if (user.ClearStageNo() > m_totals.clearedStage) {
        m_totals.clearedStage = user.ClearStageNo();
        Row(game, "clear", std::to_string(m_totals.clearedStage));
    }
    bool affordable = Function::IsRelicUpgradePossible();
    bool allLast = true;
    for (const Ladder& ladder : Ladders()) {
        affordable = affordable || ladder.affordable;
        allLast = allLast && ladder.last;
        // The kind's number picks the bit, so kind 3 sets 8; kinds must stay below 32. The mask is
        // carried along, which keeps each ladder to one "exhausted" row over all processes.
        const std::uint32_t bit = 1u << static_cast<int>(ladder.type);
        if (ladder.last && !(m_totals.exhausted & bit)) {
            m_totals.exhausted |= bit;
            Row(game, "exhausted", std::string(UpgradeDefName(ladder.type)));
        }
    }
    // No ladder enum is 0: its bit marks the moment the last of them ran out.
    if (allLast && !(m_totals.exhausted & 1u)) {
        m_totals.exhausted |= 1u;
        Row(game, "exhausted", "all");
    }
    // Seconds with nothing to buy. After 12 of them the first purchase within reach writes a "gap"
    // row with 12 and sets the gap back to 0, while the idle total keeps them. The row comes
    // before the reset so that its own gap column still shows 12.
    if (!affordable) {
        m_totals.idleSeconds += 1;
        m_totals.gapSeconds += 1;
    } else if (m_totals.gapSeconds > 0) {
        Row(game, "gap", Number(m_totals.gapSeconds));
        m_totals.gapSeconds = 0;
    }
}

// For events from outside Frame, so it brings the played time up to date itself. While the game is
// loading the note is dropped: a kill during the load leaves no row.
void ProgressReport::Note(Run& run, const char* event, const std::string& note) {
    m_played = run.playedSeconds();
    if (Ready(run.game()))
        Row(run.game(), event, note);
}

// Call it only once Ready has said yes, as the managers are used unasked. The note is written
// without quotes and must hold no comma or line break.
void ProgressReport::Row(Game& game, const char* event, const std::string& note) {
    const GameManager& flow = *GameManager::instance();
    const UserDataManager& user = *UserDataManager::instance();
    int army = 0;
    int top = 0;
    UnitManager::instance()->Ninjas().ForEach([&](const NinjaObject& ninja) {
        ++army;
        top = std::max(top, ninja.LV());
    });
    int relicLevels = 0;
    for (const RelicInfo& relic : user.Relic())
        relicLevels += relic.level;
    const ProgressTotals now = totals();
    // Counted from the wall clock the whole run began at, not from this process's start.
    const double wall =
        static_cast<double>(game.world().device().Now() - m_wallStart) / static_cast<double>(kTicksPerSecond);
    m_out << m_profile << ',' << m_seed << ',' << event << ',' << note << ',' << FixedDecimals(now.seconds, 2)
          << ',' << FixedDecimals(wall, 2) << ',' << FixedDecimals(now.realSeconds, 2) << ','
          << flow.StageNo() << ',' << user.OpenStage() << ',' << user.ClearStageNo() << ',' << flow.WaveNo()
          << ',' << Number(user.CurrentGold()) << ',' << Number(user.CurrentDiamond()) << ','
          << Number(now.goldEarned) << ',' << Number(now.goldSpent) << ',' << Number(now.diamondsSpent) << ','
          << army << ',' << top << ',' << relicLevels << ',' << now.bossEscapes << ','
          << Number(now.idleSeconds) << ',' << Number(now.gapSeconds);
    // The same array as in Header, which keeps each level under its name.
    for (const UpgradeDef type : kAllLadders)
        m_out << ',' << LadderLevel(type);
    // A row is written whole: a killed process leaves no half line.
    m_out << '\n' << std::flush;
}

}  // namespace kunai
