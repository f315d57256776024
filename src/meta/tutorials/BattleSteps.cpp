// The tutorial steps that prepare the player's battle and work on its board.
#include "battle/Game.h"
#include "battle/GameEvents.h"
#include "battle/GameManager.h"
#include "battle/board/Board.h"
#include "battle/board/BoardFiller.h"
#include "battle/board/BoardGuardian.h"
#include "battle/board/TileItemCreator.h"
#include "battle/units/enemies/EnemyRefresher.h"
#include "meta/tutorials/TutorialsManager.h"
#include "meta/tutorials/TutorialsView.h"

namespace GameModule::Tutorials {

using namespace App;

using GamePlay::GameManager;

namespace {

constexpr int OfferedSkills = 3;

const Ref<GamePlay::Game>& Battle() {
    return GameManager::Instance()->SelfGame();
}

/// Sends what the player's battle does, also one that has yet to begin or has ended.
class PlayerSide : public Object, public IEventSender {
public:
    Ref<EventDispatcher> Dispatcher() const override { return GameManager::Instance()->SelfGameEventDispatcher(); }
};

Vector2Int CellOf(const Json& index) {
    return {index[0].AsInt(), index[1].AsInt()};
}

template <class Creator>
void InstallCreator(const Json& rows) {
    const auto creator = New<Creator>();
    for (const Json& row : rows.AsArray()) {
        for (int column = 0; column < row.AsArray().Count(); ++column)
            creator->AddTileItem(row[column].AsString(), column);
    }
    Battle()->Filler()->SetTileItemCustomCreator(creator);
}

void OfferSkills(List<int> ids, const Json& further) {
    for (const Json& id : further.AsArray()) ids.Add(id.AsInt());
    ids.Resize(OfferedSkills);
    // A missing id offered as 0, which no skill row has, would leave the skill selection waiting for ever on a choice.
    GameManager::Instance()->CustomSkillSelect = NewList(ids.Where([](int id) { return id != 0; }));
}

/// What a board step allowed and awaited is over.
void ReleaseBoardInput(GamePlay::TouchInputReader& input) {
    input.OnPointerDownCondition = nullptr;
    input.OnPointerUpCondition = nullptr;
    input.OnDestroyTile = nullptr;
    input.CloseDestroyTile = false;
}

/// Not effective when the chapter has none.
GamePlay::ChapterSource::GuardianHeroData FirstGuardian() {
    for (const auto& guardian : ItemsOrNone(Battle()->ChapterDataSource()->GuardianHeroes())) {
        if (guardian.Effective()) return guardian;
    }
    return {};
}

}  // namespace

void TutorialsManager::SubscribeBattleLoaded() {
    // The player's side in any case: without a battle the global dispatcher would be taken, which no battle's load
    // reaches, and a later "GameLoadedEvent" step would hold an unclickable mask for ever.
    _subscriber->Subscribe<GamePlay::GameLoadedEvent>(BindWeak(this, [this] { _funcGameLoadedEvent.InvokeSafe(); }),
                                                      New<PlayerSide>());
}

void TutorialsManager::FuncGameLoadedEvent() {
    BlockMask();
    _funcGameLoadedEvent = BindWeak(this, &TutorialsManager::NextStep);
}

void TutorialsManager::FuncSetCreateTileItemHandle() {
    InstallCreator<GamePlay::TileItemCustomCreator>(Setting("value"));
    NextStep();
}

void TutorialsManager::FuncSetCreateTileItemLayoutHandle() {
    InstallCreator<GamePlay::TileItemCustomLayoutCreator>(Setting("value"));
    NextStep();
}

void TutorialsManager::FuncSetCustomSkillSelectHandle() {
    OfferSkills({}, Setting("value"));
    NextStep();
}

void TutorialsManager::FuncSetGuardianCustomSkillSelectHandle() {
    OfferSkills({FirstGuardian().SelectableSkills->First()}, Setting("value"));
    NextStep();
}

void TutorialsManager::FuncGameFightWaiting() {
    Battle()->GameFightWaiting = Setting("value").AsBool();
    NextStep();
}

void TutorialsManager::FuncCustomEnemies() {
    Battle()->EnemyRefresher()->CustomEnemies(
        Setting("value").AsArray().Select([](const Json& text) { return text.AsString(); }));
    NextStep();
}

void TutorialsManager::FuncCustomRefillStep() {
    Battle()->RefillStep(Setting("value").AsInt());
    NextStep();
}

void TutorialsManager::FuncCheckChapterGuardianTutorialsCondition() {
    ContinueIf(Battle() && Battle()->Mode() == GamePlay::LevelMode::Main && FirstGuardian().Effective());
}

Vector2 TutorialsManager::TilePoint(const Json& index) const {
    return _view->WorldToLocalPoint(Battle()->Board()->Index2Position(CellOf(index)));
}

void TutorialsManager::ShowTiles(Vector2 first, Vector2 second) const {
    // Less the world's origin: converted like a position alone, the size would take in the camera's offset from that
    // origin, and the hole would miss the tile.
    const Vector2 size = _view->WorldToLocalPoint(Battle()->Board()->TileSize()) - _view->WorldToLocalPoint({});
    const Vector2 low = Vector2::Min(first, second) - size / 2;
    const Vector2 high = Vector2::Max(first, second) + size / 2;
    _view->maskImage->SetShowRect(low.x, high.y, high.x - low.x, high.y - low.y);
    ShowHint(low.y);
}

void TutorialsManager::FuncShowTargetTile() {
    ShowTiles(TilePoint(Setting("item")), TilePoint(Setting("item")));
}

void TutorialsManager::FuncShowEffectGuardianTile() {
    const auto slots = Battle()->Board()->BoardGuardian()->ValidSlots();
    // A board without a valid guardian slot has no first one: taking it would fail.
    if (slots.IsEmpty()) return;
    const Vector2 point = _view->WorldToLocalPoint(slots.First()->Position());
    ShowTiles(point, point);
}

void TutorialsManager::FuncMoveTile() {
    const Json tiles = Setting("item");
    BlockMask();
    ShowTiles(TilePoint(tiles[0]), TilePoint(tiles[1]));
    _view->PlayMoveTile("drag-up", TilePoint(tiles[0]), TilePoint(tiles[1]));
    _view->ShowBoardInput(true);

    const auto input = _view->GamePlayTouchInput();
    input->CloseDestroyTile = true;
    input->OnPointerDownCondition = [from = CellOf(tiles[0])](Vector2Int cell) { return cell == from; };
    // The reader makes the move once this has answered, after the next step has begun.
    input->OnPointerUpCondition = [this, to = CellOf(tiles[1])](Vector2Int cell) {
        if (cell != to) return false;
        ReleaseBoardInput(*_view->GamePlayTouchInput());
        NextStep();
        return true;
    };
}

void TutorialsManager::FuncDestroyTile() {
    BlockMask();
    FuncShowTargetTile();
    _view->ShowBoardInput(true);

    const auto input = _view->GamePlayTouchInput();
    input->CloseDestroyTile = false;
    input->OnPointerDownCondition = [held = CellOf(Setting("item"))](Vector2Int cell) { return cell == held; };
    input->OnPointerUpCondition = [](Vector2Int) { return false; };
    input->OnDestroyTile = BindWeak(this, [this] {
        const auto input = _view->GamePlayTouchInput();
        // Held while it runs, since it empties the very field that holds it.
        const Action<> running = input->OnDestroyTile;
        ReleaseBoardInput(*input);
        NextStep();
    });
}

}  // namespace GameModule::Tutorials
