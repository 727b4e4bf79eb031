#pragma once

#include <vector>

#include "platform/engine/singleton.h"
#include "platform/engine/vector3.h"

namespace kunai {

class Item_DropBox;

// The drop boxes lying on the field of the current stage: placing, restoring and clearing them. The
// save keeps them per stage; this keeps only the objects and the last key handed out.
class BoxManager : public ManagerSingleton<BoxManager> {
  public:
    void Init() override;

    int LastKey() const { return _key; }
    void SetLastKey(int key) { _key = key; }

    void DropBox(Vector3 dropPosition, int bodId);
    void LoadDropBox();
    void DeleteDropBoxs();
    // The boxes on the field, in placing order.
    std::vector<Item_DropBox*> Boxes() const;
    Item_DropBox* FindBox(int key) const;

  private:
    Item_DropBox& CreateBox(int key, int boxId, Vector3 position, bool effect);

    int _key = 0;
    Transform* m_Tr = nullptr;
};

}  // namespace kunai
