// The unit in whose name the lord's trees attack and cast buffs.
#pragma once

#include "battle/units/BehaviorEvents.h"
#include "battle/units/FightElement.h"
#include "engine/behaviour/TreeValue.h"
#include "foundation/events/EventSubscriber.h"

namespace App::GamePlay {

class FightElementDeadEvent;
class LordItem;

namespace AI {
class LordPassiveBehavior;
class LordSkillBehavior;
}  // namespace AI

class Lord : public Combatant {
public:
    /// Keeps the lord's caster id apart from those of the heroes.
    static constexpr int OffsetID = 100000;

    void Init(const Ref<LordItem>& root);
    void Clear();

    Ref<LordItem> Root() const { return _root.Lock(); }
    const List<Ref<AI::LordSkillBehavior>>& SkillsBehavior() const { return _skillsBehavior; }
    const List<Ref<AI::LordPassiveBehavior>>& PassiveBehavior() const { return _passiveBehavior; }

    /// `finishCallback` learns whether the skill succeeded; it is never called when the skill does not start.
    void ReleaseSkill(int index, Action<bool> finishCallback);

    /// Always in the form with three arguments; to the skill trees, then to the passive ones.
    void SendBehaviorEvent(const std::string& behaviorEvent, const Trees::TreeValue& first = {},
                           const Trees::TreeValue& second = {}, const Trees::TreeValue& third = {});
    void SendBehaviorEvent(BehaviorEvents behaviorEvent, const Trees::TreeValue& first = {},
                           const Trees::TreeValue& second = {}, const Trees::TreeValue& third = {});

    /// `coefficient` has no effect.
    float GetBaseAttackDamage(float coefficient) const;
    float GetAttackDamage(float coefficient) const;

    int ID() const override;
    int HashID() const override { return ID(); }
    bool Dead() const override { return false; }

    GamePlay::AttackAttributeType AttackAttributeType() const override;
    int AttackerID() const override { return 0; }
    int AttackerHashID() const override { return 0; }
    void OnCausedDamage(int damage) override;
    void OnCausedDeath(const Ref<FightElement>& target) override;
    int GetEnemyBuffCasterID(const Ref<EnemyBuffConfig>& config) const override { return 0; }
    int GetHeroBuffCasterID() const override { return ID() + OffsetID; }
    int GetGameBuffCasterID() const override { return ID() + OffsetID; }

protected:
    void Start() override;
    void OnDestroy() override { _eventSubscriber.Dispose(); }

private:
    Ref<AI::LordSkillBehavior> SkillAt(int index) const;
    void OnElementDead(const FightElementDeadEvent& event);
    void OnRivalElementDead(const FightElementDeadEvent& event);

    Weak<LordItem> _root;
    List<Ref<AI::LordSkillBehavior>> _skillsBehavior;
    List<Ref<AI::LordPassiveBehavior>> _passiveBehavior;
    EventSubscriber _eventSubscriber;
};

}  // namespace App::GamePlay
