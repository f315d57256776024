/*
 * Draws an enemy's health as a stack of coloured bars, one per stage, and marks its shield and its
 * resistances. Init ties the bar to an enemy, SetStage picks the sprites and the counter, and
 * SetHpProgress feeds the shader of the front bar. The enemy is held weakly, so the bar does not
 * keep it alive. The shield marker is polled: each of these three calls checks it again.
 */
#include "ui/battle/EnemyHpProgress.h"

#include "battle/buffs/IHpShieldBuff.h"
#include "battle/buffs/enemy/EnemyBuffSet.h"
#include "battle/units/enemies/Enemy.h"
#include "config/ConfigManager.h"
#include "config/tables/EnemyTables.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/WorldText.h"
#include "startup/assets/AssetRef.h"
#include "ui/common/GameObjectLayout.h"

namespace App::GamePlay::UI {

namespace {

bool HasShield(const Enemy& enemy) {
    if (!enemy.BuffSet()) return false;
    for (const auto& [key, buff] : enemy.BuffSet()->Buffs()) {
        // A finished buff can still be in the set, so being listed is not enough.
        if (Is<Buff::IHpShieldBuff>(buff) && !buff->BuffFinished()) return true;
    }
    return false;
}

}  // namespace

void EnemyHpProgress::Init(const Ref<Enemy>& enemy) {
    // Comes first, because both calls below read the owner.
    _owner = enemy;
    SetShield();
    SetBuffResistanceIcon();
}

void EnemyHpProgress::SetStage(int stageIndex, int stageCount, const List<int>& enemyExtraType) {
    const bool isEndless = enemyExtraType.Contains(Enemy::EndlessStages);
    const int barsBehind = stageCount - stageIndex - 1;
    // Staged enemies count down, so three stages use bars 2, 1 and 0, and the last stage has bar 0
    // whatever the count. Endless ones climb with the stage and wrap around: with 5 sprites, stage
    // 7 takes sprite 2. `_bars` must not be empty.
    const int bar = isEndless ? stageIndex : barsBehind;
    const int count = _bars.Count();
    _spriteRenderer->SetSprite(_bars[bar % count]);
    _nextSpriteRenderer->SetSprite(isEndless || barsBehind > 0 ? _bars[(bar % count + 1) % count] : nullptr);
    _text->GetGameObject()->SetActive(!isEndless);
    // The number includes the bar in front: the first of three stages reads "x3", the last reads
    // nothing.
    _text->SetText(barsBehind > 0 ? Format("x{0}", barsBehind + 1) : "");
    SetShield();
}

void EnemyHpProgress::SetHpProgress(float progress) {
    if (const auto material = _spriteRenderer->GetMaterial()) material->SetFloat("_Progress", progress);
    SetShield();
}

void EnemyHpProgress::SetShield() {
    _shield->SetActive(_owner && HasShield(*_owner));
}

void EnemyHpProgress::SetBuffResistanceIcon() {
    // The row is emptied before it is filled, so a repeated call does not double the icons. The
    // template must therefore live outside this row.
    const Ref<Transform>& row = _buffResistanceLayout->GetTransform();
    while (row->ChildCount() > 0) DestroyImmediate(row->GetChild(0)->GetGameObject());
    if (_owner) {
        for (const int id : _owner->Config()->BuffResistanceIconList) {
            const auto resistance = ConfigManager::GetConfig<EnemyBuffResistanceConfigTable>()->GetRowData(id);
            const Ref<GameObject> icon = Instantiate(_buffIconTemplate, row);
            icon->GetComponent<SpriteRenderer>()->SetSprite(resistance->Icon->Load<Sprite>());
            icon->SetActive(true);
        }
    }
    // Runs without an owner too, so that an emptied row is laid out as well.
    _buffResistanceLayout->Layout();
}

}  // namespace App::GamePlay::UI
