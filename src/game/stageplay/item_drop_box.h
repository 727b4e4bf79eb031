#pragma once

#include <string>

#include "game/hud/drop_box_target.h"
#include "platform/engine/behaviour.h"

namespace kunai {

class AnimationPlayer;
class SceneObject;

// A box lying on the field until tapped. Its look is the model of the box row's `BoxType`, which
// drops in with the appearing effect when the box is fresh; tapping plays the look's "open" clip for
// 0.7 s and then hands the box to GameManager::BoxOpen.
class Item_DropBox : public Behaviour, public DropBoxTarget {
  public:
    // Above its spot on the ground, the height of the point a finger aims at: the middle of the box.
    static constexpr float kTapHeight = 0.6f;

    // The look of each box type, by `BoxType`, and the effect a fresh drop appears with.
    static std::string LookPath(int boxType);
    static constexpr const char* kAppearEffect = "Prefab/Effect/BoxAppear";
    static constexpr float kAppearSeconds = 0.8f;

    void Initialize(int boxKey, int boxId, bool effect);
    void Open() override;
    void Update() override;

    int key() const { return m_key; }
    int boxId() const { return m_boxId; }
    int boxType() const { return m_boxType; }
    bool isOpen() const { return m_isOpen; }
    bool loadEffect() const { return m_loadEffect; }

  private:
    Sequence OpenAfter();
    void ShowLook(bool effect);

    int m_key = 0;
    int m_boxId = 0;
    int m_boxType = 0;
    bool m_isOpen = false;
    bool m_loadEffect = false;
    AnimationPlayer* m_look = nullptr;
    SceneObject* m_appearEffect = nullptr;
    SequenceHandle m_openSequence;
};

}  // namespace kunai
