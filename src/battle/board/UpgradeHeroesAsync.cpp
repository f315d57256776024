// Changes the grade of chosen heroes on the board, outside any merge.
#include "battle/board/UpgradeHeroesAsync.h"

#include "battle/Game.h"
#include "battle/board/Board.h"
#include "battle/board/BoardSupport.h"
#include "battle/board/ItemJobs.h"
#include "battle/board/items/TileItemHero.h"
#include "config/tables/HeroTables.h"
#include "foundation/extend/ListExtend.h"

namespace App::GamePlay {

using Tiles::Module::TileItemHero;
using UpgradeType = UpgradeHeroesAsync::UpgradeType;

namespace {

// Gathers the slots of the heroes that are to change and later swaps each hero for a newly made
// one. The Add calls filter the heroes that stand on the board at that moment and store their
// slots, so they must come before a DoUpgrade call. That call walks the slots, queues the old
// items in the game's destroy job and creates the new ones. ExecuteAsync then has the game carry
// out what was queued.
int GradeOf(const Ref<TileItemHero>& hero) {
    return hero->GradeConfig()->Grade;
}

// With a maximum of 5, grade 4 passes for Upgrade and grade 5 does not. Downgrade needs at least
// grade 2, and NoChange lets every hero through.
bool Qualifies(const Ref<TileItemHero>& hero, UpgradeType type) {
    if (type == UpgradeType::Upgrade) return GradeOf(hero) < BoardSupport::MaxGradeOf(hero->HeroConfig()->Id);
    return type != UpgradeType::Downgrade || GradeOf(hero) > 1;
}

}  // namespace

List<Ref<TileItemHero>> UpgradeHeroesAsync::HeroesOnBoard() const {
    List<Ref<TileItemHero>> heroes;
    for (const Ref<Tiles::TileSlot>& slot : *_game->Board()) {
        if (const auto hero = slot->GetComponent<TileItemHero>()) heroes.Add(hero);
    }
    return heroes;
}

void UpgradeHeroesAsync::Choose(const Ref<TileItemHero>& hero) {
    _slotsToUpgrade.Add(_game->Board()->Item(hero->Owner()->Index()));
}

void UpgradeHeroesAsync::ChooseAtRandom(List<Ref<TileItemHero>> candidates, int count) {
    // Each pick leaves the candidates, so one call cannot choose the same hero twice. When count
    // exceeds the candidates, all of them are taken.
    for (int i = 0; i < count && !candidates.IsEmpty(); ++i) Choose(ListExtend::PopRandom(candidates));
}

void UpgradeHeroesAsync::AddAll(int heroID, int targetGrade) {
    for (const auto& hero : HeroesOnBoard()) {
        if (hero->HeroConfig()->Id == heroID && GradeOf(hero) == targetGrade) Choose(hero);
    }
}

void UpgradeHeroesAsync::AddRandom(int count, UpgradeType type) {
    AddTargetAttributeHeroes(count, AnyAttribute, type);
}

void UpgradeHeroesAsync::AddTargetAttributeHeroes(int count, int heroAttribute, UpgradeType type) {
    const auto fits = [&](const Ref<TileItemHero>& hero) {
        return Qualifies(hero, type) &&
               (heroAttribute == AnyAttribute || hero->HeroConfig()->AttackAttribute == heroAttribute);
    };
    ChooseAtRandom(HeroesOnBoard().Where(fits), count);
}

void UpgradeHeroesAsync::AddLowestHeroes(int count) {
    auto heroes = HeroesOnBoard().Where([](const auto& hero) { return Qualifies(hero, UpgradeType::Upgrade); });
    heroes.SortBy(GradeOf);
    // The clamp keeps a large count from growing the list and a negative one from reaching Resize.
    // For a count of 3, grades 1, 1, 2, 4 are cut to 1, 1, 2, and the draw below then takes all
    // three.
    heroes.Resize(Math::Clamp(count, 0, heroes.Count()));
    ChooseAtRandom(heroes, count);
}

bool UpgradeHeroesAsync::DoUpgrade(int gradeIncrease) {
    return Replace(&TileItemHero::CreateNextGradeHero, gradeIncrease);
}

bool UpgradeHeroesAsync::DoUpgradeToOtherHero(int gradeIncrease) {
    return Replace(&TileItemHero::CreateNextGradeOtherHero, gradeIncrease);
}

bool UpgradeHeroesAsync::Replace(void (TileItemHero::*create)(Vector2Int, int), int gradeIncrease) {
    for (const Ref<Tiles::TileSlot>& slot : _slotsToUpgrade) {
        const auto hero = slot->GetComponent<TileItemHero>();
        _game->DestroyAsyncJob()->AddItem(hero->Owner());
        // The item must be in the destroy job before this, since the slot does not recycle it. The
        // local reference still holds the hero, on which the creation is then called for the
        // emptied cell.
        slot->SetItem(nullptr);
        ((*hero).*create)(slot->Index(), gradeIncrease);
    }
    return _game->DestroyAsyncJob()->Any();
}

Task<> UpgradeHeroesAsync::ExecuteAsync(CancellationToken cancellationToken) {
    return _game->DestroyAndCreateViewAsync(cancellationToken);
}

}  // namespace App::GamePlay
