// The bases of all buffs on heroes, and the interfaces through which a hit or a control effect consults them.
#pragma once

#include "battle/buffs/BuffBase.h"
#include "battle/buffs/HeroBuffType.h"
#include "battle/buffs/IHpShieldBuff.h"
#include "battle/units/AttackContext.h"
#include "battle/units/BuffProviders.h"

namespace App::GamePlay {
class Hero;
}

namespace App::GamePlay::Buff {

/// Copied wherever it is passed.
struct HeroBuffDisplayData {
    /// Shown while the buff lasts; may be empty.
    Ref<AssetRef> EffectPrefab;
    /// Only carried along.
    Color TintColor;
};

class IControlShieldBuff {
public:
    virtual ~IControlShieldBuff() = default;

    /// True when it has absorbed the control effect.
    virtual bool Action() = 0;
};

class IHeroBeforeDamageBuff {
public:
    virtual ~IHeroBeforeDamageBuff() = default;

    /// May change the hit before anything else looks at it.
    virtual void DoAction(AttackContext& attackContext) = 0;
};

class IHeroDelayDamageBuff {
public:
    virtual ~IHeroDelayDamageBuff() = default;

    /// Gives the part that the hero takes now. Adds a buff to the hero's set.
    virtual int DoDelayDamage(int damage, const Ref<IAttacker>& attacker) = 0;
};

class HeroBuffBase : public BuffBase {
public:
    /// Held, so that a caster destroyed meanwhile can still key the buffs that this one passes on; it tests false.
    const Ref<IHeroBuffProvider>& Caster() const { return _caster; }
    HeroBuffType BuffType() const { return _buffType; }
    void SetBuffType(HeroBuffType type) { _buffType = type; }
    bool CanPurify() const { return _canPurify; }
    void SetCanPurify(bool value) { _canPurify = value; }
    /// Empty while pooled.
    Ref<GamePlay::Hero> Owner() const { return _owner.Lock(); }
    const HeroBuffDisplayData& DisplayData() const { return _displayData; }

    void InitBasic(const HeroBuffDisplayData& displayData, const Ref<IHeroBuffProvider>& caster, int distinctID);
    void ApplyOn(const Ref<GamePlay::Hero>& hero);

protected:
    void Clear() override;
    void ApplyDisplay() override { SetEffect(DisplayData().EffectPrefab); }

    void SetEffect(const Ref<AssetRef>& asset);
    /// On the owner's set.
    void ChangeAttribute(HeroAttributeField field, float value) const;
    void KeepLongerDuration(float otherDuration);
    /// Holds the owner's skill trees at most once, and lifts only a hold of its own.
    void SetSkillsPaused(bool paused);
    bool HasPausedSkills() const { return _hasPausedSkills; }
    void SetTileVisible(bool visible) const;
    /// A living hero on another cell than the owner's that has no buff of this type and distinct id; may be empty.
    Ref<GamePlay::Hero> RandomHero() const;

private:
    Ref<IHeroBuffProvider> _caster;
    HeroBuffDisplayData _displayData;
    HeroBuffType _buffType = HeroBuffType::None;
    bool _canPurify = true;
    bool _hasPausedSkills = false;
    Weak<GamePlay::Hero> _owner;
};

/// `T` is the buff's record, which has a `Duration`.
template <class T>
class HeroBuffBaseOf : public HeroBuffBase {
public:
    using Data = T;

    const T& BuffData() const { return _buffData; }
    float Duration() const override { return _buffData.Duration; }
    void SetDuration(float duration) override { _buffData.Duration = duration; }

    void Init(T buffData, const HeroBuffDisplayData& displayData, const Ref<IHeroBuffProvider>& caster,
              int distinctID) {
        _buffData = std::move(buffData);
        InitBasic(displayData, caster, distinctID);
    }
    /// Folds in a second add under the same key; the set then restarts the timer.
    virtual void MergeData(const T& otherData) = 0;

protected:
    T _buffData;
};

}  // namespace App::GamePlay::Buff
