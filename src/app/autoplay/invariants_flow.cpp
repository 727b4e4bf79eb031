#include <algorithm>
#include <cmath>

#include "app/autoplay/invariant_set.h"
#include "game/core/game_manager.h"
#include "game/hud/ui_manager.h"
#include "game/screens/popup.h"
#include "game/units/unit_manager.h"

namespace kunai {
namespace {

// The wave, its spawns and the boss countdown belong to the stage they were started on: leaving the
// stage ends them, and none started before a move may run on after it.
class StaleSequences : public Invariant {
  public:
    const char* name() const override { return "stale-sequences"; }
    std::string Check(Game& game) override {
        const GameManager& flow = *GameManager::instance();
        const bool moving = flow.IsStageMoving();
        if ((moving && !m_moving) || flow.StageNo() != m_stage)
            ++m_visit;
        m_moving = moving;
        m_stage = flow.StageNo();
        const ObjectId owner = flow.StageFlowId();
        const std::vector<SequenceHandle> running =
            owner ? game.world().scheduler().OwnedBy(owner) : std::vector<SequenceHandle>{};
        if (moving && !running.empty())
            return std::to_string(running.size()) + " sequences of stage " + std::to_string(m_stage) +
                   " run on while it is left";
        if (moving && flow.TimeLimitLeft())
            return "the boss countdown of stage " + std::to_string(m_stage) + " runs on while it is left";
        std::vector<Seen> seen;
        for (const SequenceHandle handle : running) {
            const auto earlier =
                std::find_if(m_seen.begin(), m_seen.end(), [&](const Seen& s) { return s.handle == handle; });
            if (earlier != m_seen.end() && earlier->visit != m_visit)
                return "a sequence started on stage " + std::to_string(earlier->stage) + " runs on stage " +
                       std::to_string(m_stage);
            seen.push_back(earlier != m_seen.end() ? *earlier : Seen{handle, m_visit, m_stage});
        }
        m_seen = std::move(seen);
        return {};
    }
    // The sequences of a new game are new ones, whatever their handles.
    void Restarted() override {
        m_seen.clear();
        m_stage = -1;
        m_moving = false;
    }

  private:
    struct Seen {
        SequenceHandle handle;
        int visit;  // which stay on a stage it was first seen in
        int stage;
    };
    std::vector<Seen> m_seen;
    int m_visit = 0;
    int m_stage = -1;
    bool m_moving = false;
};

// While there is an army, something always happens: enemies on the field, a new wave or stage, or a
// popup waiting for the player. A minute of game time without any means the flow has stopped.
class FlowStall : public Invariant {
  public:
    static constexpr double kStallSeconds = 60;

    const char* name() const override { return "flow-stall"; }
    std::string Check(Game& game) override {
        const double now = game.world().clock().gameTime;
        const GameManager& flow = *GameManager::instance();
        const UnitManager& units = *UnitManager::instance();
        const bool popup = UIManager::instance()->IsActivePopup();
        const bool moved = flow.StageNo() != m_stage || flow.WaveNo() != m_wave;
        m_stage = flow.StageNo();
        m_wave = flow.WaveNo();
        if (!m_started || moved || popup || units.Enemies().Count() > 0 || units.Ninjas().Count() == 0) {
            m_started = true;
            m_lastSign = now;
            return {};
        }
        if (now - m_lastSign <= kStallSeconds)
            return {};
        return "no enemy, wave change or popup for " + std::to_string(std::lround(now - m_lastSign)) +
               " game seconds on stage " + std::to_string(m_stage) + ", wave " + std::to_string(m_wave);
    }
    void Restarted() override { m_started = false; }

  private:
    bool m_started = false;
    double m_lastSign = 0;
    int m_stage = 0;
    int m_wave = 0;
};

}  // namespace

std::unique_ptr<Invariant> MakeStaleSequencesInvariant() {
    return std::make_unique<StaleSequences>();
}

std::unique_ptr<Invariant> MakeFlowStallInvariant() {
    return std::make_unique<FlowStall>();
}

}  // namespace kunai
