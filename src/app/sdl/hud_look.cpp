#include "app/sdl/hud_look.h"

#include <string_view>

#include "app/sdl/canvas_fit.h"
#include "platform/engine/hud/graphic_widgets.h"

namespace kunai {
namespace {

bool Has(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string_view SpriteOf(const Widget& widget) {
    if (widget.kind() == WidgetKind::Image)
        return static_cast<const Image&>(widget).sprite;
    if (widget.kind() == WidgetKind::Button)
        return static_cast<const Button&>(widget).sprite;
    return {};
}

// A row of a popup's list (the skill list on the field is not one).
bool InPopupList(const Widget& widget) {
    if (!widget.parent() || !widget.parent()->clipsChildren())
        return false;
    for (const Widget* up = widget.parent(); up; up = up->parent())
        if (up->name().starts_with("Popup_"))
            return true;
    return false;
}

}  // namespace

HudSurface SurfaceOf(const Widget& widget) {
    const std::string& name = widget.name();
    const std::string_view sprite = SpriteOf(widget);
    if (widget.kind() == WidgetKind::Panel)
        return InPopupList(widget) ? HudSurface::ListCard : HudSurface::Plain;
    const HudRect r = widget.canvasRect();
    const bool small = r.size.x <= 64 && r.size.y <= 64;
    if (small && (name.ends_with("Alert") || name.ends_with("alert") || name.ends_with("New") ||
                  name.starts_with("new")))
        return HudSurface::AlertDot;
    if (name == "stageLoading")
        return HudSurface::LoadingCover;
    if (name == "trash")
        return HudSurface::Trash;
    if (name == "frame" && Has(sprite, "popup_frame"))
        return HudSurface::PopupWindow;
    if (name == "bottomUI")
        return HudSurface::DarkPanel;
    if (Has(sprite, "wave_panel"))
        return HudSurface::WavePanel;
    if (name == "band")
        return HudSurface::Banner;
    if (name == "sliderBg" || Has(sprite, "_bg"))
        return HudSurface::GaugeBack;
    if (Has(sprite, "unavailable"))
        return HudSurface::Unavailable;
    if (Has(sprite, "tuto_"))
        return HudSurface::Hint;
    if (Has(sprite, "hire_max"))
        return HudSurface::MaxBadge;
    if (r.size.x >= kCanvasWidth && r.size.y >= kCanvasHeight)
        return HudSurface::Screen;
    return HudSurface::Plain;
}

SDL_Color ButtonFace(const Button& button, SDL_Color tint) {
    if (tint.r != 255 || tint.g != 255 || tint.b != 255)
        return tint;
    const std::string& name = button.name();
    const std::string_view sprite = button.sprite;
    auto face = [&](Uint8 r, Uint8 g, Uint8 b) { return SDL_Color{r, g, b, tint.a}; };
    if (Has(sprite, "_off") || Has(sprite, "unavailable"))
        return face(150, 150, 160);
    if (Has(sprite, "_slot"))
        return face(255, 250, 240);
    if (Has(name, "lose") || name == "No")
        return face(226, 75, 75);
    if (Has(sprite, "ads"))
        return face(150, 100, 230);
    if (Has(sprite, "skill_rage"))
        return face(230, 90, 70);
    if (Has(sprite, "skill_acc"))
        return face(70, 160, 230);
    if (Has(sprite, "skill_meteor"))
        return face(245, 155, 50);
    if (Has(sprite, "hire_level"))
        return face(245, 160, 50);
    if (Has(sprite, "btn_shop") || Has(sprite, "freebox"))
        return face(245, 170, 60);
    if (Has(sprite, "btn_world") || Has(sprite, "automerge"))
        return face(60, 185, 160);
    if (Has(sprite, "btn_relic"))
        return face(150, 105, 225);
    if (Has(name, "hire") || Has(name, "uy") || Has(name, "Get") || name == "Ok" || Has(name, "Open") ||
        Has(name, "Reward") || Has(name, "pgrade") || name == "Auto")
        return face(89, 194, 91);
    return face(79, 143, 224);
}

bool IsRoundButton(const Button& button) {
    const std::string_view sprite = button.sprite;
    return Has(sprite, "skill_") || Has(sprite, "btn_close");
}

}  // namespace kunai
