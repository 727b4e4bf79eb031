#pragma once

namespace kunai {

// A row of the box table, all integers; the first row of an id wins.
struct BoxData {
    int Id = 0;
    int BoxType = 0;  // 1-based index of the box's look
    int GoldMin = 0;
    int GoldMax = 0;
    int DiaProb = 0;
    int DiaMin = 0;
    int DiaMax = 0;
    int Rarity_1_Prob = 0;
    int Rarity_1_Min = 0;
    int Rarity_1_Max = 0;
    int Rarity_2_Prob = 0;
    int Rarity_2_Min = 0;
    int Rarity_2_Max = 0;
    int Rarity_3_Prob = 0;
    int Rarity_3_Min = 0;
    int Rarity_3_Max = 0;
    int Desc = 0;
};

}  // namespace kunai
