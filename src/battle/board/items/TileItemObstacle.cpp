// An obstacle that merges beside it wear down.
#include "battle/board/items/TileItemObstacle.h"

#include "battle/Game.h"
#include "battle/GoalCenter.h"
#include "battle/board/BoardSupport.h"
#include "battle/board/merging/MergeSolver.h"
#include "config/ConfigManager.h"
#include "config/tables/TileTables.h"
#include "engine/render/SpriteRenderer.h"

namespace App::GamePlay::Tiles::Module {

namespace {

constexpr Vector3 EffectScale{2, 2, 2};
constexpr float EffectSeconds = 3;

}  // namespace

// The order matters: ResTag picks the entry at hit points minus one, so the list needs MaxHp
// entries, weakest first.
TileItemObstacle::TileItemObstacle()
    : _resPathList{"ItemObstacle1", "ItemObstacle2", "ItemObstacle3", "ItemObstacle4"} {}

// Must run before LoadView, whose SetView needs both the hit points and the table.
void TileItemObstacle::Init(int hp) {
    _hp = hp;
    _elementConfigTable = ConfigManager::GetConfig<TileElementResConfigTable>();
}

Ref<GameObject> TileItemObstacle::LoadView(const Ref<TileItem>& item, const Ref<Pool::GameObjectPool>& pool) {
    _owner = item;
    Ref<GameObject> view = TakeView(pool, nullptr);
    SetView();
    return view;
}

// Hit points beyond the last tag, which only a script's AddHp can give, show the last tag.
std::string TileItemObstacle::ResTag() const {
    // One hit point gives index 0 and four give index 3; six are cut to four and also give index
    // 3.
    return _hp < 1 ? "" : _resPathList[Math::Min(_hp, _resPathList.Count()) - 1];
}

// Needs at least one hit point, since the tag used as the row key is empty below that.
void TileItemObstacle::SetView() {
    _spriteRenderer->SetSprite(_elementConfigTable->GetRowData(ResTag())->Asset->Load<Sprite>());
}

void TileItemObstacle::PlayVfx() {
    const Ref<AssetRef> prefab = _elementConfigTable->GetRowData(ResTag() + ParticleResSuffix)->Asset;
    const auto effect = BoardSupport::ShowEffect(prefab, _owner.Lock()->GetTransform()->Position());
    effect->GetTransform()->SetLocalScale(EffectScale);
    BoardSupport::RecycleAfter(effect, EffectSeconds);
}

// An obstacle whose hit points are used up stays destroyed: adding to it does nothing.
void TileItemObstacle::AddHp(int addValue) {
    if (_hp <= 0 || _hp >= MaxHp - 1) return;
    _hp += addValue;
    SetView();
}

// The effect plays before the subtraction because its row is found through the present tag: a hit
// at two hit points plays ItemObstacle2_Particle. Afterwards the tag could be empty. The early
// return keeps a further hit on a destroyed obstacle from queuing its removal or counting for the
// goal again.
void TileItemObstacle::RemoveHp(int removeValue) {
    if (removeValue == 0 || _hp <= 0) return;
    PlayVfx();
    _hp -= removeValue;
    if (_hp > 0) {
        SetView();
        return;
    }
    Game()->Solver()->AddItemToRemove(Owner());
    Game()->GoalCenter()->SetCountStatisticsByTypeParam(ObstacleId, 1);
}

// Called once for each matched cell that it borders, so an obstacle with two hit points beside two
// matched cells can fall in a single solve.
void TileItemObstacle::OnSideMatched(const Ref<TileSlot>&) {
    RemoveHp(1);
}

}  // namespace App::GamePlay::Tiles::Module
