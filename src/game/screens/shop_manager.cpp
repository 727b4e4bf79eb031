#include "game/screens/shop_manager.h"

namespace kunai {

// Two video offers: free diamonds and free gold, each with its own cool-down.
ShopManager::ShopManager()
    : ShopInfos{
          {0,
           ShopType::Dia,
           kDiamondIcon,
           {{ItemType::Diamond, 0}},
           {"무료 다이아", "Free Diamonds"},
           {"영상을 보고 다이아를 받으세요.", "Watch a video for diamonds."},
           true},
          {1,
           ShopType::Gold,
           kGoldIcon,
           {{ItemType::Gold, 0}},
           {"무료 골드", "Free Gold"},
           {"영상을 보고 골드를 받으세요.", "Watch a video for gold."},
           true},
      } {}

}  // namespace kunai
