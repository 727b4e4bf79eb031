#pragma once

#include <memory>
#include <string>

#include "app/options.h"
#include "app/sdl/effect_library.h"
#include "app/sdl/field_scene.h"
#include "app/sdl/frame_clock.h"
#include "app/sdl/frame_renderer.h"
#include "app/sdl/pointer_input.h"
#include "game/game.h"
#include "platform/engine/hud/hud.h"

namespace kunai {

class LocalAdNetwork;

// The game as the window front end runs it: built from the command line, or not at all when its save
// folder is unusable; broken game data turns into the error screen's message. In demo mode the field shows
// the demo battle under the game's HUD filled with sample values.
class GameSession {
  public:
    explicit GameSession(const Options& options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    Game* game() { return m_game.get(); }
    const std::string& error() const { return m_error; }

    void Tick(float scaledDelta, float realDelta);
    // Takes note of what the last steps changed: the demo HUD's motion, a failed start.
    void Refresh();
    bool running() const { return m_game && m_game->started() && m_error.empty(); }
    // Gathers what the frame shows; valid until the next call.
    FrameContent Content();
    // While a rewarded video plays it takes every touch: a tap on its close button ends it. True when
    // the video took the event.
    bool VideoPointer(PointerEvent::Kind kind, SDL_FPoint canvas);

  private:
    float GameSeconds() const;
    LocalAdNetwork* VideoNetwork();
    // The game's HUD with sample values over the demo battle, and the upgrade list once asked for.
    void ShowDemoHud();

    // Declared before the game, which reads it until it is gone.
    std::unique_ptr<FrameClock> m_frameClock;
    std::unique_ptr<Game> m_game;
    std::string m_error;
    std::optional<std::string> m_demoTheme;
    bool m_korean = false;
    bool m_demoPopupPending = false;
    FieldScene m_field;
    std::filesystem::path m_assetDir;
    std::unique_ptr<EffectLibrary> m_effects;
    std::string m_stagePath;
};

// Whether the save folder can be created and written; the reason when not.
std::string CheckSaveFolder(const std::filesystem::path& folder);

}  // namespace kunai
