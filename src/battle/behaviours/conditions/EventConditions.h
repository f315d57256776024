// Conditions that wait for a death or a hit, and the task that sends an event to other trees.
#pragma once

#include "battle/behaviours/GameFlag.h"
#include "battle/behaviours/conditions/EventConditional.h"
#include "battle/buffs/EnemyBuffType.h"
#include "battle/buffs/HeroBuffType.h"
#include "battle/units/AttackContext.h"

namespace App::GamePlay::Buff {
class EnemyBuffBase;
}

namespace GameCore::Behaviors {

/// Only a tree sends this event with one argument; the monitors' form reaches `OnEnemyDeadInCircle`.
class OnEnemyDead : public EventConditional {
public:
    static constexpr const char* EventName = "OnEnemyDeadInCircle";

    SharedEnemy Enemy;

private:
    void Listen(bool listen) override { Route(listen, EventName, &OnEnemyDead::ReceivedEvent); }
    void ReceivedEvent(TreeValue enemy);
};

/// Counts deaths strictly inside a circle.
class DeathInCircleConditional : public EventConditional {
public:
    /// Zero stands for the tree's hero or lord.
    SharedVector2 CenterPosition;
    SharedFloat Radius = 1.0f;

protected:
    /// Writes `output` also for a death outside.
    void Receive(Vector3 position, SharedVector2& output);

private:
    Vector3 Center() const;
};

class OnEnemyDeadInCircle : public DeathInCircleConditional {
public:
    static constexpr const char* EventName = "OnEnemyDeadInCircle";

    SharedVector2 EnemyPosition;

private:
    void Listen(bool listen) override { Route(listen, EventName, &OnEnemyDeadInCircle::ReceivedEvent); }
    void ReceivedEvent(TreeValue position, TreeValue, TreeValue) { Receive(position.Get<Vector3>(), EnemyPosition); }
};

class OnHeroDeadInCircle : public DeathInCircleConditional {
public:
    static constexpr const char* EventName = "OnHeroDeadInCircle";

    SharedVector2 HeroPosition;

private:
    void Listen(bool listen) override { Route(listen, EventName, &OnHeroDeadInCircle::ReceivedEvent); }
    void ReceivedEvent(TreeValue position, TreeValue, TreeValue) { Receive(position.Get<Vector3>(), HeroPosition); }
};

/// Any enemy of the battle has died with a certain buff. Needs a death monitor on the unit.
class OnEnemyDeadInBuff : public EventConditional {
public:
    static constexpr const char* EventName = "OnEnemyDeadInBuff";

    Buff::EnemyBuffType BuffType = Buff::EnemyBuffType::None;
    SharedBool CastByHero;
    SharedInt CastByHeroID;
    SharedVector2 OutputPosition2;
    SharedVector3 OutputPosition3;
    /// Matches by `BuffId` in place of `BuffType`.
    SharedBool DiffByBuffId;
    SharedInt BuffId;

private:
    void Listen(bool listen) override { Route(listen, EventName, &OnEnemyDeadInBuff::ReceivedEvent); }
    void ReceivedEvent(TreeValue buffs, TreeValue position, TreeValue);
    bool Matches(const Buff::EnemyBuffBase& buff) const;
};

/// An enemy that this unit killed, or had a buff on, has died with a certain buff.
class OnEnemyDeadWithBuff : public EventConditional {
public:
    static constexpr const char* EventName = "EnemyDeadWithBuff";

    Buff::EnemyBuffType BuffType = Buff::EnemyBuffType::None;
    /// Matches by `BuffId` and `BuffIds` in place of `BuffType`.
    bool UseBuffId = false;
    SharedInt BuffId;
    SharedIntList BuffIds;
    bool SelfCast = false;
    SharedVector2 OutputPosition2;
    SharedVector3 OutputPosition3;

private:
    void Listen(bool listen) override { Route(listen, EventName, &OnEnemyDeadWithBuff::ReceivedEvent); }
    void ReceivedEvent(TreeValue buffs, TreeValue position);
    bool Matches(const Buff::EnemyBuffBase& buff) const;
};

/// For the lord: a hero has killed an enemy.
class OnEnemyDeadWithHeroInfo : public EventConditional {
public:
    static constexpr const char* EventName = "OnEnemyDeadWithHeroInfo";

    SharedHero Hero;

private:
    void Listen(bool listen) override { Route(listen, EventName, &OnEnemyDeadWithHeroInfo::ReceivedEvent); }
    void ReceivedEvent(TreeValue killer, TreeValue, TreeValue);
};

/// For a hero or a global hero. The outputs are written for every kill, also one that lacks the buff.
class OnEnemyKilledBySelfHero : public EventConditional {
public:
    static constexpr const char* EventName = "OnEnemyKilledBySelfHero";

    /// Asks for a buff: by `BuffTypes` with `UseBuffType`, else by `BuffId`, or when that is 0 by `BuffIds`.
    SharedBool KilledInBuff;
    SharedBool BuffCastBySelf;
    SharedInt BuffId;
    List<SharedInt> BuffIds;
    SharedBool UseBuffType;
    List<SharedInt> BuffTypes;
    SharedBool GetBuffLevel;
    SharedInt GetBuffLevelId;
    SharedInt OutPutLevel;
    SharedVector2 OutPosition2;
    SharedVector3 OutPosition3;

private:
    void Listen(bool listen) override { Route(listen, EventName, &OnEnemyKilledBySelfHero::ReceivedEvent); }
    void ReceivedEvent(TreeValue buffs, TreeValue position, TreeValue);
    bool Matches(const Buff::EnemyBuffBase& buff) const;
};

/// Needs a `HeroDamagedListener` on the hero.
class TREE_CATEGORY("GameCore/Events") OnHeroDamaged : public EventListening<ConditionalTask> {
public:
    enum class ElementFilter { None, Hero, Enemy };

    /// The kind of attacker; `None` takes any.
    ElementFilter Filter = ElementFilter::None;
    SharedFloat DamageAmount;
    SharedHero AttackerHero;
    SharedEnemy AttackerEnemy;

private:
    void Listen(bool listen) override { Route(listen, "OnHeroDamaged", &OnHeroDamaged::ReceivedEvent); }
    void ReceivedEvent(AttackContext context, int finalDamage);
};

/// A hero has died under this unit's buff on a custom attribute.
class OnHeroDeadWithCustomerBuff : public EventConditional {
public:
    SharedInt CustomerFieldIndex;

    const std::string& EventName() const { return BehaviorEventName(BehaviorEvents::OnHeroDeadWithBuff); }

private:
    void Listen(bool listen) override { Route(listen, EventName(), &OnHeroDeadWithCustomerBuff::ReceivedEvent); }
    void ReceivedEvent(TreeValue buff, TreeValue position);
};

/// A hero has died under a buff of this unit that passes each test that is switched on.
class OnHeroDeadWithTargetBuff : public EventConditional {
public:
    SharedBool UseType;
    Buff::HeroBuffType BuffType = Buff::HeroBuffType::None;
    SharedBool UseDistinct;
    SharedInt DistinctID = 0;
    SharedBool UseCaster;
    SharedInt CasterId;
    SharedBool UseGameFlag;
    Behaviors::GameFlag GameFlag = Behaviors::GameFlag::Self;
    SharedHero BuffOwner;
    SharedVector2 OutputPos2;

    const std::string& EventName() const { return BehaviorEventName(BehaviorEvents::OnHeroDeadWithBuff); }

private:
    void Listen(bool listen) override { Route(listen, EventName(), &OnHeroDeadWithTargetBuff::ReceivedEvent); }
    void ReceivedEvent(TreeValue value, TreeValue position);
};

/// Keeps the trees that it first finds for its whole life, also when its own tree starts afresh, until a reset. The
/// arguments that are set give the form.
class SendEventToMany : public ActionTask {
public:
    SharedGameObjectList targetGameObjects;
    SharedString eventName;
    SharedInt group;
    SharedVariable argument1, argument2, argument3;

    TreeStatus OnUpdate() override;
    void OnReset() override;

private:
    void FindTrees();
    void SendTo(BehaviorTree& tree) const;

    List<Ref<BehaviorTree>> _behaviorTrees;
};

}  // namespace GameCore::Behaviors
