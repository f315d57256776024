// The two ways in which a hero grows without changing its grade.
#include "battle/units/heroes/HeroGrowth.h"

#include "battle/Game.h"
#include "battle/buffs/enemy/EnemyBuffSet.h"
#include "battle/buffs/enemy/EnemyCurseBuffs.h"
#include "battle/buffs/hero/HeroBuffSet.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/enemies/EnemyRefresher.h"
#include "battle/units/heroes/BoardHeroes.h"
#include "battle/units/heroes/Hero.h"
#include "config/tables/HeroTables.h"

namespace App::GamePlay {

namespace {

// Gives a hero two kinds of growth and raises hit points on request. Each frame the component
// counts the marks on living enemies and turns them into a capped speed bonus that others read. A
// marked enemy's death arrives as an event and may add a lasting attack bonus. AddHeroMaxHp works
// on its own and changes the heroes on the board at once.
constexpr int MarksForPermanentBonus = 5;
/// The bonus is a sum of floats, which may stop just short of its ceiling.
constexpr float BonusTolerance = 0.0001f;

}  // namespace

void HeroPermaGrow::Start() {
    _hero = GetComponent<Hero>();
    _heroId = _hero->ID();
    const auto receive = [this](const Buff::MadnessMarkEnemyDiedEvent& event) {
        OnMarkedEnemyDied(event.Attacker(), event.Enemy(), event.StackCount());
    };
    _eventSubscriber.Subscribe<Buff::MadnessMarkEnemyDiedEvent>(Bind(this, receive), _hero->Game());
}

void HeroPermaGrow::Update() {
    const auto count = static_cast<float>(CountMarks());
    // The bonus is worked out again only when the count changes. With 0.01 a mark and a ceiling of
    // 0.5, 30 marks give 0.3 and 60 give 0.5.
    if (Math::Approximately(count, _lastStackCount)) return;
    _currentSpeedBonus = Math::Min(_speedBonusPerStack * count, _maxSpeedBonus);
    _lastStackCount = count;
}

int HeroPermaGrow::CountMarks() const {
    const Ref<Game> game = _hero ? _hero->Game() : nullptr;
    if (!game) return 0;

    int marks = 0;
    for (const Ref<Enemy>& enemy : game->EnemyRefresher()->AliveEnemies()) {
        for (const auto& buff : enemy->BuffSet()->GetBuffs(Buff::EnemyBuffType::CombineHeroVulnerable)) {
            // Buffs of this type that are not madness marks fail the cast and add nothing.
            if (const auto mark = As<Buff::MadnessMarkBuff>(buff)) marks += mark->SuperPositionCount();
        }
    }
    return marks;
}

void HeroPermaGrow::OnMarkedEnemyDied(const Ref<IAttacker>& attacker, const Ref<Enemy>& enemy, int stackCount) {
    if (!attacker || attacker->AttackerID() != _heroId) return;

    // Without the tolerance a sum resting just under 0.3 would let one more kill through, to about
    // 0.31.
    if (stackCount >= MarksForPermanentBonus && _permanentAttackBonus < _maxPermanentBonus - BonusTolerance) {
        _permanentAttackBonus += _bonusPerKill;
        _hero->BuffSet()->ChangeAttribute(Buff::HeroAttributeField::AttackDamageAddedRatio, _bonusPerKill);
    }
    // The check above compares ids, so every hero with the killer's id may take the bonus; this
    // one compares the object, so only the killer itself tells its tree.
    if (stackCount >= 1 && _hero == attacker) {
        _hero->SendBehaviorEvent("OnMadnessMarkExplosion", enemy->GetTransform()->Position().XY(), stackCount);
    }
}

void AddHeroMaxHp::AddMaxHp(int heroID, float value) {
    for (const Ref<Hero>& hero : HeroesOnBoard(*_game->Board())) {
        if (hero->ID() != heroID) continue;
        // The gain comes from the level row, not the current maximum, so repeated calls do not
        // compound. A row of 1000 and a share of 0.25 turn 600 of 1200 into 850 of 1450.
        const int gain = Math::ToInt(hero->LevelConfig()->Hp * value);
        hero->SetMaxHp(hero->MaxHp() + gain);
        // A dead hero gets the higher maximum only; adding to its hit points would leave it dead
        // with some left.
        if (!hero->Dead()) hero->SetHp(hero->Hp() + gain);
    }
}

}  // namespace App::GamePlay
