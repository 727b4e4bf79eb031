/*
 * Handles the frame's single touch as a press, a drag or a release, and finds what lies under it
 * by HUD hit tests, by the drawn bodies of the ninjas and by physics rays on named layers. The
 * held ninja lives in a weak reference from the press until it is put down, merged or discarded. A
 * drop on the trash can sets m_Trash, which blocks presses, drags and releases until TrashSelectAI
 * or ResetSelectedAI clears it. The merge choice is worked out anew at the end of each update, and
 * MergeMark reads it.
 */
#include "game/hud/input_manager.h"

#include <algorithm>

#include "game/core/data_manager.h"
#include "game/core/game_events.h"
#include "game/core/game_manager.h"
#include "game/hud/drop_box_target.h"
#include "game/hud/ninja_pick.h"
#include "game/hud/ui_manager.h"
#include "game/hud/ui_text_manager.h"
#include "game/save/user_data_manager.h"
#include "game/stageplay/battlefield_camera.h"
#include "game/stageplay/map_manager.h"
#include "game/timers/time_manager.h"
#include "game/units/ai.h"
#include "game/units/unit_manager.h"
#include "platform/engine/camera.h"
#include "platform/engine/hud/hud.h"
#include "platform/engine/log.h"

namespace kunai {

namespace {

// In world units: nothing farther than this along the ray is hit.
constexpr float kRayLength = 100;
// The relic debug key tries ids 1 to 22 and skips those the relic list lacks.
constexpr int kRelicKinds = 22;

}  // namespace

void InputManager::Load(std::function<void()> done) {
    EnsureBattlefieldCamera();
    done();
}

// The box is kept by id and looked up on each call, so no pointer to it is held between frames. Id
// 0 stands for no box.
SceneObject* InputManager::Box() const {
    return m_box ? World::current().scene().Find(m_box) : nullptr;
}

void InputManager::SetBox(SceneObject* box) {
    m_box = box ? box->id() : 0;
}

void InputManager::Update() {
    TouchInput& input = World::current().touchInput();
    for (const char key : input.TakeKeys())
        if (input.debugKeys)
            DebugKey(key);
    if (input.touches().size() == 1) {
        const TouchInput::Touch touch = input.touches().front();
        bool stop = false;
        if (touch.phase == TouchPhase::Began)
            stop = Press(touch.position);
        else if (touch.phase == TouchPhase::Ended) {
            Release(touch.position);
            // A drop on the trash can leaves the ninja held while the discard waits, so this
            // frame's drag is skipped.
            stop = m_Trash;
        }
        // A press that reached the field drags in the same frame. After an ordinary put-down
        // nothing is held any more, and Drag returns at once.
        if (!stop)
            Drag(touch.position);
    }
    // Done after the touch is handled, so the choice follows the ninja's new position and is empty
    // once the ninja is let go.
    AI* held = m_selectedAI.Get();
    m_mergeChoice = held && !m_Trash && input.touches().size() == 1
                        ? MergeChoice(held, input.touches().front().position)
                        : nullptr;
    input.EndFrame();
}

bool InputManager::ReachesField(Vector2 pos) const {
    return !World::current().hud().HitTest(pos) && !m_Trash && !UIManager::instance()->IsActivePopup();
}

AI* InputManager::PickAt(Vector2 pos) const {
    // While the saved army comes back no ninja is picked up: nothing is merged or discarded.
    if (!ReachesField(pos) || GameManager::ArmyBeingRestored())
        return nullptr;
    return Raycast(pos);
}

bool InputManager::Press(Vector2 pos) {
    if (!ReachesField(pos))
        return true;
    UIManager& ui = *UIManager::instance();
    AI* selected = PickAt(pos);
    // Assigned even when nothing was picked, so a press on bare ground forgets an earlier ninja.
    m_selectedAI = selected;
    if (selected) {
        if (!selected->Die())
            selected->SetState(CharacterState::Fly);
        ui.SetTrash(true);
    }
    // Only one box at a time: while the remembered id still finds an object, no other box is
    // opened.
    if (!Box()) {
        if (SceneObject* box = RaycastBox(pos)) {
            SetBox(box);
            if (auto* target = box->GetComponent<DropBoxTarget>())
                target->Open();
            // The box takes precedence, so the ninja picked up a few lines above goes back to
            // idle.
            if (AI* held = m_selectedAI.Get())
                held->SetState(CharacterState::Idle);
            m_selectedAI = nullptr;
        }
    }
    // Comes last because it needs both hands free: a box opened or a ninja taken by this same
    // press rules it out.
    if (!Box() && !m_selectedAI.Get() && RaycastSanta(pos))
        TimeManager::instance()->CatchSanta();
    return false;
}

void InputManager::Drag(Vector2 pos) {
    AI* held = m_selectedAI.Get();
    if (!held || m_Trash)
        return;
    // Height is forced to 0 and z is one less than the point hit: ground at (3, 0.2, 5) puts the
    // ninja at (3, 0, 4). When the ray misses the stage, the ninja stays where it was.
    if (const std::optional<Vector3> ground = WorldHit(pos, "Stage", nullptr))
        held->SetPosition({ground->x, 0, ground->z - 1});
}

// The outcomes are tried in order: discard, merge, put down. The first that applies ends the
// release.
void InputManager::Release(Vector2 pos) {
    if (m_Trash)
        return;
    AI* held = m_selectedAI.Get();
    // Also reached when the unit went away while it was held; the reference is then simply
    // cleared.
    if (!held) {
        m_selectedAI = nullptr;
        return;
    }
    UIManager::instance()->SetTrash(false);
    m_Trash = RaycastTrash(pos);
    if (m_Trash) {
        Log::Info("Trash");
        // m_selectedAI stays set here, because TrashSelectAI needs the ninja when the answer
        // comes.
        GameManager::instance()->NinjaTrash(held);
        return;
    }
    // When NinjaMerge returns false, the release goes on and the ninja is put down like any other.
    if (AI* partner = MergeChoice(held, pos); partner && GameManager::instance()->NinjaMerge(held, partner)) {
        UIManager::instance()->TutoNinjaMerge_OnClikc();
        return;
    }
    // Put down where a finger can reach it again; aimed at a ninja it cannot merge with, both say so.
    held->SetPosition(MapManager::instance()->field().KeepFree(held->CurrentPosition()));
    if (const std::vector<AI*> under = NinjasUnderFinger(pos, held); !under.empty()) {
        held->RefuseDrop();
        under.front()->RefuseDrop();
    }
    // A ninja already in the Merge state has that state set again, a dead one is left alone, and
    // the others become idle.
    if (held->CurrentState() == CharacterState::Merge)
        held->SetState(CharacterState::Merge);
    else if (held->CurrentState() != CharacterState::Die)
        held->SetState(CharacterState::Idle);
    m_selectedAI = nullptr;
}

// Update and Release share this choice, so the mark shown and the actual merge follow the same
// rule. With candidates A and B in range, a finger on B gives B, one on a ninja that is no
// candidate gives none, and one on bare ground gives A.
AI* InputManager::MergeChoice(AI* held, Vector2 finger) const {
    // The candidates in their list order: every other ninja of the held one's level within the merge
    // range of where it is held.
    const float range = DataManager::instance()->GenericData().MergeRange;
    UnitManager& units = *UnitManager::instance();
    // The range is measured from the held ninja's position, not from the finger.
    std::vector<AI*> candidates = units.GetNearAllyAIAll(held, held->CurrentPosition(), range, true);
    std::erase_if(candidates, [&](const AI* candidate) { return !units.CanMerge(held, candidate); });
    const std::vector<AI*> under = NinjasUnderFinger(finger, held);
    if (under.empty())
        return candidates.empty() ? nullptr : candidates.front();
    // Aimed at ninjas: the first candidate among them, and none when none of them is one.
    for (AI* candidate : candidates)
        if (std::find(under.begin(), under.end(), candidate) != under.end())
            return candidate;
    return nullptr;
}

int InputManager::MergeMark(const AI& unit) const {
    // Tested first, since the chosen partner would also satisfy the weaker test for 1. CanMerge is
    // asked without a range here, so ninjas too far away are marked 1 as well.
    if (&unit == m_mergeChoice.Get())
        return 2;
    AI* held = m_selectedAI.Get();
    return held && !m_Trash && &unit != held && UnitManager::instance()->CanMerge(held, &unit) ? 1 : 0;
}

void InputManager::ResetSelectedAI() {
    m_Trash = false;
    m_selectedAI = nullptr;
    UIManager::instance()->SetTrash(false);
}

void InputManager::TrashSelectAI(bool isTrash) {
    AI* held = m_selectedAI.Get();
    if (isTrash) {
        UnitManager::instance()->AutoMergeStop();
        World::current().events().Post(MergeWalksEnded{});
        if (held) {
            // The gauge goes back before the ninja is removed, because its id is read from the
            // ninja's scene object.
            UIManager::instance()->ReturnHPGauge(held->sceneObject().id());
            UnitManager::instance()->RemoveObject(held);
            // The count and the save follow the removal, so that both can reflect the army without
            // this ninja.
            UITextManager::instance()->SetNinjaCountText();
            UnitManager::instance()->SaveLocalData();
        }
    } else if (held) {
        held->SetState(CharacterState::Idle);
    }
    // From here on, m_Trash no longer keeps presses from the field.
    m_Trash = false;
    m_selectedAI = nullptr;
}

void InputManager::DebugKey(char key) {
    UserDataManager& user = *UserDataManager::instance();
    if (key == 'D' || key == 'd') {
        user.AddDiamond(1'000'000'000.0f);
        UITextManager::instance()->RefreshDiamond();
    } else if (key == 'G' || key == 'g') {
        user.AddGold(10'000'000'000.0f);
        UITextManager::instance()->RefreshGold();
    } else if (key == 'R' || key == 'r') {
        for (int kind = 1; kind <= kRelicKinds; ++kind)
            if (DataManager::instance()->RelicList().Contains(static_cast<RelicDef>(kind)))
                user.SaveRelicPiece(static_cast<RelicDef>(kind), 200);
    }
}

// Gives the point where the ray through a canvas point meets the layer. `object` may be null, and
// it is written only on a hit, so callers initialise their pointer themselves.
std::optional<Vector3> InputManager::WorldHit(Vector2 pos, const char* layer, SceneObject** object) const {
    const Camera* camera = Camera::main();
    if (!camera)
        return std::nullopt;
    // A ray through the point under the finger: the camera is a perspective one, so a ray parallel to
    // its axis would miss what is drawn there.
    const Vector2 viewport = World::current().hud().CanvasToViewport(pos);
    const Ray ray = camera->ViewportPointToRay(viewport.x, viewport.y);
    const std::optional<RaycastHit> hit =
        World::current().physics().Raycast(ray.origin, ray.direction, kRayLength, layer);
    if (!hit)
        return std::nullopt;
    if (object)
        *object = hit->object;
    return hit->point;
}

AI* InputManager::Raycast(Vector2 pos) const {
    // The ninja drawn under the finger, not the first collider a ray meets.
    const std::vector<AI*> under = NinjasUnderFinger(pos, nullptr);
    return under.empty() ? nullptr : under.front();
}

SceneObject* InputManager::RaycastBox(Vector2 pos) const {
    SceneObject* object = nullptr;
    return WorldHit(pos, "Box", &object) ? object : nullptr;
}

SceneObject* InputManager::RaycastSanta(Vector2 pos) const {
    SceneObject* object = nullptr;
    return WorldHit(pos, "Santa", &object) ? object : nullptr;
}

// The release point is where the pointer is: the HUD is hit-tested there.
bool InputManager::RaycastTrash(Vector2 pos) const {
    // Only the first widget in the list counts: the trash can is missed when another widget comes
    // before it.
    const std::vector<Widget*> under = World::current().hud().HitTestAll(pos);
    return !under.empty() && under.front()->layer == "Trash";
}

}  // namespace kunai
