// A hero on the board: its view and its part in a fight.
#include "battle/board/items/TileItemHero.h"

#include "battle/FightGround.h"
#include "battle/Game.h"
#include "battle/board/Board.h"
#include "battle/board/BoardSupport.h"
#include "battle/board/terrain/TerrainListeners.h"
#include "battle/board/terrain/TileTerrain.h"
#include "battle/units/heroes/Hero.h"
#include "battle/units/heroes/HeroBehaviorSkill.h"
#include "config/ConfigManager.h"
#include "config/indexes/HeroRefs.h"
#include "engine/behaviour/BehaviorTree.h"
#include "engine/reflect/Enums.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace App::GamePlay::Tiles::Module {

using namespace BoardSupport;

namespace {

// Gives a hero tile its sprite by grade and skin, marks the top grade with effects and brings its
// unit into and out of fights. Init looks up the rows and the highest grade, on which LoadView and
// StartFight rely. During a fight _hero holds the unit that pausing and behaviour events act on.
// If that unit has died, EndFight also has the game remove the hero from the board.
constexpr float MaxGradeHintSeconds = 3;

Ref<Pool::PooledObject> AttachEffect(Pool::GameObjectPool& pool, const Ref<AssetRef>& prefab,
                                     const Ref<Transform>& parent) {
    const Ref<GameObject> effect = pool.Get(prefab->Load<GameObject>());
    // Joined without keeping its world position and then zeroed locally, so the effect sits at the
    // parent's origin and moves with it.
    effect->GetTransform()->SetParent(parent, false);
    effect->GetTransform()->SetLocalPosition(Vector3::Zero);
    effect->SetActive(true);
    return effect->GetComponent<Pool::PooledObject>();
}

}  // namespace

void TileItemHero::Init(int heroID, int grade, int level) {
    LookUpRows(heroID, grade, level);
    _heroThreeMergeOneMoreProbability = PlayConst()->HeroThreeMergeOneMoreProbability;
    _heroFourMergeExtraGradeProbability = PlayConst()->HeroFourMergeExtraGradeProbability;
    _maxGrade = MaxGradeOf(heroID);
}

Ref<GameObject> TileItemHero::LoadView(const Ref<TileItem>&, const Ref<Pool::GameObjectPool>& pool) {
    const auto& skins = Game()->AppearHeroesSkin();
    // Mends a failed restore: a level that was saved without skins gets them only after its board has been loaded.
    const int skin = skins.IsEmpty() ? _heroConfig->Skins.First() : skins[_heroConfig->Id];
    const auto& grades = ConfigManager::Instance()->HeroGradeRef();
    Ref<GameObject> view = TakeView(pool, grades->GetHeroSpriteByGrade(_heroConfig->Id, _gradeConfig->Grade, skin));
    // Comes after TakeView, because the effects hang on the sprite renderer that it sets.
    if (_gradeConfig->Grade >= _maxGrade) ShowMaxGrade(pool);
    return view;
}

void TileItemHero::ShowMaxGrade(const Ref<Pool::GameObjectPool>& pool) {
    const Ref<Transform> view = _spriteRenderer->GetTransform();
    _heroMaxGradeEffect = AttachEffect(*pool, ViewConst()->HeroMaxGradeEffect, view);
    _heroMaxGradeHintEffect = AttachEffect(*pool, ViewConst()->HeroMaxGradeHintEffect, view);
    _heroMaxGradeHintEffect->GetComponentInChildren<ParticleSystem>()->Play();
    // The hint is recycled by itself after three seconds, while the other effect stays until
    // OnDisable.
    RecycleAfter(_heroMaxGradeHintEffect, MaxGradeHintSeconds);
    Game()->DispatchEvent<MaxGradeHeroCreatedEvent>(_heroConfig->Id);
}

void TileItemHero::OnDisable() {
    // The effects leave first, while the view they hang on is still held; the base class then
    // returns that view.
    if (_heroMaxGradeEffect) _heroMaxGradeEffect->Recycle();
    // Mends a stray effect: a hint still running would stay on the pooled view (one that ran out may serve another).
    if (_heroMaxGradeHintEffect && _heroMaxGradeHintEffect->GetTransform()->Parent() == Owner()->GetTransform()) {
        _heroMaxGradeHintEffect->Recycle();
    }
    _heroMaxGradeEffect = nullptr;
    _heroMaxGradeHintEffect = nullptr;
    FighterTile::OnDisable();
    _gradeConfig = nullptr;
}

void TileItemHero::StartFight(const Ref<FightGround>& ground) {
    if (!CreateHero(ground, _heroConfig, _gradeConfig, _levelConfig)) return;
    const Ref<TileSlot> slot = Game()->Board()->Item(Owner()->Index());
    for (const auto& terrain : slot->TerrainsOf<IHeroCreateListener>()) terrain->OnHeroCreated(_hero);
}

bool TileItemHero::CreateHero(const Ref<FightGround>& ground, const Ref<::HeroConfig>& heroConfig,
                              const Ref<HeroGradeConfig>& gradeConfig, const Ref<HeroLevelConfig>& levelConfig) {
    // Prefab and rows come from the arguments, so a caller can field a unit that differs from the
    // tile's own rows, which stay unchanged.
    if (!CreateUnit(ground, gradeConfig->FightPrefab, heroConfig, gradeConfig, levelConfig)) return false;
    ground->Game()->DispatchEvent<HeroCreatedEvent>(_hero);
    return true;
}

void TileItemHero::EndFight() {
    // Read before the base call, which empties _hero; afterwards a dead unit could not be told
    // from none.
    const bool died = _hero && _hero->Dead();
    FighterTile::EndFight();
    if (died) Game()->RemoveHero(Owner()->Index(), false);
}

// Stops the behaviours but keeps the unit, unlike EndFight, so that ResumeFight can start them
// again on the same hero.
void TileItemHero::PauseFight() {
    EndBehaviours();
}

void TileItemHero::ResumeFight() {
    StartBehaviours();
}

void TileItemHero::SendBehaviorEvent(BehaviorEvents behaviorEvent, Trees::TreeValue arg1, Trees::TreeValue arg2,
                                     Trees::TreeValue arg3) {
    if (!_hero) return;
    for (const auto& skill : _hero->GetComponents<AI::HeroBehaviorSkill>()) {
        // The event is sent under the enum value's name, so renaming a BehaviorEvents value
        // changes what the behaviour receives.
        skill->Behavior()->SendEvent(EnumName(behaviorEvent), arg1, arg2, arg3);
    }
}

}  // namespace App::GamePlay::Tiles::Module
