#pragma once

#include "game/units/relic_table.h"
#include "game/units/unit_object.h"

namespace kunai {

class Effect;
struct NinjaData;
struct RelicData;
struct UpgradeData;

// The player's unit. It is never killed: going down stuns it for a while, after which it stands up
// with full hit points. It carries the timed bonuses (merge, skills, kill) and the upgrade and relic
// values.
class NinjaObject : public UnitObject {
  public:
    // `objectData` is a ninja row (NinjaData): its stun time is read when the ninja goes down.
    void Initialize(int id, const kunai::ObjectData& objectData, Vector3 pos, float dir,
                    bool isMerge) override;
    void SetStateMotion(CharacterState characterState) override;
    void DieProcess() override;
    void SetSkills() override {}

    void SetSkillRageAttackUp(float useTime);
    void SetSkillAccUp(float useTime);
    void SetEnemyKillRecoveryHp();
    void SetEnemyKillAttackUp();
    void SetMergeAttackUp(const RelicData& data);
    void SetMergeAttackSpeedUp(const RelicData& data);
    void RemoveEffect(EffectType effectType);
    void SetStunDamage();

    void SetCurrentUpgradeData();
    // The owned relics whose rule reaches this ninja as it is set up.
    void SetCurrentRelicData(RelicTable relics = BuiltInRelics());
    void SetNinjaAttackSpeed(const UpgradeData& data);
    void SetNinjaAttackDamage(const UpgradeData& data);
    void SetNinjaAttackUp(const RelicData& data);
    void SetNinjaAttackSpeedUp(const RelicData& data);
    void SetNinjaHpUp(const RelicData& data);
    void SetNinjMoveSpeedUp(const RelicData& data);
    void SetNinjStunTimeDec(const RelicData& data);

    float StunTime() const { return m_stunTime; }
    float StunTimeDec() const { return m_StunTimeDec; }
    bool IsMerge() const { return isMerge; }
    // The stun particles: shown while the ninja lies stunned, for `duration` seconds.
    bool StunEffectShown() const;
    float StunEffectDuration() const { return m_stunEffectDuration; }

  private:
    // A timed bonus: sets the field, and a timer of its own clears it after `seconds`.
    void StartBonus(float* field, float value, float seconds);
    // Swaps the bonus's visual for a new one of `seconds`.
    void ShowBonusEffect(WeakRef<Effect>& slot, EffectType effectType, float seconds);
    void ReleaseIfAttached(const WeakRef<Effect>& effect);
    void StandUp();

    SceneObject* m_stunEffect = nullptr;
    float m_stunEffectDuration = 0;
    float m_stunTime = 0;
    float m_StunTimeDec = 0;
    bool isMerge = false;
    WeakRef<Effect> effect_SkillRage;
    WeakRef<Effect> effect_SkillAcc;
    WeakRef<Effect> effect_MergeAttackUp;
    WeakRef<Effect> effect_MergeAcckUp;
};

}  // namespace kunai
