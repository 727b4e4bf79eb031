/*
 * Plays the game in a browser tab: each frame feeds input and elapsed time to the session, paints
 * its content into an in-memory target and copies that to the canvas. While the tab is hidden
 * frames only drain events and move the clock on, and once the game is closed they only show the
 * last picture again. Frame, Present and RunScript share the clock mark and the target, so the
 * order in which they touch them matters.
 */
#include "app/web/page.h"

#include <emscripten.h>

#include <algorithm>
#include <iostream>
#include <sstream>

#include "app/headless/console.h"
#include "app/web/canvas_view.h"
#include "platform/store/save_folder.h"

namespace kunai {
namespace {

// As in the window: a stall (a busy tab, a slow phone) is played as at most this long a frame.
constexpr float kMaxFrameSeconds = 0.25f;
constexpr double kStatSeconds = 5;

// The ticks are unsigned, so `from` must not be later than `to`: the difference would wrap to a
// huge number.
double Seconds(Uint64 from, Uint64 to) {
    return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

Page::Page(const Options& options, SDL_Window* window)
    : m_window(window), m_session(options), m_input(m_session), m_assetDir(options.assetDir) {
    // An error is only printed and the page is still built, so the methods below check the
    // session's game for null before using it.
    if (!m_session.error().empty())
        std::cerr << "kunai: " << m_session.error() << std::endl;
    m_last = SDL_GetPerformanceCounter();
    m_statStart = m_last;
}

Page::~Page() {
    // Does nothing when a script has closed the game already, so the game is not quit twice.
    Close();
}

void Page::RunScript(const std::string& script) {
    Game* game = m_session.game();
    if (!game || !m_session.running())
        return;
    Console console(*game, std::cout);
    std::istringstream lines(script);
    std::string line;
    for (int number = 1; !game->DataBroken() && std::getline(lines, line); ++number) {
        // The game's last picture before it closes stays on the page.
        std::string command;
        // Takes the first word only, so blanks before "quit" do not hide it. The picture has to be
        // drawn before the command runs, because Frame draws nothing new after Close.
        std::istringstream(line) >> command;
        if (command == "quit")
            Present();
        const Console::Result result = console.Execute(line);
        if (result.status == Console::Status::Quit) {
            Close();
            return;
        }
        if (result.status == Console::Status::Error) {
            std::cerr << "line " << number << ": " << result.error << std::endl;
            break;
        }
    }
    m_session.Refresh();
    std::cout << "kunai: script done, playing on in real time" << std::endl;
    // The time the script took is not play time; without this the first frame would play up to
    // 0.25 s of it.
    m_last = SDL_GetPerformanceCounter();
}

void Page::Close() {
    if (m_closed)
        return;
    m_closed = true;
    if (Game* game = m_session.game(); game && game->started())
        game->Quit();
    // Comes after Quit, so that the copy includes whatever quitting writes to the save folder.
    PersistSaveFolder();
    std::cout << "kunai: closed" << std::endl;
}

void Page::SetHidden(bool hidden) {
    // A repeated call with the same state neither pauses the game again nor makes the next frame
    // skip its time.
    if (!m_closed && hidden != m_hidden) {
        m_hidden = hidden;
        m_resumed = !hidden;
        if (Game* game = m_session.game(); game && game->started())
            game->SetPaused(hidden);
    }
    // Going away may be the last chance to reach the storage: copy the save again, whatever the
    // flushes before did.
    if (hidden)
        PersistSaveFolder();
}

void Page::Leave() {
    // If the tab was hidden before it is left, the game stays paused as it is and only the save is
    // copied again.
    SetHidden(true);
}

void Page::Frame() {
    // A closed game's last picture stays on the page, shown again in case the canvas was cleared.
    if (m_closed) {
        // There is no target if the game closed before a picture was drawn.
        if (m_target)
            m_view.Show(*m_target->surface());
        return;
    }
    const Uint64 start = SDL_GetPerformanceCounter();
    int width = 0, height = 0;
    SDL_GetWindowSize(m_window, &width, &height);
    // Events are read even while hidden, so they do not pile up, and are scaled by the window's
    // size, not by the device pixels Present uses.
    for (SDL_Event event; SDL_PollEvent(&event);)
        m_input.Handle(event, width, height);
    const float delta = std::min(static_cast<float>(Seconds(m_last, start)), kMaxFrameSeconds);
    // Moves on in hidden frames too, so the hidden time never gathers into one delta.
    m_last = start;
    if (m_hidden)
        return;
    if (m_resumed)
        m_resumed = false;  // the time away is the game's to correct on return, not a frame to play
    else
        m_session.Tick(delta, delta);
    Present();
    ReportStats(Seconds(start, SDL_GetPerformanceCounter()) * 1000);
}

void Page::Present() {
    const SDL_Point size = CanvasView::PixelSize();
    if (size.x <= 0 || size.y <= 0)
        return;
    if (!m_target || m_target->width() != size.x || m_target->height() != size.y) {
        // The frame renderer was built on the old target's renderer, so it goes before that target
        // is replaced.
        m_frames.reset();
        m_target = std::make_unique<Offscreen>(size.x, size.y);
        if (!m_target->ok())
            return;
        m_frames = std::make_unique<FrameRenderer>(m_target->renderer(), m_assetDir);
        m_frames->SetDirectTarget(m_target->surface());
    }
    m_frames->Render(m_session.Content(), size.x, size.y);
    // Flushes the drawing still queued in the renderer, so that the surface is complete when the
    // view reads it.
    SDL_RenderPresent(m_target->renderer());
    const Uint64 shown = SDL_GetPerformanceCounter();
    m_view.Show(*m_target->surface());
    m_statShowMs += Seconds(shown, SDL_GetPerformanceCounter()) * 1000;
    if (!m_firstFrameShown) {
        m_firstFrameShown = true;
        EM_ASM({
            console.log("kunai: first frame " + Math.round(performance.now()) + " ms after the page began");
        });
    }
}

// Averages over at least kStatSeconds, dividing by the time really elapsed: 300 frames in 5 s with
// 1200 ms of work give 60 fps and 4 ms per frame.
void Page::ReportStats(double frameMilliseconds) {
    if (!m_stats)
        return;
    ++m_statFrames;
    m_statWorkMs += frameMilliseconds;
    const Uint64 now = SDL_GetPerformanceCounter();
    const double elapsed = Seconds(m_statStart, now);
    if (elapsed < kStatSeconds)
        return;
    const SDL_Point size = CanvasView::PixelSize();
    std::cout << "kunai: " << size.x << "x" << size.y << " " << m_statFrames / elapsed << " fps, "
              << m_statWorkMs / m_statFrames << " ms of work per frame (" << m_statShowMs / m_statFrames
              << " ms of it putting the picture on the canvas)" << std::endl;
    m_statFrames = 0;
    m_statWorkMs = 0;
    m_statShowMs = 0;
    m_statStart = now;
}

}  // namespace kunai
