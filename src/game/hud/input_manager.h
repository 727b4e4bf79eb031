#pragma once

#include <optional>

#include "game/units/weak_ref.h"
#include "platform/engine/singleton.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"

namespace kunai {

class AI;
class SceneObject;

// Turns the one finger on the battlefield (or the mouse, which is finger 0) into game actions:
// pick a ninja up, drag it, drop it on an equal ninja to merge or on the trash can to discard, tap a
// drop box open, catch the bonus runner. With two or more fingers down nothing happens.
class InputManager : public ManagerSingleton<InputManager> {
  public:
    void Load(std::function<void()> done) override;
    void Update() override;

    // After every merge: nothing is held, no discard waits, the trash can closes.
    void ResetSelectedAI();
    // The discard popup's answer: true confirms, false keeps the ninja where it was dropped.
    void TrashSelectAI(bool isTrash);

    // The ninja a press at a canvas point takes hold of now, or none; changes nothing. (A drop box
    // under the same point then opens, and the press lets the ninja go again.)
    AI* PickAt(Vector2 pos) const;

    AI* SelectedAI() const { return m_selectedAI.Get(); }
    SceneObject* Box() const;
    void SetBox(SceneObject* box);
    bool trashPending() const { return m_Trash; }
    // How the field marks a ninja while another is held: 2 for the one a drop at the finger now would
    // merge with, 1 for the others of the held one's level, 0 for the rest.
    int MergeMark(const AI& unit) const;

  private:
    // Whether the press ended the frame's handling (no drag).
    bool Press(Vector2 pos);
    // A press over the HUD, while a discard waits or under a popup never reaches the field.
    bool ReachesField(Vector2 pos) const;
    void Release(Vector2 pos);
    void Drag(Vector2 pos);
    // D, G and R of a development run: diamonds, gold, relic pieces.
    void DebugKey(char key);
    std::optional<Vector3> WorldHit(Vector2 pos, const char* layer, SceneObject** object) const;
    AI* Raycast(Vector2 pos) const;
    SceneObject* RaycastBox(Vector2 pos) const;
    SceneObject* RaycastSanta(Vector2 pos) const;
    bool RaycastTrash(Vector2 pos) const;
    // The ninja a drop of `held` at the finger merges with, or none.
    AI* MergeChoice(AI* held, Vector2 finger) const;

    WeakRef<AI> m_selectedAI;
    WeakRef<AI> m_mergeChoice;
    ObjectId m_box = 0;
    bool m_Trash = false;
};

}  // namespace kunai
