#include <SDL.h>

#include <algorithm>

#include "app/sdl/frame_renderer.h"
#include "app/sdl/front_end.h"
#include "app/sdl/game_session.h"
#include "app/sdl/list_scroller.h"
#include "app/sdl/pointer_input.h"
#include "app/sdl/sdl_context.h"

namespace kunai {
namespace {

// A frame longer than this (a stall, the window being dragged) is played as this long, so that a
// hitch does not turn into one giant step of the battle.
constexpr float kMaxFrameSeconds = 0.25f;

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
        : m_window(window),
          m_session(options),
          m_renderer(window.renderer(), options.assetDir),
          m_scroller([this](SDL_FPoint at, float offset) {
              if (Game* game = m_session.game())
                  game->ScrollList(at.x, at.y, offset);
          }) {}

    void Run() {
        Uint64 last = SDL_GetPerformanceCounter();
        while (!m_quit) {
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
                m_session.Tick(delta, delta);
            }
            int width = 0, height = 0;
            SDL_GetRendererOutputSize(m_window.renderer(), &width, &height);
            m_renderer.Render(m_session.Content(), width, height);
            SDL_RenderPresent(m_window.renderer());
            if (m_paused)
                SDL_Delay(50);
        }
        if (Game* game = m_session.game(); game && game->started())
            game->Quit();
    }

  private:
    void SetPaused(bool paused) {
        if (paused == m_paused)
            return;
        m_paused = paused;
        m_resumed = !paused;
        if (Game* game = m_session.game(); game && game->started())
            game->SetPaused(paused);
    }

    void Handle(const SDL_Event& event) {
        Game* game = m_session.running() ? m_session.game() : nullptr;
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
            case SDL_KEYDOWN:
                if (!game || event.key.repeat)
                    return;
                if (event.key.keysym.sym == SDLK_ESCAPE)
                    game->Back();
                else if (event.key.keysym.sym >= SDLK_a && event.key.keysym.sym <= SDLK_z)
                    game->KeyDown(static_cast<char>(event.key.keysym.sym));
                return;
            default:
                break;
        }
        int width = 0, height = 0;
        SDL_GetWindowSize(m_window.window(), &width, &height);
        const std::optional<PointerEvent> pointer =
            m_pointer.Translate(event, CanvasFit::ForWindow(width, height), width, height);
        if (!pointer || !game || m_session.VideoPointer(pointer->kind, pointer->canvas))
            return;
        Hud& hud = game->world().hud();
        const SDL_FPoint at = pointer->canvas;
        switch (pointer->kind) {
            case PointerEvent::Kind::Down:
                m_scroller.PointerDown(hud, at);
                game->PointerDown(at.x, at.y);
                break;
            case PointerEvent::Kind::Move:
                m_scroller.PointerMove(hud, at);
                game->PointerMove(at.x, at.y);
                break;
            case PointerEvent::Kind::Up:
                m_scroller.PointerUp();
                game->PointerUp(at.x, at.y);
                break;
            case PointerEvent::Kind::Wheel:
                m_scroller.Wheel(hud, at, pointer->wheel);
                break;
        }
    }

    Window& m_window;
    GameSession m_session;
    FrameRenderer m_renderer;
    PointerInput m_pointer;
    ListScroller m_scroller;
    bool m_quit = false;
    bool m_paused = false;
    bool m_resumed = false;
};

}  // namespace

int RunWindow(const Options& options, std::ostream& err) {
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
    Loop(options, window).Run();
    return 0;
}

}  // namespace kunai
