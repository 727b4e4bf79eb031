/*
 * Holds the table of players that can be chosen by name and the lookup in it. Each entry pairs its
 * texts with a function that makes a new player from a seed, so a profile can be used for many
 * runs. Three entries are the same human player with other habits.
 */
#include "app/autoplay/human_player.h"
#include "app/autoplay/monkey.h"
#include "app/autoplay/player.h"
#include "app/autoplay/session_player.h"

namespace kunai {
namespace {

// The defaults of Habits; the session profile plays with them too.
constexpr Habits kActive{};
constexpr Habits kCasual{.thinkMin = 1.0f,
                         .thinkMax = 4.0f,
                         .hireTaps = 1,
                         .mergeChance = 0.5f,
                         .videos = false,
                         .plays = true,
                         .visitEvery = 120};
constexpr Habits kIdle{.thinkMin = 1.0f, .thinkMax = 5.0f, .hireTaps = 0, .videos = false, .plays = false};

}  // namespace

const std::vector<Profile>& Profiles() {
    // Built on the first call and kept until the program ends, so pointers into it stay good. The
    // makers capture nothing, which lets them be plain function pointers.
    static const std::vector<Profile> profiles{
        {"active",
         "keeps the hire gauge busy, merges, opens boxes, watches videos, buys upgrades and relic levels, "
         "raises the hire level and the limit, uses skills, collects map rewards, moves on",
         [](std::uint64_t seed) -> std::unique_ptr<Player> {
             return std::make_unique<HumanPlayer>(kActive, seed);
         }},
        {"casual", "as active, with fewer and slower taps and no videos",
         [](std::uint64_t seed) -> std::unique_ptr<Player> {
             return std::make_unique<HumanPlayer>(kCasual, seed);
         }},
        {"idle", "no taps; only answers the popups",
         [](std::uint64_t seed) -> std::unique_ptr<Player> {
             return std::make_unique<HumanPlayer>(kIdle, seed);
         }},
        {"session", "as active for 10 to 20 game minutes, then away for 1 to 8 hours, and back",
         [](std::uint64_t seed) -> std::unique_ptr<Player> {
             return std::make_unique<SessionPlayer>(kActive, seed);
         }},
        {"monkey", "random legal inputs at random moments, with clock jumps and restarts",
         [](std::uint64_t seed) -> std::unique_ptr<Player> { return std::make_unique<Monkey>(seed); }},
    };
    return profiles;
}

// The name must match exactly, case included. The pointer belongs to the table and must not be
// deleted.
const Profile* FindProfile(const std::string& name) {
    for (const Profile& profile : Profiles())
        if (name == profile.name)
            return &profile;
    return nullptr;
}

}  // namespace kunai
