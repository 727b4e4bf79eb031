/*
 * Makes up a demo battle and a HUD to go with it, with no game logic behind either. DemoField
 * computes figures, shots and effects from index and time, so a frame needs nothing from the frame
 * before. BuildDemoHud adds the widgets through the small placing helpers, and UpdateDemoHud then
 * finds two of them by path and sets their fill from the time. The build must therefore come
 * first, and the names it gives must match the paths used in the update.
 */
#include "app/sdl/demo_scene.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/hud/button.h"
#include "platform/engine/hud/graphic_widgets.h"
#include "platform/engine/hud/list_container.h"

namespace kunai {
namespace {

// Turns a running time into a position within a repeating loop, as a fraction that returns to 0 on
// reaching 1. `phase` shifts the start: time 3, length 6 and phase 0.45 give 0.95. The added 1
// matters for negative times, where fmod returns a negative remainder.
float Cycle(float time, float length, float phase) {
    const float t = std::fmod(time / length + phase, 1.0f);
    return t < 0 ? t + 1 : t;
}

// Pseudo-random fraction that depends on the index alone, which keeps offsets steady while time
// moves. Adding a different constant to the index, such as 40 or 70, gives another value for the
// same figure.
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

// Splits 0xRRGGBB into fractions: 0xFF7A59 gives red 1, green about 0.48 and blue about 0.35.
// Alpha is passed apart from the colour.
Color Hex(unsigned rgb, float a = 1) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, a};
}

// Adds a T under the parent and sets its box. The other widget helpers go through here, and the
// returned reference lets a caller set further fields or hang children on the new widget.
template <class T>
T& Place(Widget& parent, const char* name, float x, float y, float w, float h) {
    T& widget = parent.Add<T>(name);
    widget.position = {x, y};
    widget.size = {w, h};
    return widget;
}

Text& Label(Widget& parent, const char* name, const std::string& value, float x, float y, float w, float h,
            int size, unsigned colour = 0xFFFFFF, TextAlignment align = TextAlignment::Center) {
    Text& text = Place<Text>(parent, name, x, y, w, h);
    text.text = value;
    text.fontSize = size;
    text.color = Hex(colour);
    text.alignment = align;
    return text;
}

Image& Picture(Widget& parent, const char* name, const char* sprite, float x, float y, float w, float h,
               unsigned tint = 0xFFFFFF, float alpha = 1) {
    Image& image = Place<Image>(parent, name, x, y, w, h);
    image.sprite = sprite;
    image.tint = Hex(tint, alpha);
    return image;
}

Button& MenuButton(Widget& parent, const char* name, const char* sprite, float x, float y, float w, float h,
                   unsigned tint) {
    Button& button = Place<Button>(parent, name, x, y, w, h);
    button.sprite = sprite;
    button.tint = Hex(tint);
    return button;
}

}  // namespace

// Figures are appended in a fixed order: ninjas, enemies, boss, runner, two boxes and the meteor,
// 45 in all. Projectiles and effects go into lists of their own.
FieldScene DemoField(const std::string& theme, float time) {
    FieldScene scene;
    scene.stage = StageLook::ForTheme(theme);
    static const char* kCues[] = {"melee", "ranged", "magic"};
    static const char* kClips[] = {"Idle",     "Idle", "Attack01", "Dash",
                                   "Attack01", "Idle", "Fly Idle", "Stunned"};
    for (int i = 0; i < 30; ++i) {
        FieldFigure ninja;
        const int level = 1 + (i * 7) % 9;
        // Every third ninja has both the magic cue and the cyan accent, since both follow from i %
        // 3 being 2. Size grows with level from 0.93 to 1.17.
        ninja.look = Look("ninja", "#FFFFFF", i % 3 == 2 ? "#7CF3FF" : "#FFD166", 0.9f + level * 0.03f,
                          kCues[i % 3], level);
        const int column = i % 6, row = i / 6;
        ninja.position = {-3.3f + column * 1.3f + Hash(i) * 0.4f, 0,
                          -4.6f + row * 1.05f + Hash(i + 40) * 0.3f};
        ninja.clip = kClips[i % 8];
        // Wrapping the literal in std::string compares characters rather than pointers. Attacks
        // loop faster than the other clips, and the hash offset keeps the ninjas out of step.
        ninja.normalizedTime = Cycle(time, ninja.clip == std::string("Attack01") ? 0.8f : 1.0f, Hash(i + 9));
        ninja.hpFraction = i % 5 == 1 ? 0.55f : 1;
        ninja.held = i == 13;
        scene.figures.push_back(ninja);
    }
    static const char* kEnemyBodies[] = {"#E0525E", "#8FCB4E", "#6F7BD9", "#E59B3C", "#B35DC2"};
    for (int i = 0; i < 10; ++i) {
        FieldFigure enemy;
        enemy.look = Look("enemy", kEnemyBodies[i % 5], "#FFF1B0", 0.95f, "melee", 0);
        // Two jittered rows of five, at depths from 1.6 to about 3.3, beyond the last ninja row.
        enemy.position = {-3.2f + (i % 5) * 1.6f + Hash(i + 70) * 0.3f, 0,
                          1.6f + (i / 5) * 1.3f + Hash(i + 80) * 0.4f};
        enemy.facingLeft = true;
        enemy.clip = i % 3 == 0 ? "Attack01" : (i % 3 == 1 ? "Dash" : "Idle");
        enemy.normalizedTime = Cycle(time, 0.8f, Hash(i + 3));
        enemy.hpFraction = 0.25f + 0.75f * Hash(i + 20);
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
    meteor.position = {1.8f, 6 * (1 - fall), 2.2f};
    scene.figures.push_back(meteor);

    for (int i = 0; i < 12; ++i) {
        FieldProjectile shot;
        // Relies on the kinds having the values 0, 1 and 2; each is used four times.
        shot.kind = static_cast<FieldProjectile::Kind>(i % 3);
        const float t = Cycle(time, 0.7f, Hash(i + 100));
        // Start points repeat every six shots and target columns every five, so paths cross
        // instead of running parallel. Shot 7 goes from x -1.8, depth -2 to x 0, depth 3.1.
        const Vector3 from{-3.0f + (i % 6) * 1.2f, 0.5f, -3.0f + (i / 6) * 1.0f};
        const Vector3 to{-3.0f + (i % 5) * 1.5f, 0.45f, 1.8f + (i % 2) * 1.3f};
        shot.position = Vector3::Lerp(from, to, t);
        shot.direction = to - from;
        shot.colour = shot.kind == FieldProjectile::Kind::Magic ? SDL_Color{140, 200, 255, 255}
                                                                : SDL_Color{210, 215, 225, 255};
        scene.projectiles.push_back(shot);
    }
    static const FieldEffect::Kind kEffects[] = {FieldEffect::Kind::Hit, FieldEffect::Kind::Magic,
                                                 FieldEffect::Kind::Hit, FieldEffect::Kind::Merge};
    for (int i = 0; i < 8; ++i) {
        FieldEffect effect;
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

// Lays everything out in units of a 720 by 1280 canvas. Each call adds a whole new set of widgets
// without looking for earlier ones, so call it once per Hud. Child positions are written relative
// to their parent, which is why the texts inside a button start near 0.
void BuildDemoHud(Hud& hud, bool korean, bool withPopup) {
    Canvas& canvas = hud.canvas();
    auto text = [korean](const char* en, const char* ko) { return std::string(korean ? ko : en); };

    Widget& top = Place<Widget>(canvas, "TopPanel", 0, 0, 720, 150);
    Picture(top, "GoldBack", "", 20, 22, 230, 58, 0x2B2140, 0.8f);
    Picture(top, "GoldIcon", "Image/UI/Icon_Gold", 14, 16, 70, 70);
    Label(top, "txt_Gold", "1,284,500", 86, 22, 160, 58, 30, 0xFFE27A);
    Picture(top, "DiaBack", "", 270, 22, 190, 58, 0x2B2140, 0.8f);
    Picture(top, "DiaIcon", "Image/UI/Icon_Dia", 264, 16, 70, 70);
    Label(top, "txt_Dia", "3,250", 332, 22, 120, 58, 30, 0x9BE8FF);
    Picture(top, "StageBack", "", 480, 16, 222, 120, 0x3A2E5C, 0.92f);
    Label(top, "txt_Stage", text("STAGE 12", "스테이지 12"), 480, 30, 222, 40, 30, 0xFFFFFF);
    Label(top, "txt_Wave", text("Wave 3/5", "웨이브 3/5"), 480, 70, 222, 34, 24, 0xFFD166);
    Slider& waveGauge = Place<Slider>(top, "sld_Wave", 500, 104, 182, 20);
    waveGauge.fillColor = Hex(0xFF7A59);
    // 0.6 agrees with the label's wave 3 of 5.
    waveGauge.SetValue(0.6f);
    Label(top, "txt_Enemy", text("Enemies 7", "남은 적 7"), 20, 96, 300, 40, 24, 0xFFFFFF,
          TextAlignment::Left);

    Widget& skills = Place<Widget>(canvas, "Skills", 600, 300, 100, 400);
    static const char* kSkillSprites[] = {"Image/UI/Skill_Rage_Sword", "Image/UI/Skill_Acc_Boot",
                                          "Image/UI/Skill_Meteor_Star"};
    static const unsigned kSkillTints[] = {0xE2574C, 0x4FA3E0, 0xF29B38};
    // A step of 118 leaves 14 units between buttons 104 high. The index in the name matters: the
    // update finds the cooldown under Item_Skill1.
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Item_Skill" + std::to_string(i);
        Button& skill =
            MenuButton(skills, name.c_str(), kSkillSprites[i], 0, i * 118.0f, 96, 104, kSkillTints[i]);
        if (i == 1) {
            Image& cool = Picture(skill, "img_Cool", "", 8, 6, 80, 80, 0x000000, 0.45f);
            cool.fillDirection = FillDirection::Radial;
            // Equal to what UpdateDemoHud sets at time 0 (1 - 0.35), so a first update there
            // causes no jump. The 0:42 text stays fixed.
            cool.SetFillAmount(0.65f);
            Label(skill, "txt_Cool", "0:42", 0, 26, 96, 40, 26, 0xFFFFFF);
        }
        if (i == 2)
            Picture(skill, "lock", "Image/UI/Icon_Lock", 56, 58, 44, 44);
    }
    Image& trash = Picture(canvas, "Trash", "", 20, 900, 84, 84, 0x6C7290, 0.9f);
    trash.layer = "Trash";
    Label(trash, "txt_Trash", text("Trash", "버리기"), 0, 0, 84, 84, 20, 0xFFFFFF);

    Widget& bottom = Place<Widget>(canvas, "BottomPanel", 0, 1000, 720, 280);
    // Overhangs the 720 by 280 panel by 20 units on the left, right and bottom.
    Picture(bottom, "Back", "", -20, 0, 760, 300, 0x3A2E5C);
    Label(bottom, "txt_Count", text("Ninjas 30/40", "닌자 30/40"), 40, 26, 300, 36, 24, 0xFFFFFF,
          TextAlignment::Left);
    Button& hire = MenuButton(bottom, "btn_Hire", "", 200, 60, 320, 120, 0x59C25B);
    Label(hire, "txt_Hire", text("HIRE", "고용"), 0, 10, 320, 50, 38, 0xFFFFFF);
    Picture(hire, "CostIcon", "Image/UI/Icon_Gold", 92, 62, 40, 40);
    Label(hire, "txt_Cost", "12,500", 134, 62, 120, 40, 26, 0xFFF3B0, TextAlignment::Left);
    Slider& gauge = Place<Slider>(bottom, "sld_Hire", 200, 190, 320, 26);
    gauge.fillColor = Hex(0x7CE0FF);
    // Same as the gauge's phase in UpdateDemoHud, so motion from time 0 starts here.
    gauge.SetValue(0.45f);
    struct Menu {
        const char* name;
        const char* sprite;
        unsigned tint;
        const char* en;
        const char* ko;
        bool alert;
    };
    static const Menu kMenus[] = {{"btn_Upgrade", "Image/UI/Icon_Upgrade", 0x4F8FE0, "Upgrade", "강화", true},
                                  {"btn_Relic", "Image/UI/Icon_Relic", 0x9B6BE0, "Relic", "유물", false},
                                  {"btn_Shop", "Image/UI/Icon_Box", 0xF0A23C, "Shop", "상점", true},
                                  {"btn_Map", "Image/UI/Icon_Scroll", 0x49B89A, "Map", "지도", false}};
    for (int i = 0; i < 4; ++i) {
        // Two buttons go left of the hire button and two right: x is 20, 110, 540 and 630, clear
        // of its span from 200 to 520.
        const float x = i < 2 ? 20 + i * 90.0f : 540 + (i - 2) * 90.0f;
        Button& menu = MenuButton(bottom, kMenus[i].name, kMenus[i].sprite, x, 70, 84, 90, kMenus[i].tint);
        // The caption belongs to the panel, not the button, so it is placed in panel units; it
        // reaches 10 units past the button on each side.
        Label(bottom, (std::string("txt_") + kMenus[i].name).c_str(), text(kMenus[i].en, kMenus[i].ko),
              x - 10, 166, 104, 32, 22, 0xFFFFFF);
        if (kMenus[i].alert)
            Picture(menu, "Alert", "", 62, -10, 32, 32);
    }

    if (!withPopup)
        return;
    Widget& popup = Place<Widget>(canvas, "Popup_Upgrade", 0, 0, 720, 1280);
    // Covers the whole canvas at half opacity, and is the one picture here explicitly made a
    // raycast target.
    Picture(popup, "Dim", "", 0, 0, 720, 1280, 0x000000, 0.5f).raycastTarget = true;
    Picture(popup, "Window", "", 60, 260, 600, 700, 0xFFF4E0);
    Picture(popup, "TitleBar", "", 150, 232, 420, 80, 0xE0664C);
    Label(popup, "txt_Title", text("UPGRADE", "강화"), 150, 236, 420, 64, 40, 0xFFFFFF);
    Button& close = MenuButton(popup, "buttonClose", "", 590, 240, 70, 70, 0xE24B4B);
    Label(close, "txt_X", "X", 0, 0, 70, 62, 34, 0xFFFFFF);
    ListContainer& list = Place<ListContainer>(popup, "itemList", 90, 340, 540, 590);
    // Matches the size given to each row below. Five rows with four gaps need 5 * 130 + 4 * 14 =
    // 706 units, more than the list's 590.
    list.itemSize = {540, 130};
    list.spacing = 14;
    struct Row {
        const char* sprite;
        const char* en;
        const char* ko;
        const char* price;
        bool enabled;
    };
    static const Row kRows[] = {
        {"Image/UI/Icon_Sword", "Melee damage +10%", "근접 공격력 +10%", "1,200", true},
        {"Image/UI/Icon_Bow", "Ranged damage +10%", "원거리 공격력 +10%", "1,800", true},
        {"Image/UI/Icon_Staff", "Magic damage +10%", "마법 공격력 +10%", "2,400", false},
        {"Image/UI/Icon_Heart", "Ninja HP +15%", "닌자 체력 +15%", "900", true},
        {"Image/UI/Icon_Speed", "Move speed +5%", "이동 속도 +5%", "3,000", false}};
    for (int i = 0; i < 5; ++i) {
        auto item = std::make_unique<Widget>("Item_Upgrade");
        item->size = {540, 130};
        Picture(*item, "Back", "", 0, 0, 540, 130, 0xFFFFFF);
        Picture(*item, "Icon", kRows[i].sprite, 16, 18, 94, 94, 0xFFFFFF);
        Label(*item, "txt_Name", text(kRows[i].en, kRows[i].ko), 124, 18, 260, 44, 26, 0x3A2E5C,
              TextAlignment::Left);
        Label(*item, "txt_Level", "Lv." + std::to_string(3 + i * 2), 124, 66, 200, 40, 24, 0x8A7FA8,
              TextAlignment::Left);
        Button& buy =
            MenuButton(*item, "btn_Buy", "", 392, 26, 132, 80, kRows[i].enabled ? 0x59C25B : 0x9A9A9A);
        // The same flag picks the tint, so the grey buttons, rows 2 and 4 counted from 0, are the
        // ones that are not interactable.
        buy.interactable = kRows[i].enabled;
        Picture(buy, "Icon", "Image/UI/Icon_Dia", 8, 14, 44, 44);
        Label(buy, "txt_Price", kRows[i].price, 50, 10, 78, 50, 24, 0xFFFFFF);
        list.AddItem(std::move(item));
    }
}

// Sets both fills from the time alone, so calls may skip or repeat times. A widget that is not
// found is passed over without error.
void UpdateDemoHud(Hud& hud, float time) {
    // Fills over 6 seconds, then drops to empty and starts again, for the first time at 3.3.
    if (Slider* gauge = hud.Find<Slider>("BottomPanel/sld_Hire"))
        gauge->SetValue(Cycle(time, 6, 0.45f));
    // Runs down instead of up: 0.65 at time 0, empty near 19.5, then full again, repeating every
    // 30 seconds.
    if (Image* cool = hud.Find<Image>("Skills/Item_Skill1/img_Cool"))
        cool->SetFillAmount(1 - Cycle(time, 30, 0.35f));
}

}  // namespace kunai
