/*
 * Builds a complete battle scene from nothing but a theme and a time. DemoField places its groups
 * in turn, choosing looks, clips and effects by index arithmetic, spreading them with Hash and
 * driving their motion with Cycle. No poses are carried between calls, so the same time gives the
 * same poses and a caller animates the scene by calling again with a later time.
 */
#include "app/sdl/demo/demo_scene.h"

#include <cmath>
#include <string>
#include <vector>

namespace kunai {
namespace {

// Returns progress through a repeating loop as a fraction from 0 up to 1. With length 1.2 and
// phase 0.2, time 3 gives 2.7 and so 0.7. fmod keeps the sign of its input, so a negative time
// needs the extra 1. `length` must not be zero.
float Cycle(float time, float length, float phase) {
    const float t = std::fmod(time / length + phase, 1.0f);
    return t < 0 ? t + 1 : t;
}

// Scatters an index into a repeatable fraction, so a figure keeps its offset from frame to frame.
float Hash(int n) {
    const float s = std::sin(n * 91.7f) * 43758.5453f;
    return s - std::floor(s);
}

ModelLook Look(const char* shape, const char* body, const char* accent, float size, const char* cue,
               int badge) {
    ModelLook look;
    look.shape = shape;
    look.body = body;
    look.accent = accent;
    look.size = size;
    look.cue = cue;
    look.badge = badge;
    return look;
}

}  // namespace

FieldScene DemoField(const std::string& theme, float time) {
    FieldScene scene;
    scene.stage = StageLook::ForTheme(theme);
    static const char* kCues[] = {"melee", "ranged", "magic"};
    static const char* kClips[] = {"Idle",     "Idle", "Attack01", "Dash",
                                   "Attack01", "Idle", "Fly Idle", "Stunned"};
    for (int i = 0; i < 30; ++i) {
        FieldFigure ninja;
        // Stepping by 7 modulo 9 walks through all nine levels in mixed order: 1, 8, 6, 4 and so
        // on.
        const int level = 1 + (i * 7) % 9;
        ninja.look = Look("ninja", "#FFFFFF", i % 3 == 2 ? "#7CF3FF" : "#FFD166", 0.9f + level * 0.03f,
                          kCues[i % 3], level);
        const int column = i % 6, row = i / 6;
        // Six columns by five rows, jittered; depth stays at or below about -0.1, short of the
        // enemies, which begin at 1.6.
        ninja.position = {-3.3f + column * 1.3f + Hash(i) * 0.4f, 0,
                          -4.6f + row * 1.05f + Hash(i + 40) * 0.3f};
        ninja.clip = kClips[i % 8];
        ninja.normalizedTime = Cycle(time, ninja.clip == std::string("Attack01") ? 0.8f : 1.0f, Hash(i + 9));
        ninja.hpFraction = i % 5 == 1 ? 0.55f : 1;
        ninja.held = i == 13;
        scene.figures.push_back(ninja);
    }
    static const char* kEnemyBodies[] = {"#E0525E", "#8FCB4E", "#6F7BD9", "#E59B3C", "#B35DC2"};
    for (int i = 0; i < 10; ++i) {
        FieldFigure enemy;
        enemy.look = Look("enemy", kEnemyBodies[i % 5], "#FFF1B0", 0.95f, "melee", 0);
        enemy.position = {-3.2f + (i % 5) * 1.6f + Hash(i + 70) * 0.3f, 0,
                          1.6f + (i / 5) * 1.3f + Hash(i + 80) * 0.4f};
        enemy.facingLeft = true;
        enemy.clip = i % 3 == 0 ? "Attack01" : (i % 3 == 1 ? "Dash" : "Idle");
        enemy.normalizedTime = Cycle(time, 0.8f, Hash(i + 3));
        enemy.hpFraction = 0.25f + 0.75f * Hash(i + 20);
        // One enemy plays a looping death instead, overriding the clip and time chosen above.
        if (i == 7) {
            enemy.clip = "Die";
            enemy.normalizedTime = Cycle(time, 1.2f, 0.3f);
        }
        scene.figures.push_back(enemy);
    }
    FieldFigure boss;
    boss.look = Look("boss", "#7B3FA0", "#FFD34D", 2.0f, "melee", 0);
    boss.position = {0.4f, 0, 4.4f};
    boss.facingLeft = true;
    boss.clip = "Skill01";
    boss.normalizedTime = Cycle(time, 1.4f, 0);
    boss.hpFraction = 0.7f;
    scene.figures.push_back(boss);

    FieldFigure runner;
    runner.look = Look("runner", "#D93A3A", "#FFFFFF", 0.9f, "melee", 0);
    // Crosses from 3.4 to -3.4 in eight seconds, then jumps back to the start; at time 2 it is at
    // 1.7.
    runner.position = {3.4f - Cycle(time, 8, 0) * 6.8f, 0, 0.6f};
    runner.facingLeft = true;
    runner.clip = "Dash";
    runner.normalizedTime = Cycle(time, 0.5f, 0);
    scene.figures.push_back(runner);
    for (int i = 0; i < 2; ++i) {
        FieldFigure box;
        box.look = Look("box", i ? "#6FA8DC" : "#C47A3C", "#FFD24D", 0.8f, "melee", 0);
        box.position = {i ? 2.9f : -2.7f, 0, i ? -1.2f : 0.4f};
        box.normalizedTime = Cycle(time, 1.6f, i * 0.5f);
        scene.figures.push_back(box);
    }
    FieldFigure meteor;
    meteor.look = Look("meteor", "#6B4A3F", "#FF9A3C", 1.2f, "melee", 0);
    const float fall = Cycle(time, 1.2f, 0.2f);
    // Falls from height 6 to the ground every 1.2 seconds; at time 0 the phase puts it at 4.8.
    meteor.position = {1.8f, 6 * (1 - fall), 2.2f};
    scene.figures.push_back(meteor);

    for (int i = 0; i < 12; ++i) {
        FieldProjectile shot;
        shot.kind = static_cast<FieldProjectile::Kind>(i % 3);
        const float t = Cycle(time, 0.7f, Hash(i + 100));
        const Vector3 from{-3.0f + (i % 6) * 1.2f, 0.5f, -3.0f + (i / 6) * 1.0f};
        const Vector3 to{-3.0f + (i % 5) * 1.5f, 0.45f, 1.8f + (i % 2) * 1.3f};
        shot.position = Vector3::Lerp(from, to, t);
        // Left unnormalised: its length is that of the whole flight path.
        shot.direction = to - from;
        shot.colour = shot.kind == FieldProjectile::Kind::Magic ? SDL_Color{140, 200, 255, 255}
                                                                : SDL_Color{210, 215, 225, 255};
        scene.projectiles.push_back(shot);
    }
    static const FieldEffect::Kind kEffects[] = {FieldEffect::Kind::Hit, FieldEffect::Kind::Magic,
                                                 FieldEffect::Kind::Hit, FieldEffect::Kind::Merge};
    for (int i = 0; i < 8; ++i) {
        FieldEffect effect;
        // Eight effects over a table of four give four hits, two magic and two merges.
        effect.kind = kEffects[i % 4];
        effect.position = {-3.0f + i * 0.85f, 0.3f, 1.5f + (i % 3) * 0.9f};
        effect.normalizedTime = Cycle(time, 0.6f, Hash(i + 200));
        effect.colour = effect.kind == FieldEffect::Kind::Magic ? SDL_Color{150, 120, 255, 255}
                                                                : SDL_Color{255, 230, 140, 255};
        scene.effects.push_back(effect);
    }
    FieldEffect impact;
    impact.kind = FieldEffect::Kind::Explosion;
    impact.position = {-1.4f, 0, 3.2f};
    impact.normalizedTime = Cycle(time, 1.0f, 0.4f);
    impact.size = 1.5f;
    scene.effects.push_back(impact);
    return scene;
}

}  // namespace kunai
