// The timer, key, origin and effect of a buff on a hero or a battle.
#include "battle/buffs/BuffBase.h"

#include "battle/GameManager.h"
#include "battle/buffs/BuffTable.h"
#include "battle/units/UnitEffects.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/heroes/Hero.h"
#include "battle/units/heroes/HeroGlobal.h"
#include "battle/units/lord/Lord.h"
#include "startup/assets/AssetRef.h"

namespace App::GamePlay::Buff {

std::int64_t Detail::BuffKey(int casterID, int distinctID, int buffType, const Ref<Game>& game) {
    return (distinctID << 2) | (casterID << 16) | (buffType << 6) | GameManager::Instance()->GetGameIndex(game);
}

void BuffBase::SetEnded() {
    SetDuration(0);
    _timer = 1;
}

void BuffBase::Update(float deltaTime) {
    _timer += deltaTime;
    OnUpdate(deltaTime);
}

bool BuffBase::IsCastBy(BuffProviderType type, const Ref<Game>& ownGame) const {
    const Ref<FightElement> unit = _castingUnit.Lock();
    if (!unit) return false;
    const bool isOwn = unit->Game() == ownGame;
    switch (type) {
        case BuffProviderType::Enemy: return Is<Enemy>(unit);
        case BuffProviderType::Hero: return isOwn && Is<Hero>(unit);
        case BuffProviderType::HeroGlobal: return isOwn && Is<HeroGlobal>(unit);
        case BuffProviderType::Lord: return isOwn && Is<Lord>(unit);
        case BuffProviderType::RivalHero: return !isOwn && Is<Hero>(unit);
        case BuffProviderType::RivalGlobal: return !isOwn && Is<HeroGlobal>(unit);
        case BuffProviderType::RivalLord: return !isOwn && Is<Lord>(unit);
        default: return false;
    }
}

bool BuffBase::IsPurifiedBy(BuffProviderType type, const Ref<Game>& ownGame) const {
    if (_casterID == 0) return false;
    const bool namesNoUnit = type == BuffProviderType::TerrainWithHeroStunBuff || type < BuffProviderType::Enemy ||
                             type > BuffProviderType::RivalLord;
    return namesNoUnit || IsCastBy(type, ownGame);
}

void BuffBase::OnActive() {
    _timer = 0;
    OnEnable();
}

void BuffBase::OnRecycle() {
    OnRemoved();
    Clear();
}

void BuffBase::SetOrigin(const Ref<FightElement>& castingUnit, int casterID, int distinctID) {
    _castingUnit = castingUnit;
    _casterID = casterID;
    _distinctID = distinctID;
}

void BuffBase::ShowEffect(const Ref<AssetRef>& asset, const Ref<Transform>& parent, Vector3 localPosition) {
    if (!asset) return;
    // A curse renewed while it shows an effect shows the next in its place: the first would be lost to its pool.
    RemoveEffect();
    const Ref<GameObject> original = asset->Load<GameObject>();
    // A template that fails to load would throw here, after the buff joined its set but before its `OnAdded`.
    if (!original) return;

    _effect = UnitEffects::Take(UnitEffects::ForSkinOf(_castingUnit.Lock(), original));
    const Ref<Transform> transform = _effect->GetTransform();
    transform->SetParent(parent, false);
    transform->SetLocalPosition(localPosition);
    transform->SetLocalRotation(Quaternion::Identity);
    transform->SetLocalScale(parent->LocalScale());
    _effect->SetActive(true);
}

void BuffBase::RemoveEffect() {
    UnitEffects::Recycle(std::exchange(_effect, nullptr));
}

}  // namespace App::GamePlay::Buff
