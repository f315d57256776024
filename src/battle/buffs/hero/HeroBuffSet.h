// The buffs of one hero, and its attribute sums.
#pragma once

#include "battle/buffs/BuffTable.h"
#include "battle/buffs/hero/HeroBuffBase.h"
#include "foundation/Static.h"
#include "foundation/events/Event.h"

namespace App::GamePlay::Buff {

/// On the hero's battle; also for an add that was merged.
class HeroBuffAddedEvent : public EventBase<Ref<GamePlay::Hero>, HeroBuffType> {
public:
    const Ref<GamePlay::Hero>& Hero() const { return Field1(); }
    HeroBuffType Buff() const { return Field2(); }
};

/// Queries also see buffs that have ended but are not yet removed.
class HeroBuffSet : public Object {
public:
    /// Keeps apart the two buffs of a pair that share caster, id and type.
    static constexpr int SecondKeyVariant = 1;

    explicit HeroBuffSet(const Ref<GamePlay::Hero>& owner) : _owner(owner) {}

    static void ClearPool() { _poolSet->Clear(); }

    const Map<std::int64_t, Ref<HeroBuffBase>>& Buffs() const { return _table.Buffs; }

    /// Adds a buff, or merges it into that of the same caster, id, type and `keyVariant`. Silently refused by
    /// invincibility, stun immunity and stun shields, when another class holds the key, and during `Clear`.
    template <class T>
    void AddBuff(const typename T::Data& buffData, const HeroBuffDisplayData& displayData,
                 const Ref<IHeroBuffProvider>& caster, int distinctID, HeroBuffType buffType, int keyVariant = 0) {
        if (Refuses(buffType)) return;
        const std::int64_t key = GetBuffKey(caster->GetHeroBuffCasterID(), distinctID, buffType, caster->Game()) +
                                 (static_cast<std::int64_t>(keyVariant) << 32);
        if (!Buffs().ContainsKey(key)) {
            const Ref<T> buff = _poolSet->Get<T>();
            buff->Init(buffData, displayData, caster, distinctID);
            Insert(key, buff, buffType);
        } else if (const Ref<T> present = As<T>(Buffs()[key])) {
            present->MergeData(buffData);
            present->RefreshTimer();
        } else {
            return;
        }
        AnnounceAdded(buffType);
    }
    /// For an add that must not merge with any other.
    int NewKeyVariant() { return ++_lastKeyVariant; }

    bool HasBuffType(HeroBuffType buffType) const;
    bool HasBuffType(HeroBuffType buffType, int casterId) const;
    bool HasBuffType(HeroBuffType buffType, int casterId, int distinctID) const;
    bool HasBuffTypeByDistinctID(HeroBuffType buffType, int distinctID) const;
    /// `game` is the caster's battle.
    bool HasBuffByKey(int casterID, int distinctID, HeroBuffType buffType, const Ref<Game>& game) const;
    int GetBuffCount() const { return Buffs().Count(); }
    int GetBuffCount(HeroBuffType buffType) const;
    int GetBuffCount(HeroBuffType buffType, int casterId) const;
    /// Lazy: see `BuffWalk`.
    BuffWalk<HeroBuffBase> GetBuffsByType(HeroBuffType buffType) const;
    List<Ref<HeroBuffBase>> GetBuff(HeroBuffType buffType) const;
    Ref<HeroBuffBase> GetBuff(HeroBuffType buffType, int distinctID) const;

    /// Offers one harmful effect to the control shields. True when one has absorbed it.
    bool DoShield();
    /// Shortened by the control resistance, down to 0.
    float ChangeControlBuffDuration(float duration) const;

    // These end the buffs that can be purified; the next tick removes them.
    void RemoveBuff(HeroBuffType buffType);
    void RemoveBuff(int casterId);
    void RemoveBuff(HeroBuffType buffType, int distinctID);
    void RemoveBuff(int casterId, int distinctID);
    void RemoveBuff(BuffProviderType type);

    void Update(float deltaTime);
    /// Tells the trees of each living buff's caster. Call it before `Clear`.
    void OnDie();
    /// Also forgets the amounts that were added without a buff.
    void Clear();

    void ChangeAttribute(HeroAttributeField field, float value) { _buffAttributes.GetOrAdd(field) += value; }
    float GetAttribute(HeroAttributeField field) const { return _buffAttributes.GetOrDefault(field); }

private:
    static std::int64_t GetBuffKey(int casterID, int distinctID, HeroBuffType buffType, const Ref<Game>& game);
    bool Refuses(HeroBuffType buffType);
    bool RefusesStun();
    template <class Shield>
    bool OfferTo();
    void Insert(std::int64_t key, const Ref<HeroBuffBase>& buff, HeroBuffType buffType);
    void AnnounceAdded(HeroBuffType buffType) const;
    void TellCasterOfDeath(const Ref<HeroBuffBase>& buff) const;

    static inline Oxbow::Static<Pool::ObjectPoolSet> _poolSet;

    Weak<GamePlay::Hero> _owner;
    Detail::BuffTable<HeroBuffBase> _table;
    Map<HeroAttributeField, float> _buffAttributes;
    int _lastKeyVariant = SecondKeyVariant;
};

}  // namespace App::GamePlay::Buff
