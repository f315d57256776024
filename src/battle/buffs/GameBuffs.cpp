// Buffs on a battle as a whole.
#include "battle/buffs/GameBuffs.h"

#include "battle/Game.h"
#include "battle/buffs/GameBuffSet.h"
#include "battle/units/FightElement.h"
#include "battle/units/tower/Tower.h"

namespace App::GamePlay::Buff {

Ref<IAttacker> GameBuffBase::CastElement() const {
    return As<IAttacker>(Caster());
}

void GameBuffBase::InitBasic(const GameBuffDisplayData& displayData, const Ref<IGameBuffProvider>& caster,
                             int distinctID) {
    _caster = caster;
    _displayData = displayData;
    // A caster that is no `FightElement` leaves the unit empty, so `IsCastBy` is false for it
    // whatever the type.
    SetOrigin(As<FightElement>(caster), caster->GetGameBuffCasterID(), distinctID);
}

void GameBuffBase::ApplyOn(const Ref<Game>& game) {
    // A second call for the same battle must not run `OnAdded` again, which would count the value
    // twice.
    if (Owner() == game) return;
    _owner = game;
    ApplyDisplay();
    OnAdded();
}

void GameBuffBase::Clear() {
    // `OnRecycle` calls `OnRemoved` before this, while the owner is still there to have the value
    // taken off its sums.
    _owner = nullptr;
    BuffBase::Clear();
}

void GameBuffBase::ApplyDisplay() {
    if (!DisplayData().EffectPrefab) return;
    const Ref<Transform> root = Owner()->Root();
    // The tower's height is a world coordinate, while `ShowEffect` wants a position local to the
    // root.
    ShowEffect(DisplayData().EffectPrefab, root, root->InverseTransformPoint({0, Owner()->Tower()->Y(), 0}));
}

void GameAttributeBuff::MergeData(const Data& otherData) {
    if (!Owner() || !Owner()->GameBuffSet() || otherData.Field != _buffData.Field) return;
    // Only the gain is added, so the sum keeps matching `Value`, which `OnRemoved` subtracts: 0.1
    // beaten by 0.3 adds 0.2.
    if (const auto gain = Detail::MergeStacking(_buffData, otherData, _superpositionCount)) ChangeSum(*gain);
}

void GameAttributeBuff::ChangeSum(float amount) const {
    if (const Ref<Game> game = Owner()) game->GameBuffSet()->ChangeAttribute(_buffData.Field, amount);
}

}  // namespace App::GamePlay::Buff
