/*
 * Plays console gestures as pointer events on the game and ticks frames between them so the game
 * can react. Tap aims at a button found by its widget path; Merge and Trash aim at ninjas, whose
 * world position is projected to the canvas, and chain Press, Move and Release. A gesture that
 * returns an error has sent no pointer event and ticked no frame.
 */
#include "app/headless/pointer_script.h"

#include <cmath>
#include <optional>

#include "app/headless/console.h"
#include "game/units/ninja_object.h"
#include "game/units/unit_manager.h"
#include "platform/engine/hud/hud.h"
#include "platform/engine/hud/tap_point.h"
#include "platform/text/quote.h"

namespace kunai {

namespace {

// A finger on a ninja touches its body, not its feet.
constexpr float kBodyHeight = 1.0f;
// Long enough for the trash can to open under the held ninja.
constexpr int kTrashOpenFrames = 20;

Vector2 Centre(const Widget& widget) {
    const HudRect rect = widget.canvasRect();
    return rect.min + rect.size * 0.5f;
}

std::optional<Vector2> NinjaPoint(Game& game, int id) {
    if (!UnitManager::IsInstance())
        return std::nullopt;
    const NinjaObject* ninja = UnitManager::instance()->Ninjas().Find(id);
    if (!ninja)
        return std::nullopt;
    return game.world().hud().WorldToCanvas(ninja->CurrentPosition(), kBodyHeight);
}

}  // namespace

void PointerScript::Frames(int count) {
    for (int i = 0; i < count; ++i)
        m_game.Tick(Console::kStep);
}

std::string PointerScript::Tap(const std::string& path) {
    Hud& hud = m_game.world().hud();
    Button* button = hud.Find<Button>(path);
    if (!button || !button->activeInHierarchy())
        return "no shown button " + Shorten(path);
    // TapPoint chooses where to touch; the centre is hit-tested below only to name a widget for
    // the message.
    const std::optional<Vector2> at = TapPoint(hud, *button);
    if (!at) {
        const Widget* top = hud.HitTest(Centre(*button));
        return Shorten(path) + " is covered by " +
               (top ? Shorten(top->name()) : std::string("nothing that takes touches"));
    }
    // The observer hears the path before the pointer events that belong to it.
    if (InputObserver* observer = m_game.inputObserver())
        observer->Tapping(path);
    // Down and up go in with no tick between them; the two frames follow.
    m_game.PointerDown(at->x, at->y);
    m_game.PointerUp(at->x, at->y);
    Frames(2);
    return {};
}

void PointerScript::Press(float x, float y) {
    m_game.PointerDown(x, y);
    Frames(1);
}

void PointerScript::Move(float x, float y) {
    m_game.PointerMove(x, y);
    Frames(1);
}

void PointerScript::Release(float x, float y) {
    m_game.PointerUp(x, y);
    Frames(1);
}

std::string PointerScript::Merge(int selectedId, int targetId) {
    const std::optional<Vector2> from = NinjaPoint(m_game, selectedId);
    const std::optional<Vector2> to = NinjaPoint(m_game, targetId);
    // With both ninjas missing, the selected one is named.
    if (!from || !to)
        return "no ninja " + std::to_string(from ? targetId : selectedId) + " on the screen";
    Press(from->x, from->y);
    Move(to->x, to->y);
    Release(to->x, to->y);
    return {};
}

std::string PointerScript::Trash(int selectedId) {
    const std::optional<Vector2> from = NinjaPoint(m_game, selectedId);
    if (!from)
        return "no ninja " + std::to_string(selectedId) + " on the screen";
    Press(from->x, from->y);
    // The can is located after this wait, so the drag ends where it stands by then. The whole
    // gesture takes 1 + 20 + 1 + 1 = 23 frames.
    Frames(kTrashOpenFrames);
    const Vector2 trash = Centre(*m_game.world().hud().Find("trash"));
    Move(trash.x, trash.y);
    Release(trash.x, trash.y);
    return {};
}

}  // namespace kunai
