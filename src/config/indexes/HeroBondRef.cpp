// Tells which stages of the hero bonds the player has reached, and what they give in a battle.
#include "config/indexes/HeroBondRef.h"

#include "config/indexes/PlayerFacts.h"
#include "data/HeroUpdateEvent.h"

namespace App::Config::Ref {

namespace {

// The order of the arguments matters, and the callers use it both ways round: `TakesEffect` looks
// for the bond's heroes in the battle, `GetActiveBondListOf` for the battle's heroes in the bond.
bool ContainsAll(const List<int>& whole, const List<int>& part) {
    return part.All([&](int heroId) { return whole.Contains(heroId); });
}

// For a bond of heroes 1, 2 and 3 and a battle with 1 and 2, an `AllHeroAppear` stage gives
// nothing, while an `InBond` stage still serves the two present. An unknown type has no effect.
bool TakesEffect(const HeroBondAssembleConfig& stage, const HeroBondConfig& bond, const List<int>& appearHeroes) {
    switch (stage.EffectConditionType) {
        case HeroBondEffectConditionType::AllHeroAppear: return ContainsAll(appearHeroes, bond.HeroId);
        case HeroBondEffectConditionType::InBond: return true;
        default: return false;
    }
}

}  // namespace

HeroBondRef::HeroBondRef(Base::Ref<HeroBondConfigTable> bonds, Base::Ref<HeroBondAssembleConfigTable> assembles)
    : _bond(std::move(bonds)), _assemble(std::move(assembles)) {
    // Tests the members, since the parameters have been moved from. The other methods rely on both
    // tables being there, and a failure here comes before the subscription.
    if (!_bond || !_assemble) throw NullReferenceError("the bond index lacks a table");
    _subscriber.Subscribe<UserData::HeroUpdateEvent>(BindWeak(this, &HeroBondRef::OnHeroUpdated));
}

void HeroBondRef::Dispose() {
    // Ends only the reports on hero updates. The tables stay held, so the queries can still be
    // answered.
    _subscriber.Dispose();
}

bool HeroBondRef::CheckCondition(int bondId, int assembleId) const {
    return Holds(bondId, assembleId, PlayerFacts::HeroLevel);
}

bool HeroBondRef::CheckConditionByHeroLevel(int bondId, int assembleId, int targetHeroId, int targetHeroLevel) const {
    // Only the target hero's level is replaced, and that hero counts as owned even if the player
    // lacks it. The others keep their present levels.
    return Holds(bondId, assembleId, [=](int heroId) {
        return heroId == targetHeroId ? std::optional(targetHeroLevel) : PlayerFacts::HeroLevel(heroId);
    });
}

bool HeroBondRef::Holds(int bondId, int assembleId, const LevelOf& levelOf) const {
    const auto bond = _bond->GetRowData(bondId);
    const auto stage = _assemble->GetRowData(assembleId);
    if (!bond || !stage) return false;
    // Both known conditions share the test below; any other kind is never met.
    if (stage->ConditionId != HeroBondConditionType::HeroUnlock &&
        stage->ConditionId != HeroBondConditionType::HeroLevelReached) {
        return false;
    }
    return bond->HeroId.All([&](int heroId) {
        const std::optional<int> level = levelOf(heroId);
        // With a `ConditionParam` of 10, level 10 passes and 9 fails. A hero without a level fails
        // whatever the parameter is.
        return level && static_cast<float>(*level) >= stage->ConditionParam;
    });
}

Map<int, List<int>> HeroBondRef::GetHeroValidAssembleIds() const {
    Map<int, List<int>> valid;
    for (const auto& [bondId, bond] : _bond->Rows()) {
        for (const int stageId : bond->BondAssembleId) {
            // The entry is made only once a stage holds, which keeps bonds without valid stages
            // out of the map.
            if (CheckCondition(bondId, stageId)) valid.GetOrAdd(bondId).Add(stageId);
        }
    }
    return valid;
}

List<HeroBondRef::FieldBonus> HeroBondRef::GetValidFields(GamePlay::Game& game) const {
    return GetValidFieldsOf(PlayerFacts::HeroesIn(game));
}

// Gives one entry for each hero, bond and stage that fit, and sums nothing. A higher stage does
// not replace a lower one: a hero whose bond has two effective stages gets both bonuses.
List<HeroBondRef::FieldBonus> HeroBondRef::GetValidFieldsOf(const List<int>& appearHeroes) const {
    const Map<int, List<int>> valid = GetHeroValidAssembleIds();
    List<FieldBonus> bonuses;
    for (const int heroId : appearHeroes) {
        for (const auto& [bondId, stageIds] : valid) {
            // Neither this row nor the stage's below needs a check for empty, because `Holds` has
            // already found both for each pair in `valid`.
            const auto bond = _bond->GetRowData(bondId);
            if (!bond->HeroId.Contains(heroId)) continue;
            for (const int stageId : stageIds) {
                const auto stage = _assemble->GetRowData(stageId);
                if (TakesEffect(*stage, *bond, appearHeroes))
                    bonuses.Add({heroId, stage->EffectFieldId, stage->EffectParam});
            }
        }
    }
    return bonuses;
}

List<int> HeroBondRef::GetActiveBondList(GamePlay::Game& game) const {
    return GetActiveBondListOf(PlayerFacts::HeroesIn(game));
}

List<int> HeroBondRef::GetActiveBondListOf(const List<int>& appearHeroes) const {
    // A bond of heroes 1, 2 and 3 is listed for a battle with 1 and 2, but not for one with 1 and
    // 4.
    return GetHeroValidAssembleIds().Keys().Where(
        [&](int bondId) { return ContainsAll(_bond->GetRowData(bondId)->HeroId, appearHeroes); });
}

List<HeroBondRef::BondLevel> HeroBondRef::GetLevelsReached(int heroId, int oldLevel, int level) const {
    List<BondLevel> reached;
    for (const auto& [bondId, bond] : _bond->Rows()) {
        if (!bond->HeroId.Contains(heroId)) continue;
        for (const int stageId : bond->BondAssembleId) {
            // Only a crossing counts: for a stage at level 10, a rise from 9 to 11 is reported and
            // one from 10 to 11 is not. Both levels are passed in, so the result does not depend
            // on whether the player's data already holds the new one.
            if (!CheckConditionByHeroLevel(bondId, stageId, heroId, oldLevel) &&
                CheckConditionByHeroLevel(bondId, stageId, heroId, level)) {
                reached.Add({bondId, bond->BondAssembleId.IndexOf(stageId) + 1});
            }
        }
    }
    return reached;
}

void HeroBondRef::OnHeroUpdated(const UserData::HeroUpdateEvent& evt) {
    // `level` is the stage's place in its bond, not the level of the hero.
    for (const auto& [bondId, level] : GetLevelsReached(evt.HeroId(), evt.OldLevel(), evt.Level())) {
        PlayerFacts::ReportBondUnlock(bondId, level);
    }
}

}  // namespace App::Config::Ref
