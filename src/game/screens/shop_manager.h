#pragma once

#include <vector>

#include "game/screens/shop_info.h"
#include "platform/engine/singleton.h"

namespace kunai {

// The shop catalogue, in display order.
class ShopManager : public ManagerSingleton<ShopManager> {
  public:
    ShopManager();

    const std::vector<ShopInfo>& ShopProductInfos() const { return ShopInfos; }
    // The catalogue is layout data; tests and tools may replace it before the shop first opens.
    void SetShopProductInfos(std::vector<ShopInfo> infos) { ShopInfos = std::move(infos); }

  private:
    std::vector<ShopInfo> ShopInfos;
};

}  // namespace kunai
