// Buffs on a battle as a whole.
#pragma once

#include "battle/buffs/BuffBase.h"
#include "battle/units/BuffProviders.h"

namespace App::GamePlay {
class IAttacker;
}

namespace App::GamePlay::Buff {

enum class GameBuffType { None = 0, Attribute = 1 };

/// The battle itself reads only the two of the tower.
enum class GameBuffAttributeField {
    None = 0,
    TowerRecoverHpAddRatio = 1,
    TowerRecoverHpReduceRatio = 2,
    HeroRecoverHpAddRatio = 501,
    HeroRecoverHpReduceRatio = 502,
    EnemyHpAddRatio = 1001,
    EnemyHpReduceRatio = 1002,
};

/// Copied wherever it is passed.
struct GameBuffDisplayData {
    /// Shown while the buff lasts; may be empty.
    Ref<AssetRef> EffectPrefab;
    /// Only carried along.
    Color TintColor;
};

class GameBuffBase : public BuffBase {
public:
    Ref<IGameBuffProvider> Caster() const { return _caster.Lock(); }
    /// Empty when the caster is no attacker.
    Ref<IAttacker> CastElement() const;
    GameBuffType BuffType() const { return _buffType; }
    void SetBuffType(GameBuffType type) { _buffType = type; }
    /// Empty while pooled.
    Ref<Game> Owner() const { return _owner.Lock(); }
    const GameBuffDisplayData& DisplayData() const { return _displayData; }

    void InitBasic(const GameBuffDisplayData& displayData, const Ref<IGameBuffProvider>& caster, int distinctID);
    void ApplyOn(const Ref<Game>& game);

protected:
    void Clear() override;
    /// On the line where enemies arrive.
    void ApplyDisplay() override;

private:
    Weak<IGameBuffProvider> _caster;
    GameBuffDisplayData _displayData;
    GameBuffType _buffType = GameBuffType::None;
    Weak<Game> _owner;
};

/// `T` is the buff's record, which has a `Duration`.
template <class T>
class GameBuffBaseOf : public GameBuffBase {
public:
    using Data = T;

    const T& BuffData() const { return _buffData; }
    float Duration() const override { return _buffData.Duration; }
    void SetDuration(float duration) override { _buffData.Duration = duration; }

    void Init(T buffData, const GameBuffDisplayData& displayData, const Ref<IGameBuffProvider>& caster,
              int distinctID) {
        _buffData = std::move(buffData);
        InitBasic(displayData, caster, distinctID);
    }
    /// Folds in a second add under the same key.
    virtual void MergeData(const T& otherData) = 0;

protected:
    T _buffData;
};

struct GameAttributeBuffData {
    float Duration = 0;
    GameBuffAttributeField Field{};
    float Value = 0;
    /// Further stacks that are allowed. Below 1, the stronger add wins instead.
    int MaxSuperpositionCount = 0;
    float SuperpositionValue = 0;
};

class GameAttributeBuff : public GameBuffBaseOf<GameAttributeBuffData> {
public:
    void MergeData(const Data& otherData) override;

protected:
    void OnEnable() override { _superpositionCount = 0; }
    void OnAdded() override { ChangeSum(_buffData.Value); }
    void OnRemoved() override { ChangeSum(-_buffData.Value); }

private:
    void ChangeSum(float amount) const;
};

}  // namespace App::GamePlay::Buff
