#pragma once

#include "game/core/tables/localized_text.h"

namespace kunai {

// A row of the skill table.
struct SkillData {
    int Skill = 0;  // SkillType
    int RunTime = 0;
    int CoolTime = 0;
    int OpenStage = 0;
    LocalizedText Name;
    LocalizedText Desc;
    int GetReward = 0;
};

}  // namespace kunai
