#pragma once

#include <cstdint>
#include <variant>
#include <vector>

namespace kunai {

class AI;
struct RelicInfo;
struct ShopInfo;

// One entry of the ordered list a popup is opened with. Units, relic records and shop entries are
// passed by pointer for the length of the OpenPopup call only: a popup copies what it needs.
using PopupParameter = std::variant<std::int32_t, bool, double, AI*, RelicInfo*, ShopInfo*>;
using PopupParameters = std::vector<PopupParameter>;

}  // namespace kunai
