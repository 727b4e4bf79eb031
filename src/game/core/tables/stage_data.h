#pragma once

#include <string>
#include <vector>

namespace kunai {

// One wave of a stage. The rows of a stage stand in wave order; the last one is the boss wave.
struct StageData {
    int Stage = 0;
    int Wave = 0;
    std::string Bg;  // stage background, read from the wave-1 row only
    int Max = 0;
    std::vector<int> EnemyLevels;      // "EnemyLevel1" … "EnemyLevel10"
    std::vector<int> EnemyLevelCount;  // "EnemyLevel1Count" … "EnemyLevel10Count"
    int EnemyBossLevel = 0;
    float WaveWaitTime = 0;
    float EnemyDelayTime = 0;
    int RewardType = 0;  // RewardType
    int RewardAmount = 0;
    int Item = 0;  // no column fills it
};

// A row of the stage-reward table. Unlike the box table, its gold and rarity columns are floats.
struct StageRewardData {
    int StageNo = 0;
    int FreeBoxId = 0;
    float GoldMin = 0;
    float GoldMax = 0;
    float DiaProb = 0;
    float DiaMin = 0;
    float DiaMax = 0;
    float Rarity_1_Prob = 0;
    float Rarity_1_Min = 0;
    float Rarity_1_Max = 0;
    float Rarity_2_Prob = 0;
    float Rarity_2_Min = 0;
    float Rarity_2_Max = 0;
    float Rarity_3_Prob = 0;
    float Rarity_3_Min = 0;
    float Rarity_3_Max = 0;
    int ShopAdsFreeDia = 0;
    int ShopAdsFreeGold = 0;
    int SantaBoxId = 0;
    float SantaTime = 0;
    float SantaCoolTime = 0;
};

}  // namespace kunai
