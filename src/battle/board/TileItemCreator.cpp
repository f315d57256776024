// Who decides which item enters the board next: a weighted draw, or a tutorial's fixed sequence.
#include "battle/board/TileItemCreator.h"

#include "base/Parse.h"
#include "base/Text.h"
#include "battle/Game.h"
#include "battle/board/TileFactory.h"
#include "battle/skills/SkillSet.h"
#include "config/ConfigManager.h"
#include "config/tables/SkillTables.h"
#include "config/tables/TileTables.h"
#include "foundation/extend/ListExtend.h"

namespace App::GamePlay {

using Tiles::TileItem;

namespace {

// Far below zero, so that it outweighs the other parts of the sum, which go on growing.
constexpr int CancellingWeight = -9999999;

Ref<TileItem> Loaded(Ref<TileItem> item, const Ref<Game>& game) {
    item->Load(game);
    return item;
}

// A new queue goes to the end of the list, whatever `column` says. Its place therefore equals the
// column only when all lower columns have a queue: starting with column 2 would put it at 0.
template <class Info>
void Enqueue(List<ListRef<Info>>& queues, int column, Info info) {
    ListRef<Info> queue = ListExtend::Get(queues, column);
    if (!queue) queues.Add(queue = NewList<Info>());
    queue->Add(info);
}

// Items leave in the order in which they were added. A column without a queue and one that has run
// out look the same to the caller.
template <class Info>
std::optional<Info> Dequeue(const List<ListRef<Info>>& queues, int column) {
    const ListRef<Info> queue = ListExtend::Get(queues, column);
    if (!queue || queue->IsEmpty()) return std::nullopt;
    return queue->TakeFirst();
}

}  // namespace

namespace Tiles {

// Never negative: 100 + 20 + 30 - 9999999 counts as 0.
int TileItemCreator::TileInfo::Weight() const {
    return Math::Max(0, Config->Weight + WeightAdded1 + WeightAdded2 + WeightAdded3);
}

// Starts the draw afresh, with all added weights at zero. Heroes come first and the coin last, and
// this order also picks their rows in the weight table.
void TileItemCreator::Init(const Ref<Game>& game, const Map<int, int>& appearHero) {
    _game = game;
    _heroCount = appearHero.Count();
    _tileInfos.Clear();
    _heroIndexes.Clear();
    for (const auto& [heroID, level] : appearHero) {
        // Noted before the entry is added, when the count is still the index that the entry will
        // get.
        _heroIndexes.Add(_tileInfos.Count());
        AddTileInfo(TileType::Hero, heroID, level);
    }
    AddTileInfo(TileType::Gold, 0, 0);
    _goldTileInfo = _tileInfos.Last();
    // Mends lost state: the weights are not saved, so a restored battle would draw the coins its skill gave up.
    if (HasLearnedToCancelGold()) _goldTileInfo->WeightAdded3 = CancellingWeight;
    // `CalculateCreateWeightAdded` raises the index before using it, so the first move takes the
    // hero at 0.
    _heroWeightLoopIndex = -1;
    ListExtend::Shuffle(_heroIndexes);
}

void TileItemCreator::AddTileInfo(TileType type, int heroID, int level) {
    const auto info = New<TileInfo>();
    info->Type = type;
    info->HeroID = heroID;
    info->Level = level;
    // The row is chosen by position, not by hero id: with four heroes they take rows 0 to 3 and
    // the coin takes row 4.
    info->Config = ConfigManager::GetConfig<TileCreatorWeightConfigTable>()->Rows()[_tileInfos.Count()];
    _tileInfos.Add(info);
}

bool TileItemCreator::HasLearnedToCancelGold() const {
    return _game->SkillSet()->LearnedSkills().Any([](const Ref<SkillValueConfig>& learned) {
        const auto skill = ConfigManager::GetConfig<SkillConfigTable>()->GetRowData(learned->SkillId);
        return skill && skill->FieldId == static_cast<int>(SkillField::GlobalTalentDamageAddedButEverNoCoin);
    });
}

// Both parameters are ignored: the draw is the same for every column, and the battle is the one
// given to `Init`.
Ref<TileItem> TileItemCreator::CreateItem(const Ref<Game>&, int) {
    const Ref<TileInfo> drawn =
        _tileInfos[ArrayExtend::Weight(_tileInfos, [](const auto& info) { return info->Weight(); })];
    if (drawn->Type != TileType::Hero) return Loaded(TileFactory::CreateCoin(), _game);

    // Only the drawn hero loses what it gained by moves. The coin returns above without a reset,
    // since its value is worked out anew on each move.
    drawn->WeightAdded1 = 0;
    const int grade = _game->SkillSet()->GetHeroFieldValue(drawn->HeroID, SkillField::AllHeroUpgrade) > 0 ? 2 : 1;
    return Loaded(TileFactory::CreateHero(drawn->HeroID, grade, drawn->Level), _game);
}

// Each move favours one hero. The heroes take turns in shuffled order, so each is favoured once
// before the order is shuffled again: with three heroes, the fourth move starts a new round.
void TileItemCreator::CalculateCreateWeightAdded() {
    if (++_heroWeightLoopIndex >= _heroCount) {
        _heroWeightLoopIndex = 0;
        ListExtend::Shuffle(_heroIndexes);
    }
    // The coin's bonus follows the number of days without a learned skill: on day 5 with 3 skills
    // and a step of 10 it is 20. With more skills than days it drops to 0.
    const int skillsBehind = _game->Day() - _game->SkillSet()->LearnedSkills().Count();
    _goldTileInfo->WeightAdded1 = Math::Max(0, _goldTileInfo->Config->WeightAdded1 * skillsBehind);
    // Without heroes the index list is empty, so nothing below may read it.
    if (_heroCount == 0) return;

    TileInfo& hero = *_tileInfos[_heroIndexes[_heroWeightLoopIndex]];
    hero.WeightAdded1 += hero.Config->WeightAdded1;
}

// The merged kind falls back to 0 while all others gain their step. The coin's entry has hero id
// 0, which is why 0 stands for it.
void TileItemCreator::CalculateHeroMergeWeightAdded(int heroID) {
    for (const Ref<TileInfo>& info : _tileInfos) {
        info->WeightAdded2 = info->HeroID == heroID ? 0 : info->WeightAdded2 + info->Config->WeightAdded2;
    }
}

Task<> TileItemCreator::CancelCreateGoldItem(CancellationToken cancellationToken) {
    _goldTileInfo->WeightAdded3 = CancellingWeight;
    // The lambda holds the entry itself, so the wait stays valid even if `Init` puts another in
    // its place.
    return WaitUntil([gold = _goldTileInfo] { return gold->Weight() < 1; }, cancellationToken);
}

}  // namespace Tiles

// "12:2:5" queues hero 12 at grade 2 and level 5. The last two parts are read for a coin as well,
// so it must be written in full, as "0:0:0".
void TileItemCustomCreator::AddTileItem(const std::string& param, int column) {
    const List<std::string> parts = Strings::Split(param, ':');
    const int heroID = ParseInt(parts[0]);
    Enqueue(_tileItems, column, {heroID != 0 ? 1 : 0, heroID, ParseInt(parts[1]), ParseInt(parts[2])});
}

Ref<TileItem> TileItemCustomCreator::CreateItem(const Ref<Game>& game, int column) {
    const std::optional<TileItemInfo> info = Dequeue(_tileItems, column);
    if (!info) return nullptr;
    if (info->type == 0) return Loaded(TileFactory::CreateCoin(), game);
    return Loaded(TileFactory::CreateHero(info->heroID, info->grade, info->level), game);
}

// "1:2" queues the second hero of the line-up at grade 2. The level is not part of the text.
void TileItemCustomLayoutCreator::AddTileItem(const std::string& param, int column) {
    const List<std::string> parts = Strings::Split(param, ':');
    Enqueue(_tileItems, column, {ParseInt(parts[0]), ParseInt(parts[1])});
}

Ref<TileItem> TileItemCustomLayoutCreator::CreateItem(const Ref<Game>& game, int column) {
    const std::optional<TileItemInfo> info = Dequeue(_tileItems, column);
    if (!info) return nullptr;
    // The line-up is consulted when the item is made, not when it is queued, so the hero and its
    // level are those of that moment.
    const auto heroes = game->ChapterDataSource()->AppearHeroes();
    if (!heroes->HasIndex(info->index)) return Loaded(TileFactory::CreateCoin(), game);
    const auto& hero = (*heroes)[info->index];
    return Loaded(TileFactory::CreateHero(hero.ID, info->grade, hero.Level), game);
}

}  // namespace App::GamePlay
