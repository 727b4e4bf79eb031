#pragma once

#include <utility>

#include "game/units/unit_object.h"

namespace kunai {

// The enemy unit, bosses included. Created hidden and untouchable, it waits until the wave brings it
// into play, fights, and is removed once its death clip has played. A boss may use its skill.
class EnemyObject : public UnitObject {
  public:
    void Initialize(int id, const kunai::ObjectData& objectData, Vector3 pos, float dir,
                    bool isMerge) override;
    void LoadEnemy() override;
    void DieProcess() override;
    void SetStateMotion(CharacterState characterState) override;
    void SetSkill(SkillType skillType, float useTime) override;
    void BooSkillEffect(bool active) override;

    // Created and not yet brought into play.
    bool Waiting() const { return m_waiting; }
    // True the first time only: an enemy leaves its wave's count once, whether it dies or flees and
    // whatever still hits it on its way out.
    bool LeaveWave() { return !std::exchange(m_leftWave, true); }

  private:
    Sequence ShowSkillObjectAfter(float seconds);
    void EndBuff(float* field);

    bool m_waiting = false;
    bool m_leftWave = false;
    // Kept apart from the idle search, which runs on while the enemy appears.
    SequenceHandle m_appearSequence;
    SequenceHandle m_rageSequence;
    SequenceHandle m_accSequence;
    SequenceHandle m_defendSequence;
    SequenceHandle m_skillEffectSequence;
};

}  // namespace kunai
