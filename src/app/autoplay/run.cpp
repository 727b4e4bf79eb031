/*
 * Drives one game after another on the same save, turning finger, key and clock actions into game
 * calls and the frames that carry them out. Open builds each game and attaches the one recorder to
 * it, so a single tape runs on across restarts. Gestures go through Frame, which ticks the game
 * and then has CheckStopped test the invariants. After a broken invariant or a failed start, Frame
 * returns false without ticking.
 */
#include "app/autoplay/run.h"

#include "app/headless/list_drag.h"
#include "platform/engine/hud/button.h"
#include "platform/engine/hud/hud.h"
#include "platform/engine/hud/tap_point.h"

namespace kunai {

Run::Run(RunSettings settings)
    : m_settings(std::move(settings)),
      m_clock(std::make_shared<RunClock>(m_settings.start.clockStart)),
      m_recorder(m_tape, m_clock),
      m_checker(m_settings.readbackFrames) {
    m_tape.header = m_settings.start;
    Open(m_settings.start.seed);
}

Run::~Run() {
    if (m_game)
        m_game->SetInputObserver(nullptr);
}

// Each game gets a new device on the same m_clock, so wall time carries on from one game to the
// next. m_startError is overwritten here but m_broken is not, so a restart does not lift the stop
// after a broken invariant.
void Run::Open(std::uint64_t seed) {
    GameOptions options;
    options.seed = seed;
    options.assetDir = m_settings.assetDir;
    options.dataDir = m_settings.dataDir;
    options.device = MakeRunDevice(m_clock, m_settings.start.language, m_settings.start.network);
    options.ads = m_settings.start.ads;
    options.dev = m_settings.start.dev;
    // The old game lets go of the save folder before the new one opens it.
    if (m_game)
        m_game->SetInputObserver(nullptr);
    m_game.reset();
    m_game = std::make_unique<Game>(std::move(options));
    ++m_games;
    m_startError = m_game->startError();
    m_recorder.Follow(*m_game);
}

bool Run::stopped() const {
    return m_broken || !m_startError.empty();
}

bool Run::Frame() {
    if (stopped())
        return false;
    m_game->Tick(kStep);
    if (afterFrame)
        afterFrame(*m_game, frame());
    return CheckStopped();
}

bool Run::CheckStopped() {
    // The first broken invariant is kept and noted on the tape once; later calls return before
    // checking again.
    if (m_broken)
        return false;
    if (std::optional<BrokenInvariant> broken = m_checker.Check(*m_game)) {
        m_recorder.Note(TapeVerb::Broken, broken->name + ": " + broken->message);
        m_broken = std::move(broken);
    }
    return !stopped();
}

bool Run::Frames(long count) {
    for (long i = 0; i < count; ++i)
        if (!Frame())
            return false;
    return !stopped();
}

void Run::Down(Vector2 at) {
    m_game->PointerDown(at.x, at.y);
}

void Run::Move(Vector2 at) {
    m_game->PointerMove(at.x, at.y);
}

void Run::Up(Vector2 at) {
    m_game->PointerUp(at.x, at.y);
}

bool Run::Tap(const std::string& path) {
    if (!m_game->started())
        return false;
    Hud& hud = m_game->world().hud();
    Button* button = hud.Find<Button>(path);
    if (!button || !button->activeInHierarchy() || !button->interactable)
        return false;
    const std::optional<Vector2> at = TapPoint(hud, *button);
    if (!at)
        return false;
    m_recorder.Tapping(path);
    TapAt(*at);
    return true;
}

void Run::TapAt(Vector2 at, int hold) {
    Down(at);
    Frames(hold);
    Up(at);
    Frame();
}

// Plays frames + 2 frames in all. With frames = 4 the moves land at 0.25, 0.5, 0.75 and 1 of the
// way, so the finger is already at `to` when it lifts.
void Run::Drag(Vector2 from, Vector2 to, int frames) {
    Down(from);
    Frame();
    for (int i = 1; i <= frames; ++i) {
        Move(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        Frame();
    }
    Up(to);
    Frame();
}

bool Run::ScrollTo(const std::string& path, int index) {
    if (!m_game->started())
        return false;
    const ListDrag drag = PlanListDrag(m_game->world().hud(), path, index);
    if (!drag.error.empty())
        return false;
    for (const float offset : drag.offsets) {
        m_game->ScrollList(drag.at.x, drag.at.y, offset);
        Frame();
    }
    return true;
}

void Run::Back() {
    m_game->Back();
    Frame();
}

bool Run::CloseVideo() {
    const bool closed = m_game->CloseVideo();
    Frame();
    return closed;
}

void Run::Background(double seconds) {
    m_game->SetPaused(true);
    // Shifted while paused, with no frame played, so the game meets the whole absence at once on
    // resuming.
    m_game->ShiftClock(seconds);
    m_game->SetPaused(false);
    CheckStopped();
}

void Run::ShiftClock(double seconds) {
    if (m_game->started()) {
        m_game->ShiftClock(seconds);
        return;
    }
    // With no started game to pass the shift on, the clock is moved and the tape told directly.
    // ClosedFor comes here between Quit and Start.
    m_clock->Advance(seconds);
    m_recorder.ClockShifted(seconds);
}

void Run::Quit() {
    m_game->Quit();
}

void Run::Start(std::uint64_t seed) {
    // Noted before Open, so the start is on the tape ahead of the new game's inputs.
    m_recorder.Started(seed);
    Open(seed);
    m_checker.Restarted();
}

void Run::Restart(std::uint64_t seed) {
    Quit();
    Start(seed);
}

void Run::ClosedFor(double seconds, std::uint64_t seed) {
    Quit();
    ShiftClock(seconds);
    Start(seed);
}

}  // namespace kunai
