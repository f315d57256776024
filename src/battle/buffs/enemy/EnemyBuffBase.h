// The bases of all buffs on enemies.
#pragma once

#include "battle/buffs/EnemyBuffType.h"
#include "startup/pools/ObjectPool.h"

class EnemyBuffConfig;

namespace App::GamePlay {
class Enemy;
class IAttacker;
class IEnemyBuffProvider;
}  // namespace App::GamePlay

namespace App::GamePlay::Buff {

/// Pooled: once its set has removed it, the same object comes back as another buff.
class EnemyBuffBase : public Object, public Pool::IReusable {
public:
    int CasterID() const { return _casterID; }
    /// Empty when the caster is no attacker.
    const Ref<IAttacker>& Attacker() const { return _attacker; }
    int DistinctID() const { return _distinctID; }
    const Ref<EnemyBuffConfig>& Config() const { return _config; }
    EnemyBuffType BuffType() const { return _buffType; }
    void SetBuffType(EnemyBuffType type) { _buffType = type; }
    int SuperPositionCount() const { return _superpositionCount; }
    /// Empty while pooled.
    Ref<Enemy> Owner() const { return _owner.Lock(); }

    /// Negative for an endless buff.
    virtual float Duration() const = 0;
    virtual void SetDuration(float duration) = 0;
    virtual bool BuffFinished() const { return Duration() >= 0 && _timer >= Duration(); }

    void InitBasic(const Ref<EnemyBuffConfig>& config, const Ref<IEnemyBuffProvider>& caster, int casterID,
                   int distinctID);
    void ApplyOn(const Ref<Enemy>& enemy);
    void Update(float deltaTime);
    /// Only when the row asks for it.
    void RefreshTimer();
    /// The set removes the buff in its next tick.
    void SetEnded();

    void OnActive() override;
    void OnRecycle() override;
    void Destroy() override { Clear(); }

    Action<Ref<EnemyBuffConfig>> CreateEffect;
    Action<Ref<EnemyBuffConfig>> RemoveEffect;

protected:
    virtual void Clear();
    virtual void ApplyDisplay() { CreateEffect.Invoke(_config); }
    /// Before the data is known. A buff that keeps a count or a timer of its own starts it afresh here.
    virtual void OnEnable() {}
    virtual void OnAdded() {}
    virtual void OnRemoved() {}
    /// Work that may kill the owner comes last: the death recycles this buff.
    virtual void OnUpdate(float deltaTime) {}

    void ChangeAttribute(EnemyAttributeField field, float value) const;

    float _timer = 0;
    int _superpositionCount = 0;

private:
    int _casterID = 0;
    int _distinctID = 0;
    EnemyBuffType _buffType = EnemyBuffType::None;
    Ref<IAttacker> _attacker;
    Ref<EnemyBuffConfig> _config;
    Weak<Enemy> _owner;
};

/// `T` is the buff's record, which has a `Duration`.
template <class T>
class EnemyBuffBaseOf : public EnemyBuffBase {
public:
    using Data = T;

    const T& BuffData() const { return _buffData; }
    float Duration() const override { return _buffData.Duration; }
    void SetDuration(float duration) override { _buffData.Duration = duration; }

    void Init(T buffData, const Ref<EnemyBuffConfig>& config, const Ref<IEnemyBuffProvider>& caster, int casterID,
              int distinctID) {
        _buffData = std::move(buffData);
        InitBasic(config, caster, casterID, distinctID);
    }
    /// Folds in a second add under the same key.
    virtual void MergeData(const T& otherData) = 0;

protected:
    T _buffData;
};

}  // namespace App::GamePlay::Buff
