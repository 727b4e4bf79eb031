/*
 * Reduces a running game to one 64-bit number for comparing runs. StateHash feeds the state line
 * into a Digest, then the clocks, random state, scheduler count and units, always in the same
 * order, since the digest depends on the order of its bytes.
 */
#include "app/autoplay/state_hash.h"

#include <bit>
#include <cstdio>

#include "app/headless/state_json.h"
#include "game/units/unit_manager.h"

namespace kunai {
namespace {

// FNV-1a over 64 bits: the same digest on every build and machine.
class Digest {
  public:
    void Add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            m_value ^= bytes[i];
            m_value *= 0x100000001b3ull;
        }
    }
    void Add(const std::string& text) { Add(text.data(), text.size()); }
    template <class Number>
    void AddNumber(Number number) {
        Add(&number, sizeof number);
    }
    void AddUnit(const AI& unit) {
        const Vector3 p = unit.CurrentPosition();
        // The bit pattern is hashed rather than a printed value, so a difference in the last bit
        // of a float changes the digest, and 0.0 and -0.0 count as different.
        for (const float value : {p.x, p.y, p.z, unit.HP()})
            AddNumber(std::bit_cast<std::uint32_t>(value));
        AddNumber(static_cast<std::int32_t>(unit.CurrentState()));
    }
    std::uint64_t value() const { return m_value; }

  private:
    std::uint64_t m_value = 0xcbf29ce484222325ull;
};

}  // namespace

std::uint64_t StateHash(Game& game) {
    Digest digest;
    // The texts and the buttons follow from the rest; reading them would cost more than the game's frames.
    digest.Add(StateJson(game.Snapshot({.texts = false, .buttons = false})));
    // Without a started game there is no world to read, so the digest covers the state line alone.
    if (!game.started())
        return digest.value();
    World& world = game.world();
    digest.AddNumber(world.clock().gameTime);
    digest.AddNumber(world.clock().realTime);
    digest.AddNumber(world.clock().frameCount);
    for (const std::uint64_t word : world.random().state())
        digest.AddNumber(word);
    // Widened to a fixed 64 bits, so the number of bytes hashed does not depend on the type of the
    // count.
    digest.AddNumber(static_cast<std::uint64_t>(world.scheduler().runningCount()));
    if (UnitManager::IsInstance()) {
        const UnitManager& units = *UnitManager::instance();
        units.Ninjas().ForEach([&](const NinjaObject& ninja) { digest.AddUnit(ninja); });
        units.Enemies().ForEach([&](const EnemyObject& enemy) { digest.AddUnit(enemy); });
    }
    return digest.value();
}

std::string HashText(std::uint64_t hash) {
    // Sixteen digits and the closing null. Leading zeros are kept, so 255 gives 00000000000000ff.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace kunai
