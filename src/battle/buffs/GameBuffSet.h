// The buffs of one battle, and their attribute sums.
#pragma once

#include "battle/buffs/BuffTable.h"
#include "battle/buffs/GameBuffs.h"
#include "foundation/Static.h"

namespace App::GamePlay::Buff {

/// Cleared at the end of each fight, and never saved. Queries also see buffs that have ended but are not yet removed.
class GameBuffSet : public Object {
public:
    explicit GameBuffSet(const Ref<Game>& game) : _game(game) {}

    static void ClearPool() { _poolSet->Clear(); }

    const Map<std::int64_t, Ref<GameBuffBase>>& Buffs() const { return _table.Buffs; }

    /// Adds a buff, or merges it into that of the same caster, id and type. Silent when another class holds that key.
    template <class T>
    void AddBuff(const typename T::Data& buffData, const GameBuffDisplayData& displayData,
                 const Ref<IGameBuffProvider>& caster, int distinctID, GameBuffType buffType) {
        const std::int64_t key = GetBuffKey(caster->GetGameBuffCasterID(), distinctID, buffType, caster->Game());
        if (!Buffs().ContainsKey(key)) {
            const Ref<T> buff = _poolSet->Get<T>();
            buff->Init(buffData, displayData, caster, distinctID);
            Insert(key, buff, buffType);
        } else if (const Ref<T> present = As<T>(Buffs()[key])) {
            present->MergeData(buffData);
            present->RefreshTimer();
        }
    }

    bool HasBuffType(GameBuffType buffType) const;
    bool HasBuffType(GameBuffType buffType, int casterId) const;
    bool HasBuffType(GameBuffType buffType, int casterId, int distinctID) const;
    /// `game` is the caster's battle.
    bool HasBuffByKey(int casterID, int distinctID, GameBuffType buffType, const Ref<Game>& game) const;
    int GetBuffCount() const { return Buffs().Count(); }
    int GetBuffCount(GameBuffType buffType) const;
    int GetBuffCount(GameBuffType buffType, int casterId) const;
    /// Lazy: see `BuffWalk`.
    BuffWalk<GameBuffBase> GetBuffsByType(GameBuffType buffType) const;
    List<Ref<GameBuffBase>> GetBuff(GameBuffType buffType) const;
    Ref<GameBuffBase> GetBuff(GameBuffType buffType, int distinctID) const;

    // These end the buffs; the next tick removes them.
    void RemoveBuff(GameBuffType buffType);
    void RemoveBuff(int casterId);
    void RemoveBuff(BuffProviderType type);

    void Update(float deltaTime);
    void Clear();

    void ChangeAttribute(GameBuffAttributeField field, float value) { _buffAttributes.GetOrAdd(field) += value; }
    float GetAttribute(GameBuffAttributeField field) const { return _buffAttributes.GetOrDefault(field); }

private:
    static std::int64_t GetBuffKey(int casterID, int distinctID, GameBuffType buffType, const Ref<Game>& game);
    void Insert(std::int64_t key, const Ref<GameBuffBase>& buff, GameBuffType buffType);

    static inline Oxbow::Static<Pool::ObjectPoolSet> _poolSet;

    Weak<Game> _game;
    Detail::BuffTable<GameBuffBase> _table;
    Map<GameBuffAttributeField, float> _buffAttributes;
};

}  // namespace App::GamePlay::Buff
