#pragma once

#include "game/core/enums.h"

namespace kunai {

class DataManager;

// The ranges the saved progress must lie in, read from the tables: a stage is one of the stage table, a
// level stands on its ladder, a box id has a box row.
class SaveLimits {
  public:
    explicit SaveLimits(const DataManager& data) : m_data(data) {}

    int Stages() const;
    // The waves of a stage, 0 when it has none.
    int Waves(int stageNo) const;
    int NinjaLevels() const;
    // The highest hire level: the hire ladder's top, or the ninja levels when there is no ladder.
    int HireLevels() const;
    // The rows of an upgrade or relic kind: its highest level; 0 for a kind the tables do not have.
    int UpgradeLevels(UpgradeDef kind) const;
    int RelicLevels(RelicDef kind) const;
    int UpgradeKinds() const;
    int RelicKinds() const;
    // The highest relic slot number.
    int RelicSlots() const;
    // The highest skill the skill table opens.
    int HighestSkill() const;
    bool IsBox(int boxId) const;

  private:
    const DataManager& m_data;
};

}  // namespace kunai
