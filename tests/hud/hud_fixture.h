#pragma once

#include "game/hud/input_manager.h"
#include "game/hud/ui_manager.h"
#include "game/hud/ui_text_manager.h"
#include "platform/engine/hud/hud.h"
#include "units/unit_fixture.h"

namespace kunai::testing_support {

// The battlefield of the unit fixture with its HUD loaded: layout, popups, pools, the camera and the
// ground the finger's rays meet.
class HudFixture : public UnitFixture {
  protected:
    void StartHud(std::uint64_t seed = 7) {
        Start(seed);
        InputManager::instance()->Load([] {});
        UIManager::instance()->Load([] {});
        // The game load lifts the stage-loading cover, which takes every touch while it shows.
        hud().Find("stageLoading")->SetActive(false);
    }
    UIManager& ui() { return *UIManager::instance(); }
    InputManager& input() { return *InputManager::instance(); }
    Hud& hud() { return world->hud(); }
    Widget& Widget_(const char* path) {
        Widget* found = hud().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    Text& Text_(const char* path) {
        Text* found = hud().Find<Text>(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }

    // Where a finger touches a unit's body on the screen.
    Vector2 ScreenOf(const AI& unit) { return *hud().WorldToCanvas(unit.CurrentPosition(), 1.0f); }
    // One finger down, moved and up, each followed by one frame, as the front end reports them.
    void Press(Vector2 at) {
        hud().PointerDown(at);
        world->touchInput().Down(0, at);
        Tick();
    }
    void Move(Vector2 at) {
        hud().PointerMove(at);
        world->touchInput().Move(0, at);
        Tick();
    }
    void Release(Vector2 at) {
        hud().PointerUp(at);
        world->touchInput().Up(0, at);
        Tick();
    }
    void Drag(const AI& from, const AI& onto) {
        const Vector2 target = ScreenOf(onto);
        Press(ScreenOf(from));
        Move(target);
        Release(target);
    }
};

}  // namespace kunai::testing_support
