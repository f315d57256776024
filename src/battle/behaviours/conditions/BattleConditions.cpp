// Conditions on a battle as a whole, its tower and its skill fields. A missing battle fails them.
#include "battle/behaviours/conditions/BattleConditions.h"

#include "battle/CampUtility.h"
#include "battle/Game.h"
#include "battle/behaviours/BehaviorGameUtility.h"
#include "battle/buffs/hero/HeroBuffSet.h"
#include "battle/skills/SkillSet.h"
#include "battle/units/IGameProvider.h"
#include "battle/units/enemies/EnemyRefresher.h"
#include "battle/units/heroes/Hero.h"
#include "battle/units/lord/Lord.h"
#include "battle/units/lord/LordItem.h"
#include "battle/units/tower/Tower.h"

namespace App::GamePlay::Behaviors {

// Answers questions about a battle with success or failure in a single tick. Most conditions test
// Game() before they read from it, so a missing battle gives failure instead of a null access.
// Conditions that watch for change keep a snapshot from their first tick and compare later values
// with it; DropConditional and OnTowerBeHit renew it in OnEnd. This method finds the provider once
// and remembers even a failed search, but asks the provider for its battle on each call, so the
// answer may change.
Ref<Game> BattleConditional::Game() const {
    if (!std::exchange(_providerLooked, true)) _gameProvider = GetComponent<IGameProvider>();
    return _gameProvider ? _gameProvider->Game() : nullptr;
}

TreeStatus HasHero::OnUpdate() {
    return SuccessIf(Game() && Game()->AppearHeroes().ContainsKey(HeroId));
}

TreeStatus HasRivalGame::OnUpdate() {
    return SuccessIf(Game() && BehaviorGameUtility::GetGame(GameFlag::Rival, Game()));
}

TreeStatus IsGameOnFighting::OnUpdate() {
    Ref<GamePlay::Game> game;
    return SuccessIf(BehaviorGameUtility::TryGetGame(TargetGame, Game(), game));
}

TreeStatus IsGameReverseY::OnUpdate() {
    return SuccessIf(Game() && Game()->ReverseY);
}

TreeStatus IsOnPVP::OnUpdate() {
    return SuccessIf(BehaviorGameUtility::OnPVP());
}

TreeStatus IsRival::OnUpdate() {
    return SuccessIf(Game() && Game()->IsRival());
}

// Fails as well when the battle has no lord.
TreeStatus IsLordInCamp::OnUpdate() {
    const auto game = BehaviorGameUtility::GetGame(GameFlag, Game());
    const Ref<Lord> lord = game ? game->LordItem()->Lord() : nullptr;
    return SuccessIf(lord && App::Camp::CampUtility::IsLordInCamp(lord->ID(), CampId));
}

// A recorded day below 1 counts as no record. With day 3 recorded and a cooldown of 2, day 4 fails
// (1 < 2) and day 5 succeeds (2 >= 2).
TreeStatus IsDayCooldownReady::OnUpdate() {
    if (!Game()) return TreeStatus::Failure;
    const int lastDay = Game()->GetGameIntRecord(Key);
    return SuccessIf(lastDay < 1 || Game()->Day() - lastDay >= CoolDownDay);
}

// The first tick takes the snapshot and compares against it at once, so it finds no drop. Without
// a battle, Drop gives 0 and the task fails.
TreeStatus DropConditional::OnUpdate() {
    if (!_inited) Init();
    return SuccessIf(Drop() > 0);
}

// Moves the snapshot to the present value, so a drop already reported is not reported again by the
// next run.
void DropConditional::OnEnd() {
    Init();
}

// Stays uninitialised without a battle, so the next tick tries again.
void DropConditional::Init() {
    _inited = static_cast<bool>(Game());
    if (_inited) _startValue = GetCurrentValue();
}

TreeStatus OnKilledAnEnemy::OnUpdate() {
    if (!Game()) return TreeStatus::Failure;
    if (!_inited) {
        _startValue = GetCurrentValue();
        _inited = true;
    }
    return SuccessIf(GetCurrentValue() > _startValue);
}

// Reads the battle unchecked; OnUpdate returns before calling it when there is none.
int OnKilledAnEnemy::GetCurrentValue() const {
    return Game()->EnemyRefresher()->AliveEnemies().Count();
}

TreeStatus OnTowerBeAttacked::OnUpdate() {
    // Must come before the base call, which may take the snapshot. It is written on failure too: 0
    // before the first snapshot, 20 for a fall from 100 to 80, and -20 for a rise from 80 to 100.
    OutPutDeltaHp = Drop();
    return DropConditional::OnUpdate();
}

int OnTowerBeAttacked::GetCurrentValue() const {
    return Game()->Tower()->Hp();
}

// Either value falling is enough, so a hit taken wholly by the shield counts, even if hit points
// rose meanwhile.
TreeStatus OnTowerBeHit::OnUpdate() {
    if (!_init) Init();
    return SuccessIf(Game() && (Game()->Tower()->Hp() < _startHp || Game()->Tower()->Shield() < _startShield));
}

// Takes both values together, so they describe the same moment.
void OnTowerBeHit::Init() {
    _init = static_cast<bool>(Game());
    if (!_init) return;
    _startHp = Game()->Tower()->Hp();
    _startShield = Game()->Tower()->Shield();
}

// The limit stays a float: half of 301 is 150.5, so 150 hit points are below it and 151 above.
TreeStatus OnTowerHpCompared::OnUpdate() {
    return SuccessIf(Game() && Holds(Game()->Tower()->Hp(), CompProportion * Game()->Tower()->MaxHp()));
}

// The first five operations compare with CompValue and ignore the limit; the Proportion ones do
// the reverse.
bool OnTowerHpCompared::Holds(int hp, float limit) const {
    switch (operation) {
        case Operation::LessThan: return hp < CompValue;
        case Operation::GreaterThan: return hp > CompValue;
        case Operation::LessThanOrEqualTo: return hp <= CompValue;
        case Operation::GreaterThanOrEqualTo: return hp >= CompValue;
        case Operation::EqualTo: return CompValue == hp;
        case Operation::LessThanProportion: return hp < limit;
        case Operation::GreaterThanProportion: return hp > limit;
        case Operation::LessThanOrEqualToProportion: return hp <= limit;
        case Operation::GreaterThanOrEqualToProportion: return hp >= limit;
    }
    // Reached only by a number outside the enum, which fails the condition.
    return false;
}

TreeStatus OnTowerShieldCompared::OnUpdate() {
    if (!Game()) return TreeStatus::Failure;
    const int shield = Game()->Tower()->Shield();
    // Both comparisons are strict, so a shield equal to CompValue fails either way.
    return SuccessIf((operation == Operation::LessThan && shield < CompValue) ||
                     (operation == Operation::GreaterThan && shield > CompValue));
}

TreeStatus SkillFieldComparison::OnUpdate() {
    return SuccessIf(Game() && Holds(FieldValue()));
}

// Picks the source by the field's position in the enum, so the order of SkillField matters. Fields
// below HeroSkillField1 are global; the rest belong to the tree's own unit and are looked up by
// its ID.
float SkillFieldComparison::FieldValue() const {
    const SkillField field = UseInputValue ? static_cast<SkillField>(InputFieldID.Value()) : FieldID.Value();
    if (field < SkillField::HeroSkillField1) return Game()->SkillSet()->GetGlobalFieldValue(field);
    // Silence blanks only HeroSkillField1 to HeroSkillField20; later fields keep their value. The
    // global check has to come first, because global fields also lie below HeroSkillField20 and
    // would read 0 for a silenced hero. That 0 is still compared, so LessThan 1 succeeds under
    // silence.
    if (field <= SkillField::HeroSkillField20 && _hero && _hero->BuffSet()->HasBuffType(Buff::HeroBuffType::Silence)) {
        return 0;
    }
    return Game()->SkillSet()->GetHeroFieldValue(_fightElement->ID(), field);
}

// Only EqualTo and NotEqualTo allow for float rounding; the ordered comparisons are exact.
bool SkillFieldComparison::Holds(float value) const {
    switch (operation) {
        case Operation::LessThan: return value < CompValue;
        case Operation::LessThanOrEqualTo: return value <= CompValue;
        case Operation::EqualTo: return Math::Approximately(value, CompValue);
        case Operation::NotEqualTo: return !Math::Approximately(value, CompValue);
        case Operation::GreaterThanOrEqualTo: return value >= CompValue;
        case Operation::GreaterThan: return value > CompValue;
    }
    return false;
}

}  // namespace App::GamePlay::Behaviors
