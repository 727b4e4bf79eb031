/*
 * Routes SDL events to the running game. A key press is handled and done with; other events go
 * through the pointer translator, whose canvas positions are offered to the video first and then
 * to the list scroller and the game. The scroller reports its drags through the callback given in
 * the constructor.
 */
#include "app/sdl/game_input.h"

namespace kunai {

GameInput::GameInput(GameSession& session)
    : m_session(session), m_scroller([this](SDL_FPoint at, float offset) {
          // Looked up at each call, because an import replaces the session's game.
          if (Game* game = m_session.game())
              game->ScrollList(at.x, at.y, offset);
      }) {}

void GameInput::Handle(const SDL_Event& event, int width, int height) {
    Game* game = m_session.running() ? m_session.game() : nullptr;
    if (event.type == SDL_KEYDOWN) {
        if (!game || event.key.repeat)
            return;
        if (event.key.keysym.sym == SDLK_ESCAPE)
            game->Back();
        else if (event.key.keysym.sym >= SDLK_a && event.key.keysym.sym <= SDLK_z)
            game->KeyDown(static_cast<char>(event.key.keysym.sym));
        return;
    }
    // Translated before the game is checked, so the translator follows the finger even while no
    // game runs.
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

}  // namespace kunai
