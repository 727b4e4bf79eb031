#pragma once

#include <vector>

#include "game/screens/shop_info.h"
#include "platform/engine/singleton.h"

namespace kunai {

// The shop catalogue, in display order.
class ShopManager : public ManagerSingleton<ShopManager> {
  public:
    // The offers' icons; their definitions say what they show.
    static constexpr const char* kDiamondIcon = "Image/UI/shop_dia";
    static constexpr const char* kGoldIcon = "Image/UI/shop_gold";

    ShopManager();

    const std::vector<ShopInfo>& ShopProductInfos() const { return ShopInfos; }
    // The catalogue is layout data; tests and tools may replace it before the shop first opens.
    void SetShopProductInfos(std::vector<ShopInfo> infos) { ShopInfos = std::move(infos); }

  private:
    std::vector<ShopInfo> ShopInfos;
};

}  // namespace kunai
