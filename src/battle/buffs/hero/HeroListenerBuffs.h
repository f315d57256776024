// Hero buffs that answer hits and kills, or call back their caster.
#pragma once

#include "battle/buffs/hero/HeroBuffBase.h"
#include "battle/units/FightElement.h"
#include "foundation/events/EventSubscriber.h"

namespace App::GamePlay {
class Enemy;
class EnemyDeadEvent;
class HeroDamagedEvent;
}  // namespace App::GamePlay

namespace App::GamePlay::Buff {

struct HeroHurtListenerBuffData {
    float Duration = 0;
    /// Seconds before the first report, and between two.
    float CD = 0;
    FightElementType AttackerType = FightElementType::Enemy;
};

/// Sends "OnHeroDamaged" with the owner, the damage and the attacker to the trees of the casting hero or lord.
class HeroHurtListenerBuff : public HeroBuffBaseOf<HeroHurtListenerBuffData> {
public:
    void MergeData(const Data& otherData) override { KeepLongerDuration(otherData.Duration); }

protected:
    void OnAdded() override;
    void OnUpdate(float deltaTime) override { _cd += deltaTime; }
    void OnRemoved() override { _eventSubscriber.Dispose(); }

private:
    void OnHeroDamaged(const HeroDamagedEvent& event);
    bool ListensTo(const Ref<IAttacker>& attacker) const;

    EventSubscriber _eventSubscriber;
    float _cd = 0;
};

struct HeroHealUponKillBuffData {
    float Duration = 0;
    /// A share of the owner's maximum hit points.
    float HealPercent = 0;
};

class HeroHealUponKillBuff : public HeroBuffBaseOf<HeroHealUponKillBuffData> {
public:
    void MergeData(const Data& otherData) override { _buffData = otherData; }

protected:
    void OnAdded() override;
    void OnRemoved() override { _subscriber.Dispose(); }

private:
    void OnEnemyDead(const EnemyDeadEvent& event);

    EventSubscriber _subscriber;
};

struct HeroTriggerBuffData {
    Ref<Enemy> Caster;
    /// The name of the event.
    std::string Key;
    float Duration = 0;
};

/// When it has run its full time, sends an event with the owner to the trees of an enemy that still lives.
class HeroTriggerBuff : public HeroBuffBaseOf<HeroTriggerBuffData> {
public:
    void MergeData(const Data& otherData) override {}

protected:
    void OnAdded() override;
    void OnUpdate(float deltaTime) override { _mTimer += deltaTime; }
    void OnRemoved() override;

private:
    float _oriTime = 0;
    float _mTimer = 0;
    int _casterLife = 0;
};

}  // namespace App::GamePlay::Buff
