/*
 * Boots the game without a window and holds it in a steady state for measuring: a Field stays in
 * combat, while IdleGame is played on until it rests. Field's constructor fills a list of weak
 * enemy references, and Run ticks the game and, on a frame count kept between calls, lets Spray
 * drop coins and TopUp refill that list.
 */
#include "field.h"

#include <limits>

#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/hud/ui_manager.h"
#include "game/units/unit_manager.h"
#include "platform/engine/log.h"
#include "platform/services/device.h"

namespace kunai::bench {
namespace {

constexpr int kNinjaLevels = 6;
constexpr int kSprayEvery = 30;
constexpr int kCoinsPerSpray = 5;

std::unique_ptr<Game> BootedGame() {
    Log::SetThreshold(LogLevel::Error);
    GameOptions options;
    options.assetDir = KUNAI_ASSET_DIR;
    // A constant start time, 1000 seconds after the Unix epoch, keeps the boot independent of the
    // machine's date.
    options.device = std::make_unique<ManualDevice>(kUnixEpochTicks + 1000 * kTicksPerSecond);
    auto game = std::make_unique<Game>(std::move(options));
    // IsInstance is asked first, so the manager is not touched before the ticks have brought it
    // up.
    while (!GameManager::IsInstance() || GameManager::instance()->loadPhase() != LoadPhase::Running)
        game->Tick(kStep);
    return game;
}

}  // namespace

Field::Field(int ninjas, int enemies) : m_game(BootedGame()) {
    // The boss alert goes, so the stage's waves start as a player's tap would start them.
    while (m_game->Back()) {
    }
    UnitManager& units = *UnitManager::instance();
    // Levels cycle from 1 to 6, so the seventh ninja (i = 6) is level 1 again.
    for (int i = 0; i < ninjas; ++i)
        units.CreateNinja(*DataManager::instance()->GetNinjaData(1 + i % kNinjaLevels));
    // Changed on a member copy, which TopUp reuses for every replacement.
    m_enemyRow = *DataManager::instance()->GetEnemyData(1, false);
    m_enemyRow.HP = std::numeric_limits<float>::max();
    m_enemyRow.Damage = 0;
    // The new slots are empty references, which TopUp treats like enemies that have gone.
    m_enemies.resize(static_cast<std::size_t>(enemies));
    TopUp();
    Run(5 * 60);
}

Field::~Field() = default;

void Field::Run(int frames) {
    for (int i = 0; i < frames; ++i) {
        m_game->Tick(kStep);
        ++m_frame;
        if (m_frame % kSprayEvery == 0)
            Spray();
        if (m_frame % 60 == 0)
            TopUp();
    }
}

void Field::TopUp() {
    for (WeakRef<EnemyObject>& enemy : m_enemies) {
        // An enemy in its boss run still exists, but its slot is given to a new one.
        if (enemy && enemy->CurrentState() != CharacterState::BossRun)
            continue;
        EnemyObject* created = UnitManager::instance()->CreateEnemy(m_enemyRow);
        created->LoadEnemy();
        enemy = created;
    }
}

void Field::Spray() {
    if (m_enemies.empty())
        return;
    // The source moves on by one slot per spray: with 10 enemies, frame 330 gives 11 % 10, slot 1.
    // The empty check above also keeps this from dividing by zero.
    const WeakRef<EnemyObject>& source =
        m_enemies[static_cast<std::size_t>(m_frame / kSprayEvery) % m_enemies.size()];
    if (!source)
        return;
    const Vector3 start = source->CurrentPosition();
    // The coins land at x offsets -0.6, -0.3, 0, 0.3 and 0.6; only the last passes 1, the others
    // 0.
    for (int i = 0; i < kCoinsPerSpray; ++i)
        UIManager::instance()->DropItem(ItemType::Gold, start,
                                        start + Vector3{0.3f * static_cast<float>(i) - 0.6f, 0.5f, 0},
                                        i == kCoinsPerSpray - 1 ? 1.0f : 0.0f, i, false);
}

std::unique_ptr<Game> IdleGame() {
    std::unique_ptr<Game> game = BootedGame();
    for (int frame = 0; frame < 15 * 60 * 60; ++frame)
        game->Tick(kStep);
    return game;
}

}  // namespace kunai::bench
