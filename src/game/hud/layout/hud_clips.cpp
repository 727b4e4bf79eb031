#include <initializer_list>

#include "game/hud/layout/hud_layout.h"
#include "platform/engine/hud/hud.h"

namespace kunai {
namespace {

HudTrack Track(HudProperty property, std::initializer_list<HudKey> keys) {
    return {property, keys};
}

// A marker's pose held for a looping idle clip.
HudClip Idle(const char* name, float scale, float alpha) {
    return {
        name, 1, true, {Track(HudProperty::Scale, {{0, scale}}), Track(HudProperty::Alpha, {{0, alpha}})}};
}

}  // namespace

// Clip lengths the game waits on: the loading cover closes in 0.5 s and opens in 0.5 s, the boss
// alert's intro runs 2 s before the waves start.
void AddHudClips(Hud& hud) {
    hud.AddClip({"UI_LoadingAnimation_In_01", 0.5f, false, {Track(HudProperty::Alpha, {{0, 0}, {0.5f, 1}})}});
    hud.AddClip(
        {"UI_LoadingAnimation_Out_02", 0.5f, false, {Track(HudProperty::Alpha, {{0, 1}, {0.5f, 0}})}});
    hud.AddClip({"UI_WaveInfo_Intro_01",
                 0.6f,
                 false,
                 {Track(HudProperty::OffsetY, {{0, -200}, {0.6f, 0}}),
                  Track(HudProperty::Alpha, {{0, 0}, {0.6f, 1}})}});
    hud.AddClip({"UI_BossInfoPopup_Intro_01",
                 2,
                 false,
                 {Track(HudProperty::Scale, {{0, 0.6f}, {0.3f, 1.05f}, {0.45f, 1}}),
                  Track(HudProperty::Alpha, {{0, 0}, {0.3f, 1}})}});
    // Forward opens the trash can, backward closes it again.
    hud.AddClip(
        {"UI_Trash_Ready_01", 0.25f, false, {Track(HudProperty::Scale, {{0, 0}, {0.2f, 1.1f}, {0.25f, 1}})}});
    hud.AddClip({"UI_Counter_Pulse_01",
                 0.3f,
                 false,
                 {Track(HudProperty::Scale, {{0, 1}, {0.12f, 1.2f}, {0.3f, 1}})}});
    hud.AddClip({"UI_HireMax_Alert_01",
                 1.2f,
                 false,
                 {Track(HudProperty::Alpha, {{0, 0}, {0.15f, 1}, {0.9f, 1}, {1.2f, 0}}),
                  Track(HudProperty::OffsetY, {{0, 0}, {1.2f, -30}})}});
    hud.AddClip({"UI_RelicUpgrade_Effect_01",
                 0.6f,
                 false,
                 {Track(HudProperty::Scale, {{0, 1}, {0.3f, 1.3f}, {0.6f, 1}})}});
    hud.AddClip(Idle("Ani_Waveinfo_Minion_PlayingIdle_01", 1.2f, 1));
    hud.AddClip({"Ani_Waveinfo_Minion_Checked_01",
                 0.4f,
                 false,
                 {Track(HudProperty::Scale, {{0, 1.2f}, {0.2f, 1.4f}, {0.4f, 1}}),
                  Track(HudProperty::Alpha, {{0, 1}})}});
    hud.AddClip(Idle("Ani_Waveinfo_Minion_CheckedIdle_01", 1, 1));
    hud.AddClip(Idle("Ani_Waveinfo_Minion_UnckecedIdle_01", 1, 0.5f));
}

}  // namespace kunai
