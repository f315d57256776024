// Turns a hero on the board into another one, outside any merge.
#include "battle/board/HeroIdChange.h"

#include "base/Random.h"
#include "battle/Game.h"
#include "battle/board/Board.h"
#include "battle/board/ItemJobs.h"
#include "battle/board/TileFactory.h"
#include "battle/board/items/TileItemHero.h"
#include "config/ConfigManager.h"
#include "config/indexes/HeroRefs.h"

namespace App::GamePlay::Tiles::Module {

bool HeroIdChange::Apply(const Ref<TileItemHero>& hero) {
    const auto game = hero->Game();
    List<int> others = game->AppearHeroes().Keys();
    others.Remove(hero->HeroConfig()->Id);
    // Mends a failed fight start: a battle of one hero has no other one to turn this one into.
    if (others.IsEmpty()) return false;

    const int id = Random::Pick(others);
    const int maxGrade = ConfigManager::Instance()->HeroGradeRef()->GetMaxGrade(id);
    const int grade = Math::Clamp(hero->GradeConfig()->Grade, 1, maxGrade);
    const auto oldItem = hero->Owner();
    const auto newItem = TileFactory::CreateHero(id, grade, game->AppearHeroes()[id]);
    game->DestroyAsyncJob()->AddItem(oldItem);
    game->Board()->Item(oldItem->Index())->Place(newItem);
    if (grade >= maxGrade) ++game->TotalMergeMaxHeroCount;
    game->CreateAsyncJob()->AddItem(newItem);
    return true;
}

}  // namespace App::GamePlay::Tiles::Module
