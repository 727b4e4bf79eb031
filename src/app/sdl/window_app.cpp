#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/frame_stats.h"
#include "app/headless/console.h"
#include "app/headless/runner.h"
#include "app/sdl/frame_renderer.h"
#include "app/sdl/front_end.h"
#include "app/sdl/game_input.h"
#include "app/sdl/game_session.h"
#include "app/sdl/offscreen.h"
#include "app/sdl/sdl_context.h"

namespace kunai {
namespace {

// A frame longer than this (a stall, the window being dragged) is played as this long, so that a
// hitch does not turn into one giant step of the battle.
constexpr float kMaxFrameSeconds = 0.25f;
// The frame rate the window plays at; without a vsync to hold it there, the loop sleeps.
constexpr double kFrameSeconds = 1.0 / 60;

class Window {
  public:
    explicit Window(const Options& options) {
        m_window = SDL_CreateWindow("Kunai", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                    options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!m_window)
            return;
        SDL_SetWindowMinimumSize(m_window, 180, 320);
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!m_renderer)
            m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    }
    ~Window() {
        if (m_renderer)
            SDL_DestroyRenderer(m_renderer);
        if (m_window)
            SDL_DestroyWindow(m_window);
    }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool ok() const { return m_renderer != nullptr; }
    SDL_Window* window() const { return m_window; }
    SDL_Renderer* renderer() const { return m_renderer; }

  private:
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
};

class Loop {
  public:
    Loop(const Options& options, Window& window)
        : m_window(window), m_session(options), m_assetDir(options.assetDir), m_input(m_session) {}
    ~Loop() {
        if (m_texture)
            SDL_DestroyTexture(m_texture);
    }
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;

    GameSession& session() { return m_session; }

    // Plays until the player closes the window, or for `seconds` of real time when given.
    void Run(std::optional<double> seconds) {
        const Uint64 start = SDL_GetPerformanceCounter();
        const double startCpu = ProcessCpuSeconds();
        Uint64 last = start;
        while (!m_quit) {
            const Uint64 frameStart = SDL_GetPerformanceCounter();
            const double frameCpu = ProcessCpuSeconds();
            for (SDL_Event event; SDL_PollEvent(&event);)
                Handle(event);
            if (m_quit)
                break;
            const Uint64 now = SDL_GetPerformanceCounter();
            const float delta =
                std::min(static_cast<float>(now - last) / SDL_GetPerformanceFrequency(), kMaxFrameSeconds);
            last = now;
            if (m_resumed) {
                // The time away is the game's to correct on resume, not a frame to play.
                m_resumed = false;
            } else {
                m_session.Advance(delta);
            }
            Present();
            // What the frame cost ends here: the waits below (and a vsync wait in the present) use no CPU.
            m_stats.Add(ProcessCpuSeconds() - frameCpu);
            if (seconds && SecondsSince(start) >= *seconds)
                break;
            if (m_paused)
                SDL_Delay(50);
            else
                WaitForNextFrame(frameStart);
        }
        if (Game* game = m_session.game(); game && game->started())
            game->Quit();
        m_wallSeconds = SecondsSince(start);
        m_cpuSeconds = ProcessCpuSeconds() - startCpu;
    }

    std::string StatsLine() const { return m_stats.Summary(m_cpuSeconds, m_wallSeconds); }

  private:
    // The frame is drawn by the game's software painter into memory, as its screenshots are, and shown
    // through one texture: a GPU driver draws one picture, not thousands of shapes, and a software
    // rasteriser behind the window (a virtual display's) is spared the work it does worst.
    void Present() {
        SDL_Renderer* renderer = m_window.renderer();
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer, &width, &height);
        if (width <= 0 || height <= 0)
            return;
        if (!m_target || m_target->width() != width || m_target->height() != height) {
            m_frames.reset();
            if (m_texture)
                SDL_DestroyTexture(m_texture);
            m_target = std::make_unique<Offscreen>(width, height);
            m_texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                          width, height);
            if (!m_target->ok() || !m_texture)
                return;
            m_frames = std::make_unique<FrameRenderer>(m_target->renderer(), m_assetDir);
            m_frames->SetDirectTarget(m_target->surface());
        }
        if (!m_frames)
            return;
        m_frames->Render(m_session.Content(), width, height);
        SDL_RenderPresent(m_target->renderer());
        const SDL_Surface& frame = *m_target->surface();
        SDL_UpdateTexture(m_texture, nullptr, frame.pixels, frame.pitch);
        SDL_RenderCopy(renderer, m_texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    }

    // Sleeps out the rest of the frame's 1/60 s; a present that waited for the display's vsync has
    // used it up already.
    static void WaitForNextFrame(Uint64 frameStart) {
        const double left = kFrameSeconds - SecondsSince(frameStart);
        if (left > 0.001)
            SDL_Delay(static_cast<Uint32>(left * 1000));
    }

    static double SecondsSince(Uint64 start) {
        return static_cast<double>(SDL_GetPerformanceCounter() - start) /
               static_cast<double>(SDL_GetPerformanceFrequency());
    }

    void SetPaused(bool paused) {
        if (paused == m_paused)
            return;
        m_paused = paused;
        m_resumed = !paused;
        m_session.SetPaused(paused);
    }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT:
                m_quit = true;
                return;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        SetPaused(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        SetPaused(false);
                        break;
                    default:
                        break;
                }
                return;
            default:
                break;
        }
        int width = 0, height = 0;
        SDL_GetWindowSize(m_window.window(), &width, &height);
        m_input.Handle(event, width, height);
    }

    Window& m_window;
    GameSession m_session;
    std::filesystem::path m_assetDir;
    std::unique_ptr<Offscreen> m_target;
    std::unique_ptr<FrameRenderer> m_frames;
    SDL_Texture* m_texture = nullptr;
    GameInput m_input;
    bool m_quit = false;
    bool m_paused = false;
    bool m_resumed = false;
    FrameStats m_stats;
    double m_wallSeconds = 0;
    double m_cpuSeconds = 0;
};

}  // namespace

int RunWindow(const Options& options, std::ostream& out, std::ostream& err) {
    SdlContext sdl(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (!sdl.ok()) {
        err << "kunai: " << sdl.error() << std::endl;
        return 1;
    }
    if (sdl.noDisplay()) {
        err << "kunai: no display found; use --headless or --screenshot FILE to play without one"
            << std::endl;
        return 1;
    }
    Window window(options);
    if (!window.ok()) {
        err << "kunai: cannot open a window: " << SDL_GetError() << std::endl;
        return 1;
    }
    SDL_DisableScreenSaver();
    Loop loop(options, window);
    if (Game* game = loop.session().game(); game && options.scriptPath && loop.session().running()) {
        Console console(*game, out);
        if (RunScriptFile(*game, console, *options.scriptPath, err) != 0)
            return 2;
        loop.session().Refresh();
    }
    loop.Run(options.seconds);
    if (options.frameStats)
        out << loop.StatsLine() << std::endl;
    return 0;
}

}  // namespace kunai
