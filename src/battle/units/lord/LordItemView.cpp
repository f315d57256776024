// The lord's figure at the tower line, and its unit.
#include "battle/FightGround.h"
#include "battle/Game.h"
#include "battle/GameManager.h"
#include "battle/board/Board.h"
#include "battle/units/lord/Lord.h"
#include "battle/units/lord/LordAI.h"
#include "battle/units/lord/LordBehaviors.h"
#include "battle/units/lord/LordItem.h"
#include "config/sheets/GamePlayConst.h"
#include "config/tables/LordTables.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "startup/assets/AssetRef.h"
#include "startup/pools/GameObjectPool.h"

namespace App::GamePlay {

namespace {

constexpr float RowsFromTowerLine = 0.3f;
constexpr Vector3 PlatformOffset{0, -0.8f};
constexpr int PlatformOrder = 9;
// Higher than `PlatformOrder`, so the figure is drawn over its platform.
constexpr int FigureOrder = 10;
constexpr int RivalFigureOrder = 11;

// Every picture goes to the same sorting layer, which leaves `order` to decide which one covers
// the other.
Ref<SpriteRenderer> CreatePicture(const std::string& name, const Ref<GameObject>& parent, const Ref<AssetRef>& picture,
                                  int order) {
    const auto renderer = GameObject::Create(name, parent->GetTransform())->AddComponent<SpriteRenderer>();
    renderer->SetSprite(picture->Load<Sprite>());
    renderer->SetSortingLayerName("Board");
    renderer->SetSortingOrder(order);
    return renderer;
}

}  // namespace

// `LoadView` has to run first, because `CreateLord` places the unit at the slot made there. The
// result of `CreateLord` is ignored: a lord whose row names no unit still shows its figure.
void LordItem::Load() {
    if (!Effective()) return;
    LoadView();
    CreateLord(_game->FightGround());
}

void LordItem::Unload() {
    Destroy(_lordView);
    // There is no platform when the row hides it, hence the test.
    if (_platformRenderer) Destroy(_platformRenderer->GetGameObject());
}

void LordItem::LoadView() {
    if (!Effective()) return;

    const Board& board = *_game->Board();
    // The two sides are shifted in opposite directions from the last row. With 10 rows and an
    // arrival point of 0, the rival's lord stands at row 9.3 and the other at 8.7.
    const float offset = _game->IsRival() ? RowsFromTowerLine : -RowsFromTowerLine;
    const float row = board.RowCount() - 1 + offset + _game->GetGamePlayConst()->GameEnemyArriveYPoint;
    _lordSlot = GameObject::Create("LordSlot", _game->Root());
    // Only the height is taken from the board; x stays 0 whatever column 0 maps to.
    _lordSlot->GetTransform()->SetPosition({0, board.Index2Position(0, row).y});

    if (_lordConfig->HidePlatformInGame == 0) CreatePlatform();
    CreateFigure();
}

void LordItem::CreatePlatform() {
    _platformRenderer = CreatePicture("Platform", _lordSlot, _lordConfig->InGamePlatform, PlatformOrder);
    _platformRenderer->GetTransform()->SetLocalPosition(PlatformOffset);
}

// Without a prefab the figure is a plain sprite, always at `FigureOrder`. Only a prefab with a
// skeleton controller gets the rival's higher order; one without a controller keeps its own
// sorting.
void LordItem::CreateFigure() {
    if (!_lordConfig->InGamePrefab) {
        _lordView = CreatePicture("View", _lordSlot, _lordConfig->InGameSkin, FigureOrder)->GetGameObject();
        return;
    }

    _lordView = Instantiate(_lordConfig->InGamePrefab->Load<GameObject>(), _lordSlot->GetTransform());
    _lordView->SetName("View");
    const auto controller = _lordView->GetComponent<AI::LordSkeletonController>();
    if (controller) controller->Animation()->SetSortingOrder(_game->IsRival() ? RivalFigureOrder : FigureOrder);
}

bool LordItem::CreateLord(const Ref<FightGround>& ground) {
    if (!Effective() || !_lordConfig->FightBehavior) return false;

    const Ref<GameObject> unit =
        GameManager::Instance()->GameObjectPool()->Get(_lordConfig->FightBehavior->Load<GameObject>());
    unit->GetTransform()->SetParent(ground->GroundRoot(), false);
    // The position is set after the parent, and in world space, so the unit lands on the slot
    // wherever the ground root lies.
    unit->GetTransform()->SetPosition(_lordSlot->GetTransform()->Position());

    // A unit from the pool may still carry the component from earlier use, so it is taken if
    // present and set up again for this item.
    _lord = unit->GetOrAddComponent<GamePlay::Lord>();
    _lord->Init(this);
    if (_game->IsRival()) unit->GetOrAddComponent<LordAI>()->Init(this);
    // Battles begin in the merge phase. The behaviours are told before the unit is activated, so a
    // passive tree on a unit that is still inactive can wait for the activation and start then.
    for (const Ref<AI::ILordAI>& behavior : unit->GetComponents<AI::ILordAI>()) behavior->StartMerge(_lord);
    unit->SetActive(true);
    return true;
}

// Each behaviour ends its old phase before it begins the new one, but they switch one after
// another, so a later one is still in the merge phase while an earlier one already fights. Without
// a unit there is nothing to tell.
void LordItem::StartFight(const Ref<FightGround>& ground) {
    if (!_lord) return;
    for (const Ref<AI::ILordAI>& behavior : _lord->GetComponents<AI::ILordAI>()) {
        behavior->EndMerge();
        behavior->StartFight(_lord);
    }
}

// The reverse of `StartFight`: the unit stays and its behaviours return to the merge phase, ready
// for the next fight.
void LordItem::EndFight() {
    if (!_lord) return;
    for (const Ref<AI::ILordAI>& behavior : _lord->GetComponents<AI::ILordAI>()) {
        behavior->EndFight();
        behavior->StartMerge(_lord);
    }
}

}  // namespace App::GamePlay
