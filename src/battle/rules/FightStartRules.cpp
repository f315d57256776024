// Rules that act as a fight begins.
#include "battle/rules/FightStartRules.h"

#include "base/Random.h"
#include "battle/FightGround.h"
#include "battle/Game.h"
#include "battle/board/HeroIdChange.h"
#include "battle/board/items/TileItemHero.h"
#include "battle/board/merging/MergeSolver.h"
#include "battle/board/merging/MergeTip.h"
#include "battle/units/heroes/Hero.h"
#include "battle/units/tower/Tower.h"
#include "config/tables/HeroTables.h"

namespace App::GamePlay::Rules {

void RandomRemoveHeroOnBeforeFightStartRule::Process(const GameFightStartedEvent& /*evt*/) {
    const auto game = TargetGame(_camp);
    if (!game || game->Day() > 1) return;
    auto heroes = BoardHeroes(game);
    if (heroes.IsEmpty()) return;
    Random::Shuffle(heroes);
    // After the shuffle the first entries are a random choice without repeats. A count of 3 with
    // two heroes on the board removes both and stops.
    for (int i = 0; i < Math::Min(_count, heroes.Count()); ++i) game->Solver()->AddItemToRemove(heroes[i]->Owner());
    // The job is handed to the game's own FightGround, so it holds the game weakly and does not
    // itself keep it alive.
    game->FightGround()->AddBeforeFightStartAsyncJobs([battle = Weak<GamePlay::Game>(game)](CancellationToken token) {
        return battle->DestroyAndCreateViewAsync(token);
    });
    game->MergeTip()->Reset();
}

void ChangeMaxGradeHeroIdToOtherBeforeFightStartRule::Process(const GameFightStartedEvent& evt) {
    auto heroes = BoardHeroes(evt.Game());
    // Shuffling before the sort lets chance decide between equal grades: with grades 3, 3 and 2
    // and a count of 1, either of the 3s may be changed.
    Random::Shuffle(heroes);
    heroes.SortByDescending([](const auto& hero) { return hero->GradeConfig()->Grade; });
    // The terrains' turn before the fight plays the animations.
    for (int i = 0; i < Math::Min(_randomCount, heroes.Count()); ++i) Tiles::Module::HeroIdChange::Apply(heroes[i]);
}

void ReduceTowerHpBeforeFightStartRule::Process(const GameFightStartedEvent& evt) {
    const auto tower = evt.Game()->Tower();
    // The share is of the maximum, not of what is left. With a maximum of 200 and 0.3, 60 is
    // taken: 150 becomes 90, while 50 stops at 1.
    tower->SetHp(Math::Max(1, tower->Hp() - Math::ToInt(_percentage * static_cast<float>(tower->MaxHp()))));
}

void AddShieldBuffToRandomHeroOnFightStartRule::Init() {
    // Waits for the event of the real start, unlike the other rules here, which act before the
    // fight.
    Listen<GameFightRealStartedEvent>(Bind(this, &AddShieldBuffToRandomHeroOnFightStartRule::Process));
}

void AddShieldBuffToRandomHeroOnFightStartRule::Process() {
    auto heroes = Fighters(Game(), _heroAttackAttributeFilter);
    Random::Shuffle(heroes);
    // Comparing with the index rounds up: 2.5 admits indices 0, 1 and 2, so three heroes get a
    // shield. At 0 or below none does.
    for (int i = 0; i < heroes.Count() && _random > static_cast<float>(i); ++i)
        AddShield(heroes[i], _count, _duration, 0);
}

}  // namespace App::GamePlay::Rules
