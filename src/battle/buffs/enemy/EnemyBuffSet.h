// The buffs of one enemy, with their cooldowns, shared effects and attribute sums.
#pragma once

#include "battle/buffs/BuffWalk.h"
#include "battle/buffs/enemy/EnemyBuffBase.h"
#include "foundation/Static.h"

namespace App::GamePlay::Buff {

class EnemyDotBuff;

/// Lasts for one life of its enemy. A finished buff stays in the table until the next tick; queries count it only
/// with `compriseCooldown`.
class EnemyBuffSet : public Object {
public:
    using BuffList = List<Ref<EnemyBuffBase>>;

    explicit EnemyBuffSet(const Ref<Enemy>& owner) : _owner(owner) {}

    static void ClearPool() { _poolSet->Clear(); }

    const Map<std::int64_t, Ref<EnemyBuffBase>>& Buffs() const { return _buffs; }

    /// Adds a buff, or merges it into that of the same row and caster. False while that key cools down or is held by
    /// a finished buff or another class.
    template <class T>
    bool AddBuff(const typename T::Data& buffData, const Ref<IEnemyBuffProvider>& caster,
                 const Ref<EnemyBuffConfig>& config, EnemyBuffType buffType) {
        const Slot slot = FindSlot(caster, config);
        if (!slot.IsOpen) return false;
        if (slot.Present) {
            const Ref<T> present = As<T>(slot.Present);
            if (!present) return false;
            present->MergeData(buffData);
            present->RefreshTimer();
            return true;
        }
        const Ref<T> buff = _poolSet->Get<T>();
        buff->Init(buffData, config, caster, slot.CasterId, slot.DistinctId);
        Insert(buff, buffType);
        return true;
    }

    bool HasBuffType(EnemyBuffType buffType, bool compriseCooldown = false) const;
    bool HasBuffDistinctById(int buffId, bool compriseCooldown = false) const;
    bool HasBuffDistinctByIdAndCaster(int buffId, const Ref<IAttacker>& caster, bool compriseCooldown = false) const;
    /// Finished buffs count; those of type `None` do not.
    bool HasBuffButExceptType(EnemyBuffType buffType) const;
    Ref<EnemyBuffBase> GetBuff(EnemyBuffType buffType, bool compriseCooldown = false) const;
    Ref<EnemyBuffBase> GetBuff(int buffId, bool compriseCooldown = false) const;
    BuffList GetBuffs(EnemyBuffType buffType, bool compriseCooldown = false) const;
    /// Lazy: see `BuffWalk`.
    BuffWalk<EnemyBuffBase> GetBuffs(int buffId, bool compriseCooldown = false) const;
    /// Those that bleed, scorch or poison.
    List<Ref<EnemyDotBuff>> GetDotBuffs(bool compriseCooldown = false) const;
    /// The action may change the set, and kill its owner.
    void Foreach(EnemyBuffType buffType, const Action<Ref<EnemyBuffBase>>& action, bool compriseCooldown = false) const;
    void Foreach(const Action<Ref<EnemyBuffBase>>& action, bool compriseCooldown = false) const;

    // These end the buffs; the next tick removes them.
    void RemoveBuff(EnemyBuffType buffType);
    void RemoveBuff(int buffID);
    void RemoveBuffByCaster(EnemyBuffType buffType, const Ref<IAttacker>& caster);
    void RemoveBuffByCaster(int buffID, const Ref<IAttacker>& caster);
    void RemoveBuffByLabel(int label);

    void Update(float deltaTime);
    /// Tells the trees of each buff's caster and of the killer, which may be empty, then clears the set.
    void OnDied(const Ref<IAttacker>& killer);
    /// Cooldowns and attribute sums stay.
    void Clear();

    void ChangeAttribute(EnemyAttributeField field, float value) { _buffAttributes.GetOrAdd(field) += value; }
    float GetAttribute(EnemyAttributeField field) const { return _buffAttributes.GetOrDefault(field); }

private:
    struct Slot {
        int CasterId = 0;
        int DistinctId = 0;
        bool IsOpen = false;
        Ref<EnemyBuffBase> Present;
    };

    struct BuffEffect {
        Ref<GameObject> Effect;
        int Count = 0;
    };

    static std::int64_t GetBuffKey(int casterId, int distinctID) { return distinctID | (casterId << 16); }
    Slot FindSlot(const Ref<IEnemyBuffProvider>& caster, const Ref<EnemyBuffConfig>& config) const;
    void Insert(const Ref<EnemyBuffBase>& buff, EnemyBuffType buffType);
    void CoolDown(float deltaTime);
    void AdvanceBuffs(float deltaTime);
    void RemoveEnded();
    void AddEffect(Ref<EnemyBuffConfig> config);
    void RemoveEffect(Ref<EnemyBuffConfig> config);

    static inline Oxbow::Static<Pool::ObjectPoolSet> _poolSet;

    Weak<Enemy> _owner;
    Map<std::int64_t, Ref<EnemyBuffBase>> _buffs;
    Map<std::int64_t, BuffEffect> _buffEffect;
    Map<EnemyAttributeField, float> _buffAttributes;
    Map<std::int64_t, float> _buffCDs;
    // Scratch lists of the tick. `Clear` empties them, which ends a walk that is under way.
    BuffList _tickingBuffs;
    BuffList _endedBuffs;
    List<std::int64_t> _buffKeysToRemove;
};

}  // namespace App::GamePlay::Buff
