#pragma once

#include "game/hud/drop_box_target.h"
#include "platform/engine/behaviour.h"

namespace kunai {

// A box lying on the field until tapped. Its look is the box row's `BoxType`; tapping plays the
// opening for 0.7 s and then hands the box to GameManager::BoxOpen.
class Item_DropBox : public Behaviour, public DropBoxTarget {
  public:
    // Above its spot on the ground, the height of the point a finger aims at: the middle of the box.
    static constexpr float kTapHeight = 0.6f;

    void Initialize(int boxKey, int boxId, bool effect);
    void Open() override;

    int key() const { return m_key; }
    int boxId() const { return m_boxId; }
    int boxType() const { return m_boxType; }
    bool isOpen() const { return m_isOpen; }
    bool loadEffect() const { return m_loadEffect; }

  private:
    Sequence OpenAfter();

    int m_key = 0;
    int m_boxId = 0;
    int m_boxType = 0;
    bool m_isOpen = false;
    bool m_loadEffect = false;
    SequenceHandle m_openSequence;
};

}  // namespace kunai
