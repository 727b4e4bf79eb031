#include <map>
#include <sstream>

#include "app/autoplay/cached_widget.h"
#include "app/autoplay/invariant_set.h"
#include "game/ads/ad_manager.h"
#include "game/core/game_manager.h"
#include "game/hud/drawn_body.h"
#include "game/hud/input_manager.h"
#include "game/hud/ui_manager.h"
#include "game/screens/popup.h"
#include "game/units/unit_manager.h"
#include "platform/engine/hud/button.h"
#include "platform/engine/hud/hud.h"
#include "platform/engine/hud/tap_point.h"
#include "platform/services/local_ad_network.h"

namespace kunai {
namespace {

bool VideoOnScreen(Game& game) {
    const LocalAdNetwork* ads = game.world().scene().FindComponent<LocalAdNetwork>();
    return (ads && ads->IsVideoShowing()) ||
           (AdManager::IsInstance() && AdManager::instance()->IsVideoPending());
}

// When nothing stands between the finger and the field, a press on a ninja where it is drawn takes it:
// no widget left over the field eats the touch and no forgotten state refuses it. A ninja on its way
// somewhere (to a merge partner) may pass under a control; one that cannot be picked for longer than
// kGraceSeconds stays there. A press costs a look at every ninja, so each frame tries a few in turn.
class InputAlive : public Invariant {
  public:
    static constexpr std::size_t kPerFrame = 1;
    static constexpr double kGraceSeconds = 1.0;

    const char* name() const override { return "input-alive"; }
    std::string Check(Game& game) override {
        Hud& hud = game.world().hud();
        const InputManager& input = *InputManager::instance();
        // The one finger holds a ninja, and the trash can opens over the field for it; the can closes
        // again once the ninja is let go.
        const Widget* trash = m_trash.Get(hud);
        const HudAnimator* opening = trash ? trash->animatorIfAny() : nullptr;
        if (UIManager::instance()->IsActivePopup() || m_cover.Shown(hud) ||
            GameManager::ArmyBeingRestored() || input.SelectedAI() || (opening && opening->isPlaying())) {
            m_unpicked.clear();
            return {};
        }
        const double now = game.world().clock().gameTime;
        std::vector<NinjaObject*> ninjas;
        UnitManager::instance()->Ninjas().ForEach([&](NinjaObject& ninja) { ninjas.push_back(&ninja); });
        for (std::size_t i = 0; i < kPerFrame && i < ninjas.size(); ++i) {
            NinjaObject& ninja = *ninjas[m_next++ % ninjas.size()];
            if (ninja.CurrentState() == CharacterState::Fly)
                continue;
            std::string problem = Picked(hud, input, ninja);
            if (problem.empty()) {
                m_unpicked.erase(ninja.ID());
                continue;
            }
            const double since = m_unpicked.try_emplace(ninja.ID(), now).first->second;
            if (now - since > kGraceSeconds)
                return problem;
        }
        return {};
    }
    void Restarted() override {
        m_cover.Forget();
        m_trash.Forget();
        m_unpicked.clear();
    }

  private:
    static std::string Picked(Hud& hud, const InputManager& input, const NinjaObject& ninja) {
        const std::optional<DrawnBody> body = DrawnBodyOf(ninja);
        if (!body)
            return {};
        const Vector2 centre = body->centre();
        std::ostringstream who;
        who << "ninja " << ninja.ID() << " at (" << static_cast<int>(centre.x) << ", "
            << static_cast<int>(centre.y) << ")";
        if (centre.x < 0 || centre.y < 0 || centre.x > Hud::kReferenceSize.x ||
            centre.y > Hud::kReferenceSize.y)
            return who.str() + " is drawn off the screen";
        if (input.PickAt(centre))
            return {};
        if (const Widget* over = hud.HitTest(centre))
            return who.str() + " is under " + over->name() + ", which takes the press";
        return who.str() + " is not picked by a press on it";
    }

    CachedWidget m_cover{"stageLoading"};
    CachedWidget m_trash{"trash"};
    std::size_t m_next = 0;
    // The ninjas a press did not pick, by id, and since when.
    std::map<int, double> m_unpicked;
};

// The topmost popup always has a way out: one of its buttons is in the list of buttons a finger can
// press (shown, taking taps, not wholly covered) and does something when pressed. Popups under it
// come to the top in turn.
class PopupAnswerable : public Invariant {
  public:
    const char* name() const override { return "popup-answerable"; }
    std::string Check(Game& game) override {
        Hud& hud = game.world().hud();
        const Popup* top = nullptr;
        for (const Popup* popup : UIManager::instance()->uiPopup())
            if (popup && popup->isShown() &&
                (!top || popup->panel().siblingIndex() > top->panel().siblingIndex()))
                top = popup;
        // The boss alert closes itself after its intro; the cover lifts by itself and a video ends by
        // itself, and both lie over every popup meanwhile.
        if (!top || top->PopupType() == UIPopup::BossAlert || m_cover.Shown(hud) || VideoOnScreen(game))
            return {};
        Widget& panel = top->panel();
        if (!panel.activeInHierarchy())
            return panel.name() + " is open but its panel is hidden";
        if (HasAnswer(hud, panel))
            return {};
        return panel.name() + " is on top and none of its buttons takes a tap";
    }
    void Restarted() override { m_cover.Forget(); }

  private:
    CachedWidget m_cover{"stageLoading"};

    static bool HasAnswer(Hud& hud, Widget& widget) {
        if (!widget.activeSelf())
            return false;
        if (widget.kind() == WidgetKind::Button) {
            auto& button = static_cast<Button&>(widget);
            if (button.interactable && button.listenerCount() > 0 && TapPoint(hud, button) &&
                !WidgetPath(hud, button).empty())
                return true;
        }
        for (std::size_t i = 0; i < widget.childCount(); ++i)
            if (HasAnswer(hud, widget.child(i)))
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
