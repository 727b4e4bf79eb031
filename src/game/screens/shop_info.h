#pragma once

#include <string>
#include <vector>

#include "game/core/enums.h"
#include "game/core/tables/localized_text.h"

namespace kunai {

// One product of a shop entry: the currency it pays. The video offers pay the play stage's amounts.
struct ProvisionProductInfo {
    kunai::ItemType ItemType = ItemType::none;
    int Amount = 0;
};

// One entry of the shop catalogue, paid by one rewarded video.
struct ShopInfo {
    int index = 0;
    kunai::ShopType ShopType = ShopType::Dia;
    std::string Icon;
    std::vector<ProvisionProductInfo> ProductInfos;
    LocalizedText ProductName;
    LocalizedText ProductDesc;
    bool Sell = true;
};

}  // namespace kunai
