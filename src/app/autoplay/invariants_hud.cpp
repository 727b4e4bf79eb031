#include <array>
#include <cmath>
#include <sstream>

#include "app/autoplay/invariant_set.h"
#include "game/core/data_manager.h"
#include "game/core/function.h"
#include "game/core/game_manager.h"
#include "game/core/number_format.h"
#include "game/save/user_data_manager.h"
#include "game/units/unit_manager.h"
#include "platform/engine/hud/graphic_widgets.h"
#include "platform/engine/hud/hud.h"

namespace kunai {
namespace {

std::string WholeShort(float amount) {
    return Function::ConvertQuantity(std::round(static_cast<double>(amount)));
}

std::string WholeFull(float amount) {
    return ThousandsText(std::round(static_cast<double>(amount)));
}

std::string WaveTitle() {
    const GameManager& flow = *GameManager::instance();
    if (flow.BossStage())
        return "Boss";
    return flow.WaveNo() == 0 ? "Wave" : std::to_string(flow.WaveNo());
}

std::string NinjaCount() {
    std::ostringstream text;
    text << ' ' << UnitManager::instance()->CurrentAllyCount() << '/'
         << DataManager::instance()->GenericData().PlayUnitMaxCount;
    return text.str();
}

std::string HireCost() {
    const NinjaData* row =
        DataManager::instance()->GetNinjaData(UserDataManager::instance()->NinjaHireLevel());
    const float cost = row ? row->HireCost - std::trunc(GameManager::instance()->HireCostDec()) : 0;
    return Function::ConvertQuantity(cost);
}

std::string Whole(const std::string& text) {
    return text;
}

// The enemy counter reads "left/of the wave"; the part that must follow the game is the left.
std::string BeforeSlash(const std::string& text) {
    return text.substr(0, text.find('/'));
}

struct Counter {
    const char* path;
    // The text the counter must show for the state of now.
    std::string (*expected)();
    // What of the shown text is compared.
    std::string (*shown)(const std::string&);
    // Moved by the icons that fly to it: it may lag while any is in the air.
    bool wallet;
};

const std::array<Counter, 9> kCounters{{
    {"getGoldAni/goldText", [] { return WholeShort(UserDataManager::instance()->CurrentGold()); }, Whole,
     true},
    {"getGoldAni/goldBaseText", [] { return WholeFull(UserDataManager::instance()->CurrentGold()); }, Whole,
     true},
    {"getDiaAni/diamondText", [] { return WholeShort(UserDataManager::instance()->CurrentDiamond()); }, Whole,
     true},
    {"getDiaAni/diamondBaseText", [] { return WholeFull(UserDataManager::instance()->CurrentDiamond()); },
     Whole, true},
    {"stage/stageNoText", [] { return std::to_string(GameManager::instance()->StageNo()); }, Whole, false},
    {"stage/waveNoText", WaveTitle, Whole, false},
    {"stage/waveEnemyCountText", [] { return std::to_string(UnitManager::instance()->CurrentEnemyCount()); },
     BeforeSlash, false},
    {"ninjaCount/ninjaCountText", NinjaCount, Whole, false},
    {"hireButton/hireCostText", HireCost, Whole, false},
}};

// Every counter of the HUD shows the value it stands for once the change has played out: a counter
// may trail its value while the icons that carry a payment to it are in the air, and for a moment
// after a change, but not for longer.
class HudCounters : public Invariant {
  public:
    static constexpr double kSettleSeconds = 1.0;

    const char* name() const override { return "hud-counters"; }
    std::string Check(Game& game) override {
        Hud& hud = game.world().hud();
        if (&hud != m_hud)
            Bind(hud);
        const double now = game.world().clock().gameTime;
        const bool flying = IconsInFlight();
        for (std::size_t i = 0; i < kCounters.size(); ++i) {
            const Counter& counter = kCounters[i];
            Seen& seen = m_seen[i];
            if (!m_texts[i])
                continue;
            std::string expected = counter.expected();
            std::string shown = counter.shown(m_texts[i]->text);
            if (expected != seen.expected || shown != seen.shown || (counter.wallet && flying) ||
                !seen.since) {
                seen = {std::move(expected), std::move(shown), now};
                continue;
            }
            if (seen.expected != seen.shown && now - *seen.since > kSettleSeconds)
                return std::string(counter.path) + " shows \"" + seen.shown + "\" where the game holds \"" +
                       seen.expected + "\"";
        }
        return {};
    }
    void Restarted() override { m_hud = nullptr; }

  private:
    struct Seen {
        std::string expected;
        std::string shown;
        std::optional<double> since;  // game time both last changed
    };

    void Bind(Hud& hud) {
        m_hud = &hud;
        for (std::size_t i = 0; i < kCounters.size(); ++i) {
            m_texts[i] = hud.Find<Text>(kCounters[i].path);
            m_seen[i] = {};
        }
        m_flying = hud.Find("dropItemTransform");
    }
    bool IconsInFlight() const {
        if (!m_flying)
            return false;
        for (std::size_t i = 0; i < m_flying->childCount(); ++i)
            if (m_flying->child(i).activeSelf())
                return true;
        return false;
    }

    Hud* m_hud = nullptr;
    std::array<Text*, kCounters.size()> m_texts{};
    std::array<Seen, kCounters.size()> m_seen{};
    Widget* m_flying = nullptr;
};

}  // namespace

std::unique_ptr<Invariant> MakeHudCountersInvariant() {
    return std::make_unique<HudCounters>();
}

}  // namespace kunai
