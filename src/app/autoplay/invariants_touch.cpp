#include "app/autoplay/invariant_set.h"
#include "game/core/game_manager.h"
#include "game/hud/input_manager.h"
#include "game/hud/ui_manager.h"
#include "game/screens/popup.h"
#include "game/units/drawn_body.h"
#include "game/units/unit_manager.h"
#include "platform/engine/hud/hud.h"

namespace kunai {
namespace {

bool CoverUp(Hud& hud) {
    const Widget* cover = hud.Find("stageLoading");
    return cover && cover->activeInHierarchy();
}

std::string Point(Vector2 p) {
    return "(" + std::to_string(static_cast<int>(p.x)) + ", " + std::to_string(static_cast<int>(p.y)) + ")";
}

// When nothing stands between the finger and the field, a press on a ninja where it is drawn takes it:
// no widget left over the field eats the touch and no forgotten state refuses it.
class InputAlive : public Invariant {
  public:
    const char* name() const override { return "input-alive"; }
    std::string Check(Game& game) override {
        Hud& hud = game.world().hud();
        const InputManager& input = *InputManager::instance();
        if (UIManager::instance()->IsActivePopup() || CoverUp(hud) || GameManager::ArmyBeingRestored())
            return {};
        std::string problem;
        UnitManager::instance()->Ninjas().ForEach([&](NinjaObject& ninja) {
            if (!problem.empty() || &ninja == input.SelectedAI() || ninja.CurrentState() == CharacterState::Fly)
                return;
            const std::optional<DrawnBody> body = DrawnBodyOf(ninja);
            if (!body)
                return;
            const Vector2 centre = body->centre();
            const std::string who = "ninja " + std::to_string(ninja.ID()) + " at " + Point(centre);
            if (centre.x < 0 || centre.y < 0 || centre.x > Hud::kReferenceSize.x ||
                centre.y > Hud::kReferenceSize.y)
                problem = who + " is drawn off the screen";
            else if (input.PickAt(centre))
                return;
            else if (const Widget* over = hud.HitTest(centre))
                problem = who + " is under " + over->name() + ", which takes the press";
            else
                problem = who + " is not picked by a press on it";
        });
        return problem;
    }
};

// A popup whose every button is hidden, disabled, unwired or covered leaves the player stuck.
class PopupAnswerable : public Invariant {
  public:
    const char* name() const override { return "popup-answerable"; }
    std::string Check(Game& game) override {
        Hud& hud = game.world().hud();
        // The cover lifts by itself and goes over every popup meanwhile.
        if (CoverUp(hud))
            return {};
        const UIManager& ui = *UIManager::instance();
        for (const Popup* popup : ui.uiPopup()) {
            // The boss alert closes itself after its intro.
            if (!popup || !popup->isShown() || popup->PopupType() == UIPopup::BossAlert)
                continue;
            if (std::string problem = Unanswerable(hud, ui, *popup); !problem.empty())
                return problem;
        }
        return {};
    }

  private:
    // Empty when a shown button of the popup takes a tap now, or when another popup lies over it.
    static std::string Unanswerable(Hud& hud, const UIManager& ui, const Popup& popup) {
        Widget& panel = popup.panel();
        if (!panel.activeInHierarchy())
            return panel.name() + " is open but its panel is hidden";
        std::vector<Button*> buttons;
        CollectButtons(panel, buttons);
        std::string covered;
        for (Button* button : buttons) {
            const HudRect rect = button->canvasRect();
            Widget* top = hud.HitTest(rect.min + rect.size * 0.5f);
            Widget* pressed = top;
            while (pressed && pressed->kind() != WidgetKind::Button)
                pressed = pressed->parent();
            if (pressed == button || (top && OverOtherPopup(ui, popup, *top)))
                return {};
            if (covered.empty())
                covered = " (" + button->name() + " is under " + (top ? top->name() : "nothing") + ")";
        }
        return panel.name() + " has no button that takes a tap" + covered;
    }

    // The shown buttons that would do something when clicked.
    static void CollectButtons(Widget& widget, std::vector<Button*>& buttons) {
        if (!widget.activeSelf())
            return;
        if (widget.kind() == WidgetKind::Button) {
            auto& button = static_cast<Button&>(widget);
            if (button.interactable && button.listenerCount() > 0)
                buttons.push_back(&button);
        }
        for (std::size_t i = 0; i < widget.childCount(); ++i)
            CollectButtons(widget.child(i), buttons);
    }

    static bool OverOtherPopup(const UIManager& ui, const Popup& self, Widget& top) {
        for (const Popup* other : ui.uiPopup())
            if (other && other != &self && other->isShown() && top.IsSelfOrDescendantOf(other->panel()))
                return true;
        return false;
    }
};

}  // namespace

std::unique_ptr<Invariant> MakeInputAliveInvariant() {
    return std::make_unique<InputAlive>();
}

std::unique_ptr<Invariant> MakePopupAnswerableInvariant() {
    return std::make_unique<PopupAnswerable>();
}

}  // namespace kunai
