#include <array>
#include <cmath>
#include <sstream>

#include "app/autoplay/invariant_set.h"
#include "game/core/data_manager.h"
#include "game/core/function.h"
#include "game/core/game_manager.h"
#include "game/core/number_format.h"
#include "game/hud/wave_titles.h"
#include "game/save/user_data_manager.h"
#include "game/units/unit_manager.h"
#include "platform/engine/hud/graphic_widgets.h"
#include "platform/engine/hud/hud.h"

namespace kunai {
namespace {

double Gold() {
    return UserDataManager::instance()->CurrentGold();
}

double Diamonds() {
    return UserDataManager::instance()->CurrentDiamond();
}

std::string WholeShort(double amount) {
    return Function::ConvertQuantity(std::round(amount));
}

std::string WholeFull(double amount) {
    return ThousandsText(std::round(amount));
}

std::string Number(double value) {
    return std::to_string(static_cast<long long>(value));
}

// The wave number, or -1 for the boss wave.
double Wave() {
    const GameManager& flow = *GameManager::instance();
    return flow.BossStage() ? -1 : flow.WaveNo();
}

std::string WaveText(double wave) {
    return WaveTitle(static_cast<int>(wave), wave < 0);
}

std::string StageText(double stage) {
    return StageTitle(static_cast<int>(stage));
}

// The ninja count and the limit in one number.
constexpr double kLimitBase = 1000;

double NinjaCount() {
    return UnitManager::instance()->CurrentAllyCount() * kLimitBase +
           DataManager::instance()->GenericData().PlayUnitMaxCount;
}

std::string NinjaCountText(double both) {
    std::ostringstream text;
    text << ' ' << static_cast<int>(both / kLimitBase) << '/'
         << static_cast<int>(std::fmod(both, kLimitBase));
    return text.str();
}

double HireCost() {
    const NinjaData* row =
        DataManager::instance()->GetNinjaData(UserDataManager::instance()->NinjaHireLevel());
    return row ? row->HireCost - std::trunc(GameManager::instance()->HireCostDec()) : 0;
}

std::string Quantity(double amount) {
    return Function::ConvertQuantity(static_cast<float>(amount));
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
    // The value the counter stands for, and the text it must show for it.
    double (*value)();
    std::string (*text)(double);
    // What of the shown text is compared.
    std::string (*shown)(const std::string&);
    // Moved by the icons that fly to it: it may lag while any is in the air.
    bool wallet;
};

const std::array<Counter, 9> kCounters{{
    {"getGoldAni/goldText", Gold, WholeShort, Whole, true},
    {"getGoldAni/goldBaseText", Gold, WholeFull, Whole, true},
    {"getDiaAni/diamondText", Diamonds, WholeShort, Whole, true},
    {"getDiaAni/diamondBaseText", Diamonds, WholeFull, Whole, true},
    {"stage/stageNoText", [] { return static_cast<double>(GameManager::instance()->StageNo()); }, StageText,
     Whole, false},
    {"stage/waveNoText", Wave, WaveText, Whole, false},
    {"stage/waveEnemyCountText",
     [] { return static_cast<double>(UnitManager::instance()->CurrentEnemyCount()); }, Number, BeforeSlash,
     false},
    {"ninjaCount/ninjaCountText", NinjaCount, NinjaCountText, Whole, false},
    {"hireButton/hireCostText", HireCost, Quantity, Whole, false},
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
            // The text is made again only when the value moves.
            const double value = counter.value();
            const bool moved = !seen.since || value != seen.value;
            std::string shown = counter.shown(m_texts[i]->text);
            if (moved || shown != seen.shown || (counter.wallet && flying)) {
                std::string expected = moved ? counter.text(value) : std::move(seen.expected);
                seen = {value, std::move(expected), std::move(shown), now};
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
        double value = 0;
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
