// What the items that are drawn as one sprite have in common.
#include "battle/board/items/SpriteTile.h"
#include "battle/board/items/TileItemGuardianHero.h"

#include "battle/FightGround.h"
#include "battle/Game.h"
#include "battle/board/BoardSupport.h"
#include "battle/units/heroes/Hero.h"
#include "battle/units/heroes/HeroBehaviorSkill.h"
#include "config/ConfigManager.h"
#include "config/indexes/HeroRefs.h"
#include "engine/render/SpriteRenderer.h"

namespace App::GamePlay::Tiles::Module {

// Lends an item a pooled view with one sprite and, for fighters, a pooled unit that stands on the
// fight ground while the tile stays in its slot. LookUpRows has to fill the config rows before a
// view or a unit is built from them. EndFight gives back the unit, and OnDisable gives back both.
// An empty _hero means that there is no unit, and an empty _spriteRenderer that there is no view.
Ref<GameObject> SpriteTile::TakeView(const Ref<Pool::GameObjectPool>& pool, const Ref<Sprite>& sprite) {
    Ref<GameObject> view = pool->Get(BoardSupport::ViewConst()->SpriteTilePrefab->Load<GameObject>());
    _spriteRenderer = view->GetComponent<Engine::SpriteRenderer>();
    _spriteRenderer->SetSprite(sprite);
    view->GetTransform()->SetLocalScale(Vector3::One);
    view->SetActive(true);
    return view;
}

void SpriteTile::OnDisable() {
    // Mends a crash: an item recycled before it was ever loaded (a restored one that is dropped) has no view.
    if (_spriteRenderer) BoardSupport::ReturnToPool(_spriteRenderer->GetGameObject());
    _spriteRenderer = nullptr;
}

void FighterTile::LookUpRows(int heroID, int grade, int level) {
    _heroConfig = ConfigManager::GetConfig<HeroConfigTable>()->GetRowData(heroID);
    _levelConfig = ConfigManager::Instance()->HeroLevelRef()->Item(heroID, level);
    _gradeConfig = ConfigManager::Instance()->HeroGradeRef()->Item(heroID, grade);
}

bool FighterTile::CreateUnit(const Ref<FightGround>& ground, const Ref<AssetRef>& prefab,
                             const Ref<::HeroConfig>& heroConfig, const Ref<HeroGradeConfig>& gradeConfig,
                             const Ref<HeroLevelConfig>& levelConfig) {
    // Checked before anything is taken from the pool, so a false return leaves _hero as it was.
    if (!prefab) return false;
    const Ref<GameObject> unit = BoardSupport::TakePooled(prefab);
    unit->GetTransform()->SetParent(ground->GroundRoot(), false);
    _hero = unit->GetComponent<GamePlay::Hero>();
    // Set after the parent and as a world position, so that the unit stands exactly where its tile
    // is drawn.
    unit->GetTransform()->SetPosition(Owner()->GetTransform()->Position());
    _hero->Init(heroConfig, gradeConfig, levelConfig, Owner());
    // Runs after Init, so that the behaviours get a hero that already has its rows and its tile,
    // and before the unit is made active here.
    StartBehaviours();
    unit->SetActive(true);
    unit->SetLayer(ground->Game()->HeroLayer());
    return true;
}

void FighterTile::StartBehaviours() {
    if (!_hero) return;
    for (const auto& behaviour : _hero->GetComponents<AI::IHeroAI>()) behaviour->StartFight(_hero);
}

void FighterTile::EndBehaviours() {
    if (!_hero) return;
    for (const auto& behaviour : _hero->GetComponents<AI::IHeroAI>()) behaviour->EndFight();
}

void FighterTile::EndFight() {
    // Done ahead of the unit check, so a tile without a unit loses its tint too.
    if (_spriteRenderer) _spriteRenderer->SetColor(Color::White);
    if (!_hero) return;
    // The behaviours end before the hero is cleared and pooled. The null at the end makes a second
    // call stop at the check above.
    EndBehaviours();
    _hero->Clear();
    BoardSupport::ReturnToPool(_hero->GetGameObject());
    _hero = nullptr;
}

void FighterTile::OnGamePause() {
    if (!_hero) return;
    for (const auto& part : _hero->GetComponents<IGameStatus>()) part->OnGamePause();
}

void FighterTile::OnGameResume() {
    if (!_hero) return;
    for (const auto& part : _hero->GetComponents<IGameStatus>()) part->OnGameResume();
}

// The call below names FighterTile's own version, since a virtual one would reach
// TileItemHero::EndFight, which also removes a dead hero from the board.
void FighterTile::OnDisable() {
    // Mends a stray fighter: a tile replaced in the middle of a fight would leave its unit fighting without it.
    FighterTile::EndFight();
    SpriteTile::OnDisable();
    _heroConfig = nullptr;
    _levelConfig = nullptr;
    _hero = nullptr;
}

void TileItemGuardianHero::OnGamePause() {
    for (const auto& part : _hero->GetComponents<IGameStatus>()) part->OnGamePause();
}

void TileItemGuardianHero::OnGameResume() {
    for (const auto& part : _hero->GetComponents<IGameStatus>()) part->OnGameResume();
}

}  // namespace App::GamePlay::Tiles::Module
