#include "game/core/language_ids.h"
#include "game/hud/layout/hud_layout.h"
#include "game/hud/layout/layout_builder.h"
#include "platform/engine/hud/hud.h"

namespace kunai {

using namespace layout;

namespace {

// One skill button; its four state groups show one at a time (ready, in use, cooling down, locked).
std::unique_ptr<Widget> SkillButton(const char* sprite, WidgetStyle style) {
    auto item = std::make_unique<Widget>("Item_Skill");
    Widget& ready = Group(*item, "statusReady", 0, 0, 100, 100);
    Styled(Press(ready, "Ready", 0, 0, 100, 100, sprite), style);
    Widget& use = Group(*item, "statusUse", 0, 0, 100, 100, false);
    Image& gauge = Picture(use, "image_UseTime", 0, 0, 100, 100, sprite);
    gauge.fillDirection = FillDirection::Radial;
    Label(use, "text_UseTime", 0, 60, 100, 36, 24);
    Widget& cooling = Group(*item, "statusCoolTime", 0, 0, 100, 100, false);
    Styled(Picture(cooling, "dim", 0, 0, 100, 100, sprite), WidgetStyle::IconOnDisc).tint = {0.4f, 0.4f, 0.4f,
                                                                                             1};
    Label(cooling, "text_CoolTime", 0, 30, 100, 40, 24);
    Widget& locked = Group(*item, "statusLock", 0, 0, 100, 100, false);
    Picture(locked, "lock", 0, 0, 100, 100, "Image/UI/skill_lock").style = WidgetStyle::IconOnDisc;
    Label(locked, "text_LockStage", 0, 60, 100, 36, 20);
    Group(*item, "coolTimeInfo", 104, 20, 200, 60, false);
    Group(*item, "lockInfo", 104, 20, 200, 60, false);
    return item;
}

}  // namespace

void BuildBottomBar(Hud& hud) {
    Canvas& canvas = hud.canvas();

    // The backdrop only: the game resizes it, so it is centred on the bottom edge and holds nothing.
    Image& backdrop = Picture(canvas, "bottomUI", 360, 1280, 720, 180, "Image/UI/bottom_panel");
    backdrop.pivot = {0.5f, 1};
    backdrop.style = WidgetStyle::DarkPanel;

    ListContainer& skills = List(canvas, "itemSkill", 16, 700, 100, 320, {100, 100}, 10);
    skills.AddItem(SkillButton("Image/UI/skill_rage", WidgetStyle::RageSkill));
    skills.AddItem(SkillButton("Image/UI/skill_acc", WidgetStyle::AccSkill));
    skills.AddItem(SkillButton("Image/UI/skill_meteor", WidgetStyle::MeteorSkill));

    Image& trash = Picture(canvas, "trash", 360, 960, 140, 140, "Image/UI/trash", true);
    trash.pivot = {0.5f, 0.5f};
    trash.layer = "Trash";
    trash.style = WidgetStyle::Trash;
    trash.scale = {0, 0};  // at rest the opening clip's first pose: closed

    Widget& count = Group(canvas, "ninjaCount", 20, 1030, 200, 36);
    Label(count, "ninjaCountText", 0, 0, 200, 36, 26);
    Label(count, "ninjaMaxCountText", 0, 0, 200, 36, 26).SetActive(false);
    Widget& limit = Group(canvas, "ninjaAddBtn", 20, 1070, 200, 56);
    Press(limit, "ninjaMaxCountAddButton", 0, 0, 200, 56, "Image/UI/btn_ninja_add");

    Button& enhance = Press(canvas, "enhanceButton", 20, 1140, 96, 96, "Image/UI/btn_enhance");
    AlertMark(enhance, "upgradeAlert");
    Button& relic = Styled(Press(canvas, "relicButton", 124, 1140, 96, 96, "Image/UI/btn_relic"),
                           WidgetStyle::RelicButton);
    AlertMark(relic, "relicUpgradeAlert");
    Group(relic, "itemRelic", 18, 18, 60, 60);

    Button& hire = Styled(Press(canvas, "hireButton", 250, 1030, 220, 220, "Image/UI/btn_hire"),
                          WidgetStyle::ActionButton);
    Picture(hire, "hireNinjaImage", 20, 30, 180, 150).tint = {0.35f, 0.35f, 0.35f, 1};
    Image& fill = Picture(hire, "hireNinjaImageSlider", 20, 30, 180, 150);
    fill.fillDirection = FillDirection::BottomToTop;
    fill.SetFillAmount(0);
    Label(hire, "hireLevelText", 0, 4, 220, 28, 22);
    Label(hire, "hireCostText", 0, 184, 220, 32, 26);
    Styled(Picture(hire, "hireMax", 20, 30, 180, 150, "Image/UI/hire_max"), WidgetStyle::MaxBadge)
        .SetActive(false);
    Widget& fullAlert = Group(hire, "hireMaxAlertAni", 0, -64, 220, 56, false);
    Label(fullAlert, "hireMaxAlertText", 0, 0, 220, 56, 26).labelId = LanguageId::LabelFieldFull;

    Button& hireLevel =
        Styled(Press(canvas, "hireLevelUpButton", 500, 1060, 200, 190, "Image/UI/btn_hire_level"),
               WidgetStyle::HireLevelButton);
    Picture(hireLevel, "nextHireNinjaImage", 30, 30, 140, 110);
    Label(hireLevel, "nextHireLevelText", 0, 4, 200, 26, 20);
    Label(hireLevel, "nextHireCostText", 0, 148, 200, 32, 24);
    for (const char* veil : {"bgUnavailableNext", "bgUnavailable"})
        Styled(Picture(hireLevel, veil, 0, 0, 200, 190, "Image/UI/unavailable"), WidgetStyle::Unavailable)
            .SetActive(false);

    // The hints take no touches: the field under them stays in reach of the hire and the merge they
    // ask for.
    Styled(Picture(canvas, "tutoCreateNinja", 250, 920, 220, 100, "Image/UI/tuto_create"), WidgetStyle::Hint)
        .SetActive(false);
    Styled(Picture(canvas, "tutoNinjaMerge", 160, 640, 400, 140, "Image/UI/tuto_merge"), WidgetStyle::Hint)
        .SetActive(false);

    // The flying reward icons cross the HUD's controls on their way to the counters, under any popup: a
    // popup's window stays clear of them, as of everything behind it.
    Group(canvas, "dropItemTransform", 0, 0, canvas.size.x, canvas.size.y);
}

}  // namespace kunai
