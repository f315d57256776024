// A chest. Opens once the board is quiet, offers a choice of skills, and leaves.
#include "battle/board/items/TileItemBox.h"

#include "battle/Game.h"
#include "battle/board/BoardSupport.h"
#include "battle/board/merging/MergeSolver.h"
#include "battle/skills/SkillSet.h"
#include "engine/animation/SkeletonAnimation.h"
#include "foundation/extend/ListExtend.h"

namespace App::GamePlay::Tiles::Module {

namespace {

// Shows a closed chest and, on the first post-merge pass, plays its opening, has the skill set add
// a skill for the box id and queues the chest for removal. Init must set the grade before
// LoadView, which picks prefab and skin by it. The _opened flag keeps later passes from opening
// the chest again until OnEnable resets it.
constexpr int DemonChestSkin = 3;

}  // namespace

void TileItemBox::Init(int grade, int id) {
    _grade = grade;
    _id = id;
}

void TileItemBox::OnEnable() {
    _opened = false;
}

void TileItemBox::OnDisable() {
    BoardSupport::ReturnToPool(_gameObject);
    _gameObject = nullptr;
    _animation = nullptr;
}

Ref<GameObject> TileItemBox::LoadView(const Ref<TileItem>&, const Ref<Pool::GameObjectPool>& pool) {
    const bool isDemon = _grade == DemonChestGrade;
    const Ref<GameViewConst> views = BoardSupport::ViewConst();
    _gameObject = pool->Get((isDemon ? views->WarlockBoxTilePrefab : views->SkillBoxTilePrefab)->Load<GameObject>());
    _gameObject->GetTransform()->SetLocalScale(Vector3::One);
    _gameObject->SetActive(true);
    _animation = _gameObject->GetComponentInChildren<SkeletonAnimation>();
    // An ordinary chest uses its grade as the skin number, so grade 2 shows box-2, while grade 101
    // shows box-3 of its own prefab.
    _animation->GetSkeleton()->SetSkin(Format("box-{0}", isDemon ? DemonChestSkin : _grade));
    _animation->State()->SetAnimation(0, "close", true);
    return _gameObject;
}

int TileItemBox::GetSkillBox(const Ref<GamePlay::Game>& game) const {
    const auto boxes = game->ChapterDataSource()->GetSkillBox(_grade);
    // Field2 is the weight of an entry and Field1 the id that comes back.
    return (*boxes)[ListExtend::Weight(*boxes, [](const IntPair& box) { return box.Field2; })].Field1;
}

Task<> TileItemBox::ExecutePostMergeAsync(Ref<GamePlay::Game> game, CancellationToken cancellationToken) {
    // The flag is set before the first wait, so a pass that starts during the animation returns at
    // once.
    if (std::exchange(_opened, true)) co_return;
    const Ref<TileItem> chest = Owner();
    // Remembered before the waits, because the item may be in another life by the time they end.
    const int life = chest->Life();

    co_await Delay(_animation->State()->SetAnimation(0, "open", false)->GetAnimation()->Duration(), cancellationToken);
    chest->Hide();
    const int boxId = _id < 0 ? GetSkillBox(game) : _id;
    game->SkillSet()->CurrentSkillBoxIndex = chest->Index();
    co_await game->SkillSet()->AddSkill(boxId, cancellationToken);
    // The skill itself may have removed the chest.
    if (chest->Life() == life) game->Solver()->AddItemToRemove(chest);
}

}  // namespace App::GamePlay::Tiles::Module
