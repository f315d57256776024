// Hero buffs that stop or hinder the hero's skills.
#pragma once

#include "battle/buffs/hero/HeroBuffBase.h"

namespace App::GamePlay::Buff {

struct HeroStunBuffData {
    float Duration = 0;
    /// Seconds before the stun starts, on top of `Duration`.
    float Delay = 0;
    Color HeroColor;
};

/// Pauses the skill trees and tints the tile. Control resistance shortens it.
class HeroStunBuff : public HeroBuffBaseOf<HeroStunBuffData> {
public:
    void MergeData(const Data& otherData) override;

protected:
    void OnAdded() override;
    void OnUpdate(float deltaTime) override;
    void OnRemoved() override;

private:
    void ExecuteStun();
    void Tint(Color color) const;

    float _delayTimer = 0;
    bool _startTimer = false;
};

struct HeroSilenceBuffData {
    float Duration = 0;
};

class HeroSilenceBuff : public HeroBuffBaseOf<HeroSilenceBuffData> {
public:
    void MergeData(const Data& otherData) override { KeepLongerDuration(otherData.Duration); }

protected:
    void OnAdded() override { SetSkillsPaused(true); }
    void OnRemoved() override { SetSkillsPaused(false); }
};

struct HeroBlindBuffData {
    float MissRatio = 0;
    float Duration = 0;
};

/// An enemy that the owner hits reads it.
class HeroBlindBuff : public HeroBuffBaseOf<HeroBlindBuffData> {
public:
    void MergeData(const Data& otherData) override {
        if (otherData.MissRatio > _buffData.MissRatio) _buffData = otherData;
    }
};

struct DiffusibleHeroRenderCurseBuffData {
    /// Both times are on the curse's own clock, which runs at double speed.
    float Duration = 0;
    float Delay = 0;
    Ref<AssetRef> DelayEffect;
    Ref<AssetRef> CurseEffect;
    HeroAttributeField EndBuffAttribute{};
    float EndBuffValue = 0;
    int EndBuffDistinctID = 0;
    Ref<AssetRef> EndBuffEffect;
    float EndBuffDuration = 0;
};

/// Waits, then stuns and hides its host. A survivor is left an attribute buff; from a dead host the curse jumps on.
class DiffusibleHeroRenderCurseBuff : public HeroBuffBaseOf<DiffusibleHeroRenderCurseBuffData> {
public:
    enum class State { None, Delay, Active, Ended };

    State CurrentState() const { return _curState; }
    /// Runs `OnStateChanged` when `state` differs from the state last changed to.
    void SetCurrentState(State state);
    void MergeData(const Data& otherData) override {}

protected:
    void ApplyDisplay() override {}
    void OnAdded() override;
    void OnUpdate(float deltaTime) override;
    void OnRemoved() override;

private:
    void OnStateChanged();
    void ExecuteStun();
    void CancelStun();
    bool IsFighting() const;
    void LeaveEndBuff() const;
    void Jump() const;

    State _preState = State::None;
    State _curState = State::None;
};

}  // namespace App::GamePlay::Buff
