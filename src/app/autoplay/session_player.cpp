#include "app/autoplay/session_player.h"

namespace kunai {
namespace {

constexpr float kSittingMin = 600;
constexpr float kSittingMax = 1200;
constexpr float kAwayMin = 3600;
constexpr float kAwayMax = 8 * 3600;
// Every third time away the player closes the app rather than leaving it in the background.
constexpr int kClosedEvery = 3;

}  // namespace

SessionPlayer::SessionPlayer(Habits habits, std::uint64_t seed)
    : m_player(habits, seed), m_random(seed ^ 0x5e55105e55105ull) {
    m_sittingEnds = m_random.Range(kSittingMin, kSittingMax);
}

void SessionPlayer::Step(Run& run) {
    if (run.playedSeconds() < m_sittingEnds) {
        m_player.Step(run);
        return;
    }
    const double away = m_random.Range(kAwayMin, kAwayMax);
    if (++m_timesAway % kClosedEvery == 0)
        run.ClosedFor(away, static_cast<std::uint64_t>(m_random.Range(1, 1 << 30)));
    else
        run.Background(away);
    m_sittingEnds = run.playedSeconds() + m_random.Range(kSittingMin, kSittingMax);
    run.Frame();
}

}  // namespace kunai
