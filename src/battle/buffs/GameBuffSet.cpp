// The buffs of one battle, and their attribute sums.
#include "battle/buffs/GameBuffSet.h"

#include "battle/Game.h"

namespace App::GamePlay::Buff {

bool GameBuffSet::HasBuffType(GameBuffType buffType) const {
    return GetBuffCount(buffType) > 0;
}

bool GameBuffSet::HasBuffType(GameBuffType buffType, int casterId) const {
    return GetBuffCount(buffType, casterId) > 0;
}

bool GameBuffSet::HasBuffType(GameBuffType buffType, int casterId, int distinctID) const {
    return _table.CountIf([&](const GameBuffBase& buff) {
        return buff.BuffType() == buffType && buff.CasterID() == casterId && buff.DistinctID() == distinctID;
    }) > 0;
}

// One lookup by key instead of a walk. Unlike the counts above, it also depends on the caster's
// battle.
bool GameBuffSet::HasBuffByKey(int casterID, int distinctID, GameBuffType buffType, const Ref<Game>& game) const {
    return Buffs().ContainsKey(GetBuffKey(casterID, distinctID, buffType, game));
}

int GameBuffSet::GetBuffCount(GameBuffType buffType) const {
    return _table.CountIf([&](const GameBuffBase& buff) { return buff.BuffType() == buffType; });
}

int GameBuffSet::GetBuffCount(GameBuffType buffType, int casterId) const {
    return _table.CountIf(
        [&](const GameBuffBase& buff) { return buff.BuffType() == buffType && buff.CasterID() == casterId; });
}

BuffWalk<GameBuffBase> GameBuffSet::GetBuffsByType(GameBuffType buffType) const {
    // `BuffWalk` takes a plain function pointer, so this lambda cannot capture; the type reaches
    // it as the walk's first number.
    const auto ofType = [](const GameBuffBase& buff, int type, int) {
        return static_cast<int>(buff.BuffType()) == type;
    };
    return {Buffs(), ofType, static_cast<int>(buffType)};
}

// The matches are copied to a new list, so the table may change while the caller goes through
// them.
List<Ref<GameBuffBase>> GameBuffSet::GetBuff(GameBuffType buffType) const {
    return _table.Where([&](const GameBuffBase& buff) { return buff.BuffType() == buffType; });
}

// Casters are not compared: if several used this id, the first in table order is given. Null when
// none matches.
Ref<GameBuffBase> GameBuffSet::GetBuff(GameBuffType buffType, int distinctID) const {
    return _table.Find(
        [&](const GameBuffBase& buff) { return buff.BuffType() == buffType && buff.DistinctID() == distinctID; });
}

void GameBuffSet::Update(float deltaTime) {
    _table.Update(deltaTime, *_poolSet);
}

void GameBuffSet::Clear() {
    // The buffs go before the sums: a recycled attribute buff subtracts its value as it leaves.
    // With the sums emptied first, a buff of 0.2 would leave -0.2 behind for the next fight.
    _table.Clear(*_poolSet);
    _buffAttributes.Clear();
}

// Fields overlap: type 1 gives 1 << 6 = 64 and distinct id 16 gives 16 << 2 = 64, so ids 0 and 16
// of one caster share a key.
std::int64_t GameBuffSet::GetBuffKey(int casterID, int distinctID, GameBuffType buffType, const Ref<Game>& game) {
    return Detail::BuffKey(casterID, distinctID, static_cast<int>(buffType), game);
}

void GameBuffSet::Insert(std::int64_t key, const Ref<GameBuffBase>& buff, GameBuffType buffType) {
    buff->SetBuffType(buffType);
    _table.Buffs.Add(key, buff);
    // Comes last, so that `OnAdded` runs with the type set and the buff already in the table.
    buff->ApplyOn(_game.Lock());
}

void GameBuffSet::RemoveBuff(GameBuffType buffType) {
    // Even an endless buff ends, as `SetEnded` replaces its negative duration by 0. Its value
    // stays in the sums until the tick removes it.
    _table.EndIf([&](const GameBuffBase& buff) { return buff.BuffType() == buffType; });
}

void GameBuffSet::RemoveBuff(int casterId) {
    _table.EndIf([&](const GameBuffBase& buff) { return buff.CasterID() == casterId; });
}

void GameBuffSet::RemoveBuff(BuffProviderType type) {
    _table.EndIf([&](const GameBuffBase& buff) { return buff.IsPurifiedBy(type, _game.Lock()); });
}

}  // namespace App::GamePlay::Buff
