#include <algorithm>

#include "app/autoplay/invariant_set.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/units/unit_manager.h"

namespace kunai {
namespace {

// The wave's count is what decides when the wave is over: it must be exactly the enemies still in the
// wave, hidden, appearing or fighting, and never those that died or fled.
class EnemyCount : public Invariant {
  public:
    const char* name() const override { return "enemy-count"; }
    std::string Check(Game&) override {
        const UnitManager& units = *UnitManager::instance();
        int inWave = 0;
        units.Enemies().ForEach([&](const EnemyObject& enemy) {
            inWave += enemy.HP() > 0 && enemy.CurrentState() != CharacterState::BossRun ? 1 : 0;
        });
        const int count = units.CurrentEnemyCount();
        if (count < 0)
            return "the wave counts " + std::to_string(count) + " enemies";
        if (count != inWave)
            return "the wave counts " + std::to_string(count) + " enemies, but " + std::to_string(inWave) +
                   " are still in it";
        return {};
    }
};

// Hiring stops at the limit; only the restore of the saved army may bring back more than the limit,
// and such an army only shrinks from there.
class FieldLimit : public Invariant {
  public:
    const char* name() const override { return "field-limit"; }
    std::string Check(Game&) override {
        const UnitManager& units = *UnitManager::instance();
        const int onField = static_cast<int>(units.Ninjas().Count());
        if (units.CurrentAllyCount() != onField)
            return "the field counts " + std::to_string(units.CurrentAllyCount()) + " ninjas but holds " +
                   std::to_string(onField);
        const int limit = DataManager::instance()->GenericData().PlayUnitMaxCount;
        // What stands when the checking begins is taken as it is.
        if (!m_seen || GameManager::instance()->IsRestoringArmy()) {
            m_seen = true;
            m_allowed = std::max(m_allowed, onField);
            return {};
        }
        if (onField > std::max(limit, m_allowed))
            return std::to_string(onField) + " ninjas on a field for " + std::to_string(limit);
        m_allowed = std::min(m_allowed, onField);
        return {};
    }
    void Restarted() override {
        m_seen = false;
        m_allowed = 0;
    }

  private:
    bool m_seen = false;
    int m_allowed = 0;
};

}  // namespace

std::unique_ptr<Invariant> MakeEnemyCountInvariant() {
    return std::make_unique<EnemyCount>();
}

std::unique_ptr<Invariant> MakeFieldLimitInvariant() {
    return std::make_unique<FieldLimit>();
}

}  // namespace kunai
