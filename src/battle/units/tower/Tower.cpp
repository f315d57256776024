// The tower's hit points, and the order in which a hit reaches them.
#include "battle/units/tower/Tower.h"

#include "base/Random.h"
#include "battle/FightGround.h"
#include "battle/Game.h"
#include "battle/GameEvents.h"
#include "battle/GameManager.h"
#include "battle/board/Board.h"
#include "battle/board/TileSlot.h"
#include "battle/board/items/TileItemHero.h"
#include "battle/buffs/GameBuffSet.h"
#include "battle/buffs/enemy/EnemyAttributeBuffs.h"
#include "battle/buffs/enemy/EnemyBuffSet.h"
#include "battle/skills/SkillSet.h"
#include "battle/units/DamageShowSystem.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/enemies/EnemyRefresher.h"
#include "battle/units/lord/LordItem.h"
#include "config/ConfigManager.h"
#include "config/indexes/HeroRefs.h"
#include "config/sheets/GamePlayConst.h"
#include "config/tables/HeroTables.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/extend/ListExtend.h"
#include "ui/battle/GameResurrectionLayer.h"

namespace App::GamePlay {

namespace {

// Keeps the tower's hit points and settles what each hit takes from them. Damage leads a hit
// through the extra shields in list order, then the plain shield, the lord's reduction, the miss
// roll and the one-time rescue from a fatal hit; what is left goes to SetHp, which announces it.
// After that, lost hit points may upgrade heroes, and at 0 CheckRevive ends the battle or offers a
// revival. Removals of shields and updaters are queued and carried out around a pass, because both
// are asked for from inside one. SetGame must come first, since the methods reach everything else
// through the game.
constexpr const char* HitSound = "Battle_Enemy_Hit_Castle";

/// Even a chance of 0 passes one draw in a hundred.
bool RollPercent(float chance) {
    return chance * 100 >= static_cast<float>(Random::Range(0, 100));
}

// False for a boss, and also for a null attacker or one that is not an enemy.
bool IsCommonEnemy(const Ref<IAttacker>& attacker) {
    const Ref<Enemy> enemy = As<Enemy>(attacker);
    return enemy && !enemy->IsBoss();
}

// Empties the whole queue, so a request for something that is not a member is forgotten and cannot
// hit a later addition.
template <class T>
void RemoveRequested(List<T>& members, List<T>& requests) {
    members.RemoveAll([&](const T& member) { return requests.Contains(member); });
    requests.Clear();
}

}  // namespace

void Tower::Init() {
    const Ref<GamePlay::Game> game = Game();
    _initialHp = game->LordItem()->Effective() ? Math::ToInt(LordAttribute(LordAttributeField::TowerHpValue))
                                               : game->ChapterDataSource()->TowerHp();
    // MaxHp is worked out from _initialHp and the skill set, so both must be in place by now.
    SetHp(MaxHp());
    _resurrectionCount = 0;
    _fatalDamageImmuneCount = 0;
    _resurrectionInProgress = false;
}

float Tower::LordAttribute(LordAttributeField field) const {
    return _game->LordItem()->GetAttribute(field);
}

void Tower::SetHp(int hp) {
    // Stores the new value before the event goes out, so listeners already read it from Hp. Going
    // from 80 to 65 announces -15.
    const int change = hp - std::exchange(_hp, hp);
    _game->DispatchEvent<GameHpChangedEvent>(Game(), change);
}

// Worked out afresh on each call, so it moves as skills change. With 100 initial points, a ratio
// of 0.5, 20 added and 5 for today it gives 175.
int Tower::MaxHp() const {
    const SkillSet& skills = *_game->SkillSet();
    return Math::ToInt((1 + skills.GetGlobalFieldValue(SkillField::TowerMaxHPAddedRatio)) * _initialHp +
                       skills.GetGlobalFieldValue(SkillField::TowerMaxHPAdded) +
                       skills.GetTodayEffectiveAttributeValue(TodayEffectiveAttributeType::TowerHp));
}

void Tower::SetInitialHp(int value) {
    // Must be read before _initialHp changes. With a skill ratio of 0.5, going from 100 to 120
    // lifts the maximum from 150 to 180, so 90 hit points become 120 and 60 are still missing.
    const int previousMaxHp = MaxHp();
    _initialHp = value;
    SetHp(_hp + (MaxHp() - previousMaxHp));
}

void Tower::Heal(int healValue) {
    const Buff::GameBuffSet& buffs = *_game->GameBuffSet();
    const float recovery = 1 + buffs.GetAttribute(Buff::GameBuffAttributeField::TowerRecoverHpAddRatio) -
                           buffs.GetAttribute(Buff::GameBuffAttributeField::TowerRecoverHpReduceRatio);
    // Rounds up: additions of 0.5 and reductions of 0.25 turn a heal of 10 into 12.5, which gives
    // 13.
    SetHp(Math::Min(MaxHp(), _hp + Math::CeilToInt(recovery * healValue)));
}

float Tower::Y() const {
    const Board& board = *_game->Board();
    // Column 0 will do, as only y is used. The row is counted on from the board's last one: with 5
    // rows and an offset of 1 it is row 5.
    return board.Index2Position(0, board.RowCount() - 1 + _game->GetGamePlayConst()->GameEnemyArriveYPoint).y;
}

void Tower::SetShield(int shield) {
    _shield = shield;
    _game->DispatchEvent<GameShieldChangedEvent>(Game());
}

void Tower::AddExtraShield(const Ref<ITowerExtraShield>& shield) {
    _extraShieldList.Add(shield);
}

void Tower::RemoveExtraShield(const Ref<ITowerExtraShield>& shield) {
    // Only queued: a breaking shield calls this from its own Damage, while PassExtraShields is
    // still walking the shields.
    _needRemoveExtraShieldList.Add(shield);
}

void Tower::ExecuteRemoveExtraShield() {
    RemoveRequested(_extraShieldList, _needRemoveExtraShieldList);
}

void Tower::ClearShield() {
    SetShield(0);
    // The member list is emptied first, so a call that comes back to the tower from Clear finds no
    // extra shields. The old list lives until the loop ends.
    for (const Ref<ITowerExtraShield>& shield : std::exchange(_extraShieldList, {})) shield->Clear();
}

void Tower::RegisterUpdate(const Ref<ITowerUpdater>& updater) {
    _updaters.Add(updater);
}

void Tower::UnregisterUpdate(const Ref<ITowerUpdater>& updater) {
    // Queued because an updater may ask from its own Update, as TowerExtraShield does when its
    // time is up; erasing it there would change the list Update is looping over.
    _toRemoveUpdaters.Add(updater);
}

void Tower::Update(float deltaTime) {
    // A removal asked for between two passes takes effect before the next; one asked for during a pass, after it.
    RemoveRequested(_updaters, _toRemoveUpdaters);
    for (const Ref<ITowerUpdater>& updater : _updaters) updater->Update(deltaTime);
    RemoveRequested(_updaters, _toRemoveUpdaters);
}

DamageShowType Tower::Damage(AttackContext context) {
    AudioManager::Instance()->PlaySound(HitSound);
    // A felled tower takes no more hits, so defeat or the revive offer is not set off again while
    // it stays at 0.
    if (_hp <= 0) return context.DamageType;

    int damage = PassExtraShields(context.Attacker, context.Damage);
    // Mends a tower that a breaking shield's own hits have felled opening a second revive offer or defeat.
    if (_hp <= 0) return context.DamageType;

    if (_shield >= 1) {
        const int absorbed = Math::Min(_shield, damage);
        SetShield(_shield - absorbed);
        damage -= absorbed;
        // Also ends a hit that the extra shields already brought to 0, if a plain shield stands.
        if (damage == 0) return context.DamageType | DamageShowType::Shield;
    }

    // Rounded up, so a reduction short of the whole still leaves at least 1: a hit of 10 with a
    // ratio of 0.25 costs 8, and a hit of 1 still costs 1.
    const int loss = Math::CeilToInt((1 - LordAttribute(LordAttributeField::DamageReductionRatio)) * damage);
    if (RollMiss(context.Attacker)) {
        // The attacker can be used without a check: RollMiss is true only for an enemy.
        const Vector2 position = context.Attacker->Owner()->GetTransform()->Position();
        GameManager::Instance()->DamageShowSystem()->AddDamage(0, position, Color::White, DamageShowType::Miss);
        return context.DamageType | DamageShowType::Miss;
    }
    // Must come before SetHp, since a rescued tower never reaches 0 and so opens no revive offer.
    if (_hp - loss <= 0 && TryIgnoreFatalHit(context.Attacker)) {
        return context.DamageType | DamageShowType::Resurrection;
    }

    SetHp(Math::Max(_hp - loss, 0));
    if (loss >= 1) {
        _todayDamaged = true;
        _game->FightGround()->HurtHp += loss;
    }
    if (const int upgrades = CountCrossedThresholds(); upgrades > 0) UpgradeRandomHeroes(upgrades);
    if (_hp <= 0) CheckRevive();
    return context.DamageType;
}

int Tower::PassExtraShields(const Ref<IAttacker>& attacker, int damage) {
    // Drops shields that broke outside a hit, such as one whose time ran out, before they can
    // absorb anything.
    ExecuteRemoveExtraShield();
    // A copy, since a breaking shield can lead to another hit on the tower.
    for (const Ref<ITowerExtraShield>& shield : List(_extraShieldList)) {
        // A nested hit may have broken a shield that this copy still holds. It is then either gone
        // from the list or waiting in the queue, and must not be asked again.
        if (!_extraShieldList.Contains(shield) || _needRemoveExtraShieldList.Contains(shield)) continue;
        // Each shield sees only what the one before let through: 30 and 50 points against a hit of
        // 100 pass 70, then 20.
        damage = Math::Max(shield->Damage(attacker, damage), 0);
        if (damage == 0) break;
    }
    ExecuteRemoveExtraShield();
    return damage;
}

bool Tower::RollMiss(const Ref<IAttacker>& attacker) const {
    const Ref<Enemy> enemy = As<Enemy>(attacker);
    if (!enemy) return false;

    // Blindness works on bosses too, unlike the dodge below, and each blind buff gets its own
    // roll.
    for (const auto& buff : enemy->BuffSet()->GetBuffs(Buff::EnemyBuffType::Blind, false)) {
        const auto blindness = As<Buff::EnemyBlindBuff>(buff);
        if (blindness && RollPercent(blindness->BuffData().Probability)) return true;
    }
    const float dodge = _game->SkillSet()->GetGlobalFieldValue(SkillField::GlobalTalentRandomImmuneDamage) +
                        LordAttribute(LordAttributeField::DodgeRatio);
    // The test for more than 0 is needed because RollPercent can pass even with a chance of 0.
    return dodge > 0 && !enemy->IsBoss() && RollPercent(dodge);
}

bool Tower::TryIgnoreFatalHit(const Ref<IAttacker>& attacker) {
    const float restoredHp = _game->SkillSet()->GetGlobalFieldValue(SkillField::ImmuneFatalDamageRestoreHp);
    if (restoredHp <= 0 || _fatalDamageImmuneCount != 0 || !IsCommonEnemy(attacker)) return false;

    ++_fatalDamageImmuneCount;
    // The skill's value replaces the hit points and is not added to them. The count raised above
    // keeps this to once until Init resets it.
    SetHp(Math::FloorToInt(restoredHp));
    return true;
}

int Tower::CountCrossedThresholds() {
    const float ratio = _game->SkillSet()->GetGlobalFieldValue(SkillField::GlobalTalentRandomUpdateHeroWhenTowerHpLost);
    if (ratio <= 0) return 0;
    const int step = Math::FloorToInt(ratio * MaxHp());
    // 0 stands for a threshold not yet set, so counting starts from the full maximum.
    if (_lastTriggerThreshold == 0) _lastTriggerThreshold = MaxHp();
    // A step below one hit point would never reach the threshold: it gives no upgrade.
    if (step < 1) return 0;

    // With a maximum of 1000 and a ratio of 0.25 the step is 250. Falling to 400 crosses two steps
    // and moves the threshold to 500, so the next upgrade comes at 250. Healing above the
    // threshold counts as 0 and does not move it back.
    const int crossed = Math::Max(_lastTriggerThreshold - _hp, 0) / step;
    _lastTriggerThreshold -= crossed * step;
    return crossed;
}

void Tower::UpgradeRandomHeroes(int count) {
    struct Candidate {
        Vector2Int Index;
        int HeroId;
        int Grade;
    };

    const Ref<GamePlay::Game> game = Game();
    // Gathered in full before anything changes, because the upgrade removes and creates heroes on
    // the board being looped over.
    List<Candidate> candidates;
    for (const Ref<Tiles::TileSlot>& slot : *game->Board()) {
        const auto tile = slot->GetComponent<Tiles::Module::TileItemHero>();
        if (!tile) continue;
        const Candidate hero{slot->Index(), tile->HeroConfig()->Id, tile->GradeConfig()->Grade};
        if (hero.Grade < ConfigManager::Instance()->HeroGradeRef()->GetMaxGrade(hero.HeroId)) candidates.Add(hero);
    }

    ArrayExtend::Shuffle(candidates);
    // Each candidate is used once, so a hero gains at most one grade per call, and upgrades beyond
    // the number of candidates are lost.
    for (int i = 0; i < Math::Min(count, candidates.Count()); ++i) {
        const Candidate& hero = candidates[i];
        game->RemoveHero(hero.Index, true);
        game->CreateHero(hero.Index, hero.HeroId, hero.Grade + 1);
    }
}

void Tower::CheckRevive() {
    const Ref<GamePlay::Game> game = Game();
    // The hit points stay at 0 on both ways out; only Revive, or another call that sets them,
    // brings the tower back.
    if (!game->ChapterController()->CheckRevivable(game)) return game->Defeat();

    _resurrectionInProgress = true;
    UI::GameResurrectionLayer::Create();
}

void Tower::Revive(float hpHealRatio) {
    _resurrectionInProgress = false;
    _resurrected = true;
    ++_resurrectionCount;
    _game->EnemyRefresher()->KillAll();
    // Rounded up, so half of 101 gives 51, and capped so that a ratio above 1 cannot pass the
    // maximum.
    SetHp(Math::Min(MaxHp(), Math::CeilToInt(MaxHp() * hpHealRatio)));
    _game->DispatchEvent<GameRevivedEvent>();
}

}  // namespace App::GamePlay
