// The numbers that an attack rests on.
#include "battle/behaviours/getters/AttackValueTasks.h"

#include "battle/CampUtility.h"
#include "battle/Game.h"
#include "battle/PropertyCollectionCenter.h"
#include "battle/board/Board.h"
#include "battle/board/TileSlot.h"
#include "battle/board/items/TileItemHero.h"
#include "battle/buffs/hero/HeroBuffSet.h"
#include "battle/skills/SkillField.h"
#include "battle/skills/SkillSet.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/heroes/BoardHeroes.h"
#include "battle/units/heroes/Hero.h"
#include "battle/units/heroes/HeroGlobal.h"
#include "battle/units/heroes/HeroGrowth.h"
#include "battle/units/lord/Lord.h"
#include "battle/units/lord/LordItem.h"
#include "config/sheets/GamePlayConst.h"
#include "config/tables/HeroTables.h"
#include "meta/progression/BattleInputs.h"

namespace App::GamePlay::Behaviors {

namespace {

using Field = Buff::HeroAttributeField;

// Divides the grade total in whole numbers: a total of 120 gives 2 steps and the other 20 grades
// add nothing, while 49 gives no bonus at all.
constexpr int GradesPerSpeedStep = 50;
// The split point of FieldOf: lower field numbers are read for the whole battle, this one and
// those above it for one hero.
constexpr int FirstHeroField = static_cast<int>(SkillField::HeroSkillField1);
// The last field that silence blanks in ReadField. Fields above it are still read per hero, but
// silence does not touch them.
constexpr int LastHeroSkillField = static_cast<int>(SkillField::HeroSkillField20);

// The common reader behind ReadField and GetTargetHeroSkillField. The hero id plays no part when
// the field is a global one.
float FieldOf(const Ref<Game>& game, int heroId, int field) {
    // An object outside any battle would throw here; it reads 0.
    if (!game) return 0;
    const SkillSet& skills = *game->SkillSet();
    return field < FirstHeroField ? skills.GetGlobalFieldValue(field) : skills.GetHeroFieldValue(heroId, field);
}

// Matches on the id alone, so several copies of a hero can come back. The dead are not left out
// here: the searches for an extreme skip them themselves, while the hit point averages take all
// matches.
List<Ref<Hero>> HeroesWithId(const Board& board, int id) {
    return HeroesOnBoard(board).Where([id](const Ref<Hero>& hero) { return hero->ID() == id; });
}

/// Summed in the measure's own type, then divided as floats.
template <class Measure>
float RoundedUpAverage(const List<Ref<Hero>>& heroes, Measure measure) {
    // Without this an empty list would divide by a count of zero.
    if (heroes.IsEmpty()) return 0;
    decltype(measure(*heroes.First())) sum = 0;
    for (const Ref<Hero>& hero : heroes) sum += measure(*hero);
    // The casts keep the fraction, which is then rounded up: measures of 10 and 11 average 10.5
    // and give 11.
    return static_cast<float>(Math::CeilToInt(static_cast<float>(sum) / static_cast<float>(heroes.Count())));
}

/// Where the search for the greatest or the least value starts: only a value beyond it is taken.
constexpr float UnreachedExtreme = 2147483648.0f;

}  // namespace

// The total is a snapshot taken at the start, so grades that change while the task is running are
// not seen until it starts again. It is cleared first, so a restart does not add to the old count,
// and without a board it stays 0.
void AttackSpeedTask::OnStart() {
    _totalGrade = 0;
    const auto board = BoardOfGame(Game());
    if (!board) return;
    for (const Ref<Tiles::TileSlot>& slot : *board) {
        if (const auto tile = slot->GetComponent<Tiles::Module::TileItemHero>())
            _totalGrade += tile->GradeConfig()->Grade;
    }
}

// Uses the game unchecked, as GainRatio does, so a caller must first make sure that there is one.
// Both OnUpdate methods that call it return early without a game.
float AttackSpeedTask::GradeTotalRatio() const {
    const float perStep = Game()->SkillSet()->GetGlobalFieldValue(SkillField::GlobalTalentAttackSpeedAddedByTotalGrade);
    // Only whole steps count.
    const int steps = _totalGrade / GradesPerSpeedStep;
    return static_cast<float>(steps) * perStep;
}

float AttackSpeedTask::GainRatio() const {
    return Game()->Gain().GetOrDefault(static_cast<int>(App::Gain::GainType::GamePlayAttackSpeedIncreaseRatio));
}

// Works in two stages: flat buff values change the interval in seconds, then the sum of all ratios
// changes the speed, which is the inverse of the interval.
TreeStatus GetFinalAttackInterval::OnUpdate() {
    const auto game = Game();
    if (!_hero || !game) return TreeStatus::Success;
    const GamePlayConst& limits = *game->GetGamePlayConst();
    const SkillSet& skills = *game->SkillSet();
    const Buff::HeroBuffSet& buffs = *_hero->BuffSet();

    // The signs follow from the unit: added speed takes seconds away from the interval, reduced
    // speed adds them.
    const float base = _hero->AttackInterval() - buffs.GetAttribute(Field::AttackSpeedAddedValue) +
                       buffs.GetAttribute(Field::AttackSpeedReducedValue);
    // The minimum holds for the flat stage only. The ratio below is applied afterwards and can
    // still bring the result under HeroMinAttackInterval.
    const float interval = Math::Max(base, limits.HeroMinAttackInterval);
    const float properties = game->PropertyCollectionCenter()->GetFieldValueForHero(
        PropertyField::AttackSpeedAddRatio, _hero->ID(), static_cast<int>(_hero->AttackAttributeType()));
    // The ratios add up and do not multiply: bonuses of 0.2 and 0.3 with a reduction of 0.1 give
    // 0.4. A new source belongs in this sum, so that the clamp below covers it too.
    const float ratio = properties + GradeTotalRatio() +
                        skills.GetHeroFieldValue(_hero->ID(), SkillField::HeroBondAttackSpeedAddedRatio) +
                        _hero->GradeConfig()->AttackSpeedRatio +
                        skills.GetGlobalFieldValue(SkillField::GlobalAttackSpeedAddedRatio) +
                        buffs.GetAttribute(Field::AttackSpeedAddedRatio) + AttackSpeedRatio.Value() -
                        buffs.GetAttribute(Field::AttackSpeedReducedRatio) + GainRatio();
    // The ratio scales attacks per second, not seconds. An interval of 1.2 with a ratio of 0.5
    // becomes 1.2 / 1.5 = 0.8, and with -0.5 it becomes 2.4. AttackSpeedReduceMax has to stay
    // below 1, because a ratio of -1 would leave a speed of zero to divide by.
    AttackInterval =
        1 / ((1 / interval) * (Math::Clamp(ratio, -limits.AttackSpeedReduceMax, limits.AttackSpeedAddMax) + 1));
    return TreeStatus::Success;
}

// Covers fewer sources than GetFinalAttackInterval: the property collection, the ratio of the
// hero's grade row and the buffs that reduce speed are left out, so the two ratios are not
// interchangeable.
TreeStatus GetExtraAttackSpeedRatio::OnUpdate() {
    const auto game = Game();
    if (!_hero || !game) return TreeStatus::Success;
    const SkillSet& skills = *game->SkillSet();
    const float added = skills.GetGlobalFieldValue(SkillField::GlobalAttackSpeedAddedRatio) +
                        _hero->BuffSet()->GetAttribute(Field::AttackSpeedAddedRatio) +
                        skills.GetHeroFieldValue(_hero->ID(), SkillField::HeroBondAttackSpeedAddedRatio);
    ExtraAttackSpeedRatio = GradeTotalRatio() + added + GainRatio();
    return TreeStatus::Success;
}

TreeStatus GetAttackDamage::OnUpdate() {
    AttackDamage = Subject()->GetFinalAttackDamage(Coeffecient);
    return TreeStatus::Success;
}

TreeStatus GetBaseAttackDamage::OnUpdate() {
    AttackDamage = Subject()->GetBaseAttackDamage(Coeffecient);
    return TreeStatus::Success;
}

TreeStatus GetAverageAttackDamage::OnUpdate() {
    // Without a board the old AttackDamage stays. With a board but no matching hero, the average
    // writes 0.
    const auto board = BoardInFight(TargetGame, Game());
    if (!board) return TreeStatus::Success;
    // Column by column: the sum of floats depends on its order.
    List<Ref<Hero>> heroes;
    for (int x = 0; x < board->ColumnCount(); ++x) {
        for (int y = 0; y < board->RowCount(); ++y) {
            const auto hero = HeroAtIndex(*board, {x, y});
            if (hero && hero->ID() == HeroID.Value()) heroes.Add(hero);
        }
    }
    // The coefficient of 1 leaves each hero's damage unscaled. Dead heroes that still hold a cell
    // are counted.
    AttackDamage = RoundedUpAverage(heroes, [](const Hero& hero) { return hero.GetFinalAttackDamage(1); });
    return TreeStatus::Success;
}

TreeStatus GetTargetHeroAttackDamage::OnUpdate() {
    const bool greatest = DamageType == AttackDamageType::MaxDamage;
    bool found = false;
    // The start lies on the far side of the search, so the first living hero with an ordinary
    // damage value replaces it.
    float extreme = greatest ? -UnreachedExtreme : UnreachedExtreme;
    Ref<Hero> best;
    // An object outside any battle would throw here; it finds no hero.
    if (const Ref<GamePlay::Game> game = Game()) {
        for (const Ref<Hero>& hero : HeroesWithId(*game->Board(), TargetHeroId)) {
            if (hero->Dead()) continue;
            // Set before the comparison, so success depends on a living hero being there and not
            // on its damage beating the start value.
            found = true;
            const float damage = hero->GetFinalAttackDamage(InputDamageCoefficient);
            // The comparison is strict, so the earlier hero wins a tie: with damages of 30, 50 and
            // 50 the greatest search keeps the first 50.
            if (greatest ? damage > extreme : damage < extreme) {
                extreme = damage;
                best = hero;
            }
        }
    }
    // Leaves before the outputs are written, so they keep the values of an earlier run.
    if (!found) return TreeStatus::Failure;
    StoreHeroDamage = extreme;
    StoreHero = best;
    return TreeStatus::Success;
}

void GetTargetHeroMaxHp::OnAwake() {
    // The runtime wakes tasks at every fresh start of their tree; what this task has seen is set up at the first only.
    if (std::exchange(_woken, true)) return;
    _found = false;
    _extreme = Type == HpType::Max ? -UnreachedExtreme : UnreachedExtreme;
    _hero = nullptr;
}

// Measures the heroes now on the board against the extreme kept from earlier runs. If a Min search
// once found 800 and only a hero with 900 is left, it still reports 800 and the hero that had it.
TreeStatus GetTargetHeroMaxHp::OnUpdate() {
    // An object outside any battle would throw here; it finds no hero.
    if (const Ref<GamePlay::Game> game = Game()) {
        for (const Ref<Hero>& hero : HeroesWithId(*game->Board(), TargetHeroId)) {
            if (hero->Dead()) continue;
            _found = true;
            const auto maxHp = static_cast<float>(hero->MaxHp());
            if (Type == HpType::Max ? maxHp > _extreme : maxHp < _extreme) {
                _extreme = maxHp;
                _hero = hero;
            }
        }
    }
    // As _found is not cleared after the first awakening, the task cannot fail again once it has
    // succeeded.
    if (!_found) return TreeStatus::Failure;
    StoreHeroHp = _extreme;
    StoreHero = _hero;
    return TreeStatus::Success;
}

TreeStatus GetHeroAverageHp::OnUpdate() {
    if (const auto board = BoardInFight(TargetGame, Game())) {
        // One list serves both averages, so the current and the maximum value cover the same
        // heroes. Each is rounded up on its own, and both become 0 when the list is empty.
        const List<Ref<Hero>> heroes = HeroesWithId(*board, HeroID);
        CurAverageHp = RoundedUpAverage(heroes, std::mem_fn(&Hero::Hp));
        MaxAverageHp = RoundedUpAverage(heroes, std::mem_fn(&Hero::MaxHp));
    }
    return TreeStatus::Success;
}

TreeStatus GetEnemyBaseAttackDamage::OnUpdate() {
    // An enemy given as input goes before the tree's own. With neither, AttackDamage keeps its
    // value.
    if (const auto enemy = Enemy ? Enemy.Value() : _enemy)
        AttackDamage = Coeffecient * static_cast<float>(enemy->HeroAttack());
    return TreeStatus::Success;
}

TreeStatus GetLordAttackDamage::OnUpdate() {
    if (_lord) AttackDamage = _lord->GetAttackDamage(Coeffecient);
    return TreeStatus::Success;
}

TreeStatus GetLordBaseAttackDamage::OnUpdate() {
    if (_lord) AttackDamage = _lord->GetBaseAttackDamage(Coeffecient);
    return TreeStatus::Success;
}

TreeStatus GetGlobalMaxDamage::OnUpdate() {
    if (_heroGlobal) Damage = static_cast<float>(_heroGlobal->MaxLevelDamage());
    return TreeStatus::Success;
}

// Writes exactly one output and leaves the other with its old value, so a tree has to read the one
// that IsIntValue selects.
void FieldOutput::Write(float value) {
    if (IsIntValue) {
        IntValue = Math::ToInt(value);
    } else {
        FloatValue = value;
    }
}

float SkillFieldTask::ReadField(int field) const {
    // Both ends belong to the range. Global fields lie below it and are therefore read as usual
    // under silence.
    const bool isHeroSkill = field >= FirstHeroField && field <= LastHeroSkillField;
    if (isHeroSkill && _hero && _hero->BuffSet()->HasBuffType(Buff::HeroBuffType::Silence)) return 0;
    // The id comes from the fight element and not from _hero, which lets trees without a hero of
    // their own read fields too.
    return FieldOf(Game(), _fightElement->ID(), field);
}

TreeStatus GetSkillField::OnUpdate() {
    Write(ReadField(UseInputValue ? InputFieldID.Value() : static_cast<int>(FieldID.Value())));
    return TreeStatus::Success;
}

TreeStatus GetTargetHeroSkillField::OnUpdate() {
    Write(FieldOf(Game(), HeroID, static_cast<int>(FieldID.Value())));
    return TreeStatus::Success;
}

TreeStatus GetSkillFieldsFactor::OnUpdate() {
    float sum = InputValue;
    // With an InputValue of 1, a field of 0.2 weighted 2 and a field of 5 weighted 0.1, the result
    // is 1 + 0.4 + 0.5 = 1.9. A silenced hero skill field adds 0, and an empty list passes
    // InputValue through.
    for (const SkillData& data : SkillDataList) sum += ReadField(data.FieldIdInt) * data.Weight;
    OutputValue = sum;
    return TreeStatus::Success;
}

// A lord is asked before a hero. CampId is used when the default is switched off, or when the tree
// has neither a lord nor a hero.
int GetCampFactor::ChosenCamp() const {
    if (UsingDefaultCamp && _lord) return Camp::CampUtility::GetLordDefaultCampId(_lord->ID());
    if (UsingDefaultCamp && (_hero || _heroGlobal)) return Camp::CampUtility::GetHeroDefaultCampId(Actor()->ID());
    return CampId;
}

TreeStatus GetCampFactor::OnUpdate() {
    float value = InputValue;
    const int camp = ChosenCamp();
    // Camp 0 counts as no camp. In that case, or without a game, OutputValue is still written and
    // equals InputValue.
    if (const auto game = Game(); game && camp != 0) {
        // The extra points are added before the weight is applied: 3 camp points, 1 extra and a
        // weight of 0.5 add 2 to the value.
        const int heroPoints = ExtraHeroPoint + game->HeroCampPoints().GetOrDefault(camp);
        const int lordPoints = ExtraLordWeight + game->LordCampPoints().GetOrDefault(camp);
        if (UseHeroPointWeight) value += HeroPointWeight * static_cast<float>(heroPoints);
        if (UseLordWeight) value += LordWeight * static_cast<float>(lordPoints);
    }
    OutputValue = value;
    return TreeStatus::Success;
}

TreeStatus GetLordSkillField::OnUpdate() {
    // The input number is cast as it is, without a range check, so the tree must supply a valid
    // attribute number.
    const auto field = UseInputValue ? static_cast<LordAttributeField>(InputFieldID.Value()) : FieldID.Value();
    if (_lord) Write(_lord->Root()->GetAttribute(field));
    return TreeStatus::Success;
}

TreeStatus GetHeroAttributeValue::OnUpdate() {
    if (const auto hero = Subject()) AttributeValue = hero->BuffSet()->GetAttribute(AttributeField);
    return TreeStatus::Success;
}

TreeStatus GetHeroExtraAttribute::OnUpdate() {
    if (_hero) AttributeValue = _hero->LevelConfig()->ExtraAttributeValue;
    return TreeStatus::Success;
}

TreeStatus GetEffectDuration::OnUpdate() {
    if (_hero) Duration = _hero->LevelConfig()->EffectDuration;
    return TreeStatus::Success;
}

TreeStatus GetHeroPermaGrowProperty::OnUpdate() {
    // With a hero, all four outputs are written below even when it has no growth component, so
    // values read from another hero earlier do not linger.
    const auto hero = Subject();
    if (!hero) return TreeStatus::Success;
    const auto growth = hero->GetComponent<HeroPermaGrow>();
    TotalMadnessMarkCount = growth ? growth->TotalMadnessMarkCount() : 0;
    CurrentSpeedBonus = growth ? growth->CurrentSpeedBonus() : 0;
    PermanentAttackBonus = growth ? growth->PermanentAttackBonus() : 0;
    IsPermanentMaxed = growth && growth->IsPermanentMaxed();
    return TreeStatus::Success;
}

}  // namespace App::GamePlay::Behaviors
