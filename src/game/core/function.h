#pragma once

#include <string>

#include "game/core/enums.h"
#include "game/save/relic_info.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"

namespace kunai {

// Where a screen-covering canvas lies: its size in canvas units, and the world position of its
// rectangle's centre with the world length of one canvas unit.
struct CanvasPlacement {
    Vector2 size{720, 1280};
    Vector3 worldCenter{360, 640, 0};
    float worldScale = 1;
};

// Rule helpers shared by the screens and the HUD. None keeps state.
class Function {
  public:
    // Short amount text: whole amounts up to 999 as they are, then two truncated decimals and a letter
    // per three digits (1000 → 1a, 12345 → 12.34a, 1234567 → 1.23b, 10^15 → 1e, …).
    static std::string MoneyToStringNumber(double dNumber);
    static std::string ConvertQuantity(double quantity) { return MoneyToStringNumber(quantity); }
    // Clock text of a remaining time: empty at 0 or less, "00:ss", "mm:ss" up to 3600, then "hh:mm:ss".
    static std::string RemainTimeString(int second);

    static RelicSlotType GetRelicSlotType(const RelicInfo& info);
    static bool IsMaxRelicType(RelicDef relicDef);
    static bool IsRelicUpgradePossible();
    static bool IsUpgradePossible();
    static bool IsNinjaUpgradeMax();
    static int GetRelicEmptySlot();

    // A point of the battlefield drawn uniformly, x first, at the height units are dropped from.
    static Vector3 GetRandomPosition();

    // `worldPos` raised by `offset` along y, projected through the main camera onto the canvas: as a
    // local point from the canvas centre (y up), or as a world point on the canvas rectangle.
    static Vector2 WorldToUISpace(const CanvasPlacement& parentCanvas, Vector3 worldPos, float offset);
    static Vector2 WorldToUIWorldSpace(const CanvasPlacement& parentCanvas, Vector3 worldPos, float offset);
};

}  // namespace kunai
