#include "game/save/user_data_manager.h"

#include "game/core/data_manager.h"

namespace kunai {

void UserDataManager::SaveRelicUpgrade(RelicDef relicType) {
    for (RelicInfo& info : m_relic) {
        if (info.Type != relicType)
            continue;
        ++info.level;
        if (const RelicData* row = DataManager::instance()->GetRelicItem(relicType, info.level))
            info.piece -= row->Piece;
        return;
    }
}

}  // namespace kunai
