#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/options.h"
#include "app/sdl/frame_renderer.h"
#include "app/sdl/game_input.h"
#include "app/sdl/game_session.h"
#include "app/sdl/offscreen.h"
#include "app/web/canvas_view.h"

namespace kunai {

// The game in a browser tab: the canvas as its window, drawn by the software painter as the window's
// screenshots are; one frame per call of Frame() (the browser's main loop calls it); the tab hidden or
// closed as the app going to the background.
class Page {
  public:
    Page(const Options& options, SDL_Window* window);
    ~Page();
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    // Runs console commands, one per line, as the headless console does, printing their output to
    // the browser console; the game then goes on in real time unless a command closed it.
    void RunScript(const std::string& script);
    void Frame();
    // The tab was hidden (true: the game goes to the background and the save is copied to the
    // browser's storage) or shown again.
    void SetHidden(bool hidden);
    // The tab is being closed or left: as hidden.
    void Leave();
    void ShowStats(bool show) { m_stats = show; }

  private:
    void Close();
    void Present();
    void ReportStats(double frameMilliseconds);

    SDL_Window* m_window;
    GameSession m_session;
    GameInput m_input;
    std::filesystem::path m_assetDir;
    // Made again when the canvas changes size (the phone turned, the window resized).
    std::unique_ptr<Offscreen> m_target;
    std::unique_ptr<FrameRenderer> m_frames;
    CanvasView m_view;
    Uint64 m_last = 0;
    bool m_hidden = false;
    bool m_resumed = false;
    bool m_closed = false;
    bool m_stats = false;
    bool m_firstFrameShown = false;
    // Frame figures over the last few seconds, for `stats=1`.
    int m_statFrames = 0;
    double m_statWorkMs = 0;
    double m_statShowMs = 0;
    Uint64 m_statStart = 0;
};

}  // namespace kunai
