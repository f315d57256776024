// Tasks that heal and revive heroes, and that read and serve the lord.
#pragma once

#include "battle/behaviours/ElementTasks.h"
#include "battle/behaviours/conditions/EventConditional.h"
#include "engine/tween/Tween.h"

namespace App::GamePlay::Behaviors {

/// Heals `HeroList`, then `Hero`.
class AddHeroHp : public ElementAction {
public:
    SharedHeroList HeroList;
    SharedHero Hero;
    SharedInt Hp;
    /// A share of the maximum on top, for `Hero` only.
    SharedFloat HpRatio;

    TreeStatus OnUpdate() override;
};

class AddHeroHpByRatio : public ElementAction {
public:
    SharedHeroList HeroList;
    SharedHero Hero;
    SharedFloat MaxHpRatio;

    TreeStatus OnUpdate() override;
};

class ReviveHero : public ElementAction {
public:
    SharedHero Hero;
    /// 0 for full hit points.
    SharedInt Hp;

    TreeStatus OnUpdate() override;
};

/// Works on `Hero`, else on the acting hero, and fails without either.
class ReviveCountTask : public ElementAction {
public:
    SharedHero Hero;

    TreeStatus OnUpdate() override;

protected:
    virtual void Serve(GamePlay::Hero& hero) = 0;
};

class AddHeroAutoReviveCount : public ReviveCountTask {
public:
    SharedInt Count = 1;

private:
    void Serve(GamePlay::Hero& hero) override;
};

class GetHeroAutoReviveCount : public ReviveCountTask {
public:
    SharedInt Count;

private:
    void Serve(GamePlay::Hero& hero) override;
};

class GetHeroRevivedCount : public ReviveCountTask {
public:
    SharedInt Count;

private:
    void Serve(GamePlay::Hero& hero) override;
};

/// Brings the hero's picture to the front and makes it bounce.
class HeroStartFight : public ElementAction {
public:
    TreeStatus OnUpdate() override;

private:
    TweenRef _punch;
};

class HeroStopFight : public ElementAction {
public:
    TreeStatus OnUpdate() override;
};

/// Adds `InputEnergy`, or else gives back the cost of a skill. The maximum does not limit it.
class AddLordEnergy : public ElementAction {
public:
    SharedInt InputEnergy;
    SharedInt SkillValueConfigID;

    TreeStatus OnUpdate() override;
};

/// Fails on any tree but the lord's.
class GetLordEnergy : public ElementAction {
public:
    SharedInt MaxEnergy;
    SharedInt Energy;

    TreeStatus OnUpdate() override;
};

/// The lord's hit points are the tower's.
class GetLordHp : public ElementAction {
public:
    SharedInt CurrentHp;
    SharedInt MaxHp;
    SharedFloat Percent;

    TreeStatus OnUpdate() override;
};

/// Fails on any tree but the lord's.
class GetLordGameObject : public ElementAction {
public:
    SharedGameObject LordGo;

    TreeStatus OnUpdate() override;
};

/// Reports the outcome of the skill in a slot before its tree has ended.
class DoLordSkillCallBack : public ElementAction {
public:
    SharedInt SkillIndex;
    SharedBool Success;

    TreeStatus OnUpdate() override;
};

/// Waits for "ReleaseSkill" with a certain field as first of three arguments, and reads that attribute of the lord.
class CheckLordSkillFieldEvent : public EventConditional {
public:
    SharedLordField FieldID;
    /// Takes the number `InputFieldID` in place of `FieldID`.
    SharedBool UseInputValue = false;
    SharedInt InputFieldID;
    /// Keeps running where it would fail.
    SharedBool Wait;
    SharedBool IsIntValue = false;
    SharedFloat FloatValue;
    SharedInt IntValue;

    TreeStatus OnUpdate() override;
    void OnReset() override { _receivedField = {}; }

private:
    void Listen(bool listen) override;
    /// Only notes that an event came; the task registers the other form.
    void ReceivedEvent();
    void ReceivedEvent(TreeValue field, TreeValue, TreeValue);

    const std::string _eventName = BehaviorEventName(BehaviorEvents::ReleaseSkill);
    LordAttributeField _receivedField{};
};

}  // namespace App::GamePlay::Behaviors
