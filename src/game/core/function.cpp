#include "game/core/function.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>

#include "game/core/data_manager.h"
#include "game/core/number_format.h"
#include "game/save/user_data_manager.h"
#include "game/stageplay/map_manager.h"
#include "platform/engine/camera.h"
#include "platform/engine/world.h"

namespace kunai {
namespace {

constexpr float kDropHeight = 18.0f;

std::string TwoDigits(int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

// The main camera's viewport point of `worldPos` raised by `offset`; the centre when there is no
// camera.
Vector2 ViewportPoint(Vector3 worldPos, float offset) {
    const Camera* camera = Camera::main();
    if (!camera)
        return {0.5f, 0.5f};
    const Vector3 viewport = camera->WorldToViewportPoint(worldPos + Vector3{0, offset, 0});
    return {viewport.x, viewport.y};
}

}  // namespace

std::string Function::MoneyToStringNumber(double dNumber) {
    if (std::isnan(dNumber))
        return "0";
    // Adding 0 turns a negative zero (from -0.5) into 0.
    const double t = std::trunc(std::clamp(dNumber, -DBL_MAX, DBL_MAX)) + 0.0;
    if (t < 0)
        return std::string(1, '-').append(MoneyToStringNumber(-t));
    // The exact decimal digits of the whole amount. Working on them rather than on t / 10^k keeps the
    // truncation exact (1150 is 1.15a, where 1.15 × 100 in binary would drop to 114).
    char digits[400];
    const int count = WholeDigits(t, digits, sizeof digits);
    if (t <= 999)
        return digits;
    // The largest suffix value 4, 7, 10, … not above the digit count; the scale goes on past 10^15
    // (e at 16 digits, f at 19, …) and stops growing at z, whose integer part then widens.
    const int value = std::min(4 + (count - 4) / 3 * 3, EnumNumberValue('z'));
    const int whole = count - value + 1;
    std::string text(digits, static_cast<std::size_t>(whole));
    std::string decimals(digits + whole, 2);
    while (!decimals.empty() && decimals.back() == '0')
        decimals.pop_back();
    if (!decimals.empty())
        text.append(".").append(decimals);
    return text + static_cast<char>('a' + (value - 4) / 3);
}

std::string Function::RemainTimeString(int second) {
    if (second <= 0)
        return {};
    if (second < 60)
        return std::string("00:").append(TwoDigits(second));
    if (second <= 3600)
        return TwoDigits(second / 60) + ":" + TwoDigits(second % 60);
    return TwoDigits(second / 3600) + ":" + TwoDigits(second % 3600 / 60) + ":" + TwoDigits(second % 60);
}

RelicSlotType Function::GetRelicSlotType(const RelicInfo& info) {
    const RelicData* next = DataManager::instance()->GetRelicNextItem(info.Type, info.level);
    if (!next)
        return RelicSlotType::Max;
    return info.piece >= next->Piece ? RelicSlotType::PieceFull : RelicSlotType::PieceLack;
}

bool Function::IsMaxRelicType(RelicDef relicDef) {
    // The three conditions exclude each other (without a next level the slot type is Max), so a relic
    // at its top level is never reported: its callers keep granting pieces.
    const RelicInfo* info = UserDataManager::instance()->GetRelicInfo(relicDef);
    if (!info || DataManager::instance()->GetRelicNextItem(relicDef, info->level))
        return false;
    return GetRelicSlotType(*info) == RelicSlotType::PieceFull;
}

bool Function::IsRelicUpgradePossible() {
    const UserDataManager& user = *UserDataManager::instance();
    for (const RelicInfo& info : user.Relic()) {
        if (GetRelicSlotType(info) != RelicSlotType::PieceFull)
            continue;
        const RelicData* row = DataManager::instance()->GetRelicItem(info.Type, info.level);
        if (row && user.CheckCurrentPrice(row->Pricetype, static_cast<float>(row->Price)))
            return true;
    }
    return false;
}

bool Function::IsUpgradePossible() {
    const DataManager& data = *DataManager::instance();
    const UserDataManager& user = *UserDataManager::instance();
    for (const auto& [type, rows] : data.UpgradeList()) {
        if (rows.empty() || rows.front().Upgrade == 0)
            continue;
        const int level = user.GetUpgradeItemLevel(type);
        if (rows.back().Level < level + 1)
            continue;
        const UpgradeData* next = data.GetUpgradeItem(type, level + 1);
        if (next && user.CheckCurrentPrice(next->Pricetype, static_cast<float>(next->Price)))
            return true;
    }
    return false;
}

bool Function::IsNinjaUpgradeMax() {
    constexpr UpgradeDef kind = UpgradeDef::NinjaPopulationMaxUpgrade;
    const std::vector<UpgradeData>* rows = DataManager::instance()->GetUpgradeItems(kind);
    // Without rows there is nothing left to buy.
    if (!rows || rows->empty())
        return true;
    return rows->back().Level < UserDataManager::instance()->GetUpgradeItemLevel(kind) + 1;
}

int Function::GetRelicEmptySlot() {
    // No free slot is ever offered, so equipping from the relic screen does nothing.
    return 0;
}

Vector3 Function::GetRandomPosition() {
    const MapManager& map = *MapManager::instance();
    Random& random = World::current().random();
    const float x = random.Range(map.BoderMin_X(), map.BoderMax_X());
    const float z = random.Range(map.BoderMin_Z(), map.BoderMax_Z());
    return {x, kDropHeight, z};
}

Vector2 Function::WorldToUISpace(const CanvasPlacement& parentCanvas, Vector3 worldPos, float offset) {
    const Vector2 viewport = ViewportPoint(worldPos, offset);
    return {(viewport.x - 0.5f) * parentCanvas.size.x, (viewport.y - 0.5f) * parentCanvas.size.y};
}

Vector2 Function::WorldToUIWorldSpace(const CanvasPlacement& parentCanvas, Vector3 worldPos, float offset) {
    const Vector2 local = WorldToUISpace(parentCanvas, worldPos, offset);
    return {parentCanvas.worldCenter.x + local.x * parentCanvas.worldScale,
            parentCanvas.worldCenter.y + local.y * parentCanvas.worldScale};
}

}  // namespace kunai
