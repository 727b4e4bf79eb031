#include "app/autoplay/monkey.h"

#include <array>

#include "app/autoplay/view.h"
#include "platform/engine/hud/hud.h"

namespace kunai {
namespace {

// The lists a finger can scroll, when they show.
constexpr std::array<const char*, 4> kLists{"Popup_Upgrade/itemList", "Popup_Relic/tr_Have",
                                            "Popup_Shop/itemList", "Popup_World/stage"};
// Game seconds between two restarts at least, so that a run also plays.
constexpr double kRestartGap = 90;
// Frames a held ninja takes before the trash can opens under it.
constexpr int kTrashOpenFrames = 25;

}  // namespace

Vector2 Monkey::AnyPoint() {
    return {m_random.Range(0.0f, Hud::kReferenceSize.x), m_random.Range(0.0f, Hud::kReferenceSize.y)};
}

Vector2 Monkey::NinjaOrAnyPoint(const GameSnapshot& state) {
    if (state.ninjas.empty() || m_random.Value() < 0.2f)
        return AnyPoint();
    return state.ninjas[static_cast<std::size_t>(m_random.Range(0, static_cast<int>(state.ninjas.size())))]
        .drawn;
}

void Monkey::Step(Run& run) {
    if (!run.game().started()) {
        run.Frame();
        return;
    }
    Act(run, m_random.Range(0, 100));
    run.Frames(m_random.Range(0, 30));
    // At least one frame a step, so that the run moves on.
    run.Frame();
}

void Monkey::Act(Run& run, int roll) {
    const View view(run.game());
    const GameSnapshot& state = view.state();
    // A video fills the screen: the finger reaches only its close button, or the back key.
    if (view.VideoShowing()) {
        if (roll < 10)
            run.CloseVideo();
        else if (roll < 15)
            run.Back();
        else
            run.Frames(m_random.Range(1, 120));
        return;
    }
    if (roll < 30) {
        const std::vector<std::string>& buttons = view.buttons();
        if (buttons.empty())
            return;
        const std::string& button =
            buttons[static_cast<std::size_t>(m_random.Range(0, static_cast<int>(buttons.size())))];
        run.Tap(button);
        // Now and then a second tap on the same place before the game has answered the first.
        if (m_random.Value() < 0.15f)
            run.Tap(button);
    } else if (roll < 34) {
        // A finger that rests on a button and slides off it before it lets go.
        const std::vector<std::string>& buttons = view.buttons();
        const std::optional<Vector2> at =
            buttons.empty()
                ? std::nullopt
                : view.Centre(
                      buttons[static_cast<std::size_t>(m_random.Range(0, static_cast<int>(buttons.size())))]);
        if (at)
            run.Drag(*at, AnyPoint(), m_random.Range(1, 90));
    } else if (roll < 38) {
        run.TapAt(AnyPoint(), m_random.Range(1, 4));
    } else if (roll < 46) {
        run.Drag(AnyPoint(), AnyPoint(), m_random.Range(1, 20));
    } else if (roll < 58) {
        run.Drag(NinjaOrAnyPoint(state), NinjaOrAnyPoint(state), m_random.Range(1, 12));
    } else if (roll < 61) {
        // A ninja held until the trash can opens, and dropped on it.
        const Vector2 from = NinjaOrAnyPoint(state);
        run.Down(from);
        run.Frames(kTrashOpenFrames);
        const Vector2 to = View(run.game()).Centre("trash").value_or(AnyPoint());
        run.Move(to);
        run.Frame();
        run.Up(to);
    } else if (roll < 66) {
        run.Back();
    } else if (roll < 68) {
        // Mostly a short look away; now and then the whole night.
        run.Background(m_random.Value() < 0.7f ? m_random.Range(0.0f, 300.0f)
                                               : m_random.Range(300.0f, 10 * 3600.0f));
    } else if (roll < 70) {
        run.ShiftClock(m_random.Value() < 0.7f ? m_random.Range(0.0f, 2 * 86400.0f)
                                               : -m_random.Range(0.0f, 86400.0f));
    } else if (roll < 72) {
        if (!run.CloseVideo() && !state.boxes.empty())
            run.TapAt(state.boxes.front().drawn);
    } else if (roll < 76) {
        const char* list =
            kLists[static_cast<std::size_t>(m_random.Range(0, static_cast<int>(kLists.size())))];
        if (const int items = view.ItemCount(list); items > 0)
            run.ScrollTo(list, m_random.Range(0, items));
    } else if (roll < 77 && run.playedSeconds() - m_lastRestart > kRestartGap) {
        m_lastRestart = run.playedSeconds();
        const auto seed = static_cast<std::uint64_t>(m_random.Range(1, 1 << 30));
        if (m_random.Value() < 0.5f)
            run.Restart(seed);
        else
            run.ClosedFor(m_random.Range(0.0f, 6 * 3600.0f), seed);
    } else {
        run.Frames(m_random.Range(1, 240));
    }
}

}  // namespace kunai
