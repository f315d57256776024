#include "ui/home/heroes/HeroLevelUpLayer.h"

#include "config/indexes/SkillRef.h"
#include "config/tables/SkillTables.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/extend/TweenShortcuts.h"
#include "ui/battle/skills/SkillItem.h"
#include "ui/home/heroes/HeroScreenSupport.h"

namespace App::UI::Hero {

using namespace Detail;

namespace {

// Seconds from the start.
constexpr float SpendAt = 1;
constexpr float NewLevelAt = 2.1f;
constexpr float AttributesAt = 2.6f;
constexpr float SkillAt = 3.1f;

constexpr float SpendSeconds = 1;
constexpr float RefillSeconds = 0.5f;
constexpr float ArrowScale = 1.2f;
constexpr float ArrowSeconds = 0.5f;
constexpr float SkillSeconds = 0.3f;
constexpr float LevelLineHeight = 50;
constexpr float DemonKingLevelLineHeight = 110;

std::string CardsText(int count, int needed) {
    return Format("{0}/{1}", count, needed);
}

}  // namespace

Ref<HeroLevelUpLayer> HeroLevelUpLayer::Create() {
    return LayerManager::Instance()->LoadContent<HeroLevelUpLayer>(LayerId::Popup, "ui/hero/HeroLevelUpLayer");
}

void HeroLevelUpLayer::Awake() {
    _buttonClose->AddClick(BindWeak(this, [this] { Close(); }));
    _buttonClose->SetInteractable(false);
}

void HeroLevelUpLayer::OnDestroy() {
    Tweens::Kill(GetTransform());
    PopupLayerContent::OnDestroy();
}

void HeroLevelUpLayer::SetData(int id, int level, const Ref<HeroConfig>& config) {
    _heroAttributes->HideAttributeNodes();
    if (level < 1) return;
    const auto& levels = ConfigManager::Instance()->HeroLevelRef();
    const int maxLevel = levels->GetHeroMaxLevel(id);
    const auto row = levels->Item(id, level);
    const int cost = row->Costs.GetOrDefault(config->LevelUpItemId);
    const int left = CardsOf(*config);
    const bool shines = config->Quality == HighestQuality;

    SetShown(_progressNode, true);
    SetTextKey(_textName, config->Name);
    _heroItem->RefreshUI(id, level, false);
    _imageProgress->SetFillAmount(CardShare(left + cost, cost));
    SetText(_textGradeProgress, CardsText(left + cost, cost));
    ShowReady(true);
    _itemAnimator->Play("Hero-upgrade");
    if (const auto effect = shines ? _itemParticle3 : _itemParticle) effect->Play();

    Tweens::Sequence()
        ->SetTarget(GetTransform())
        ->Insert(0, Tweens::Scale(_nodeUpgradeProgressArrow->GetTransform(), ArrowScale, ArrowSeconds))
        ->InsertCallback(SpendAt, BindWeak(this, [=, this] { SpendCards(left, cost); }))
        ->InsertCallback(NewLevelAt, BindWeak(this,
                                              [=, this] {
                                                  if (const auto effect = shines ? _itemParticle4 : _itemParticle2)
                                                      effect->Play();
                                                  ShowNewLevel(*config, level + 1, left);
                                                  SetDemonKingUI(id);
                                              }))
        ->InsertCallback(AttributesAt,
                         BindWeak(this, [=, this] { _heroAttributes->SetAttribute(id, level, maxLevel, config, row); }))
        ->InsertCallback(SkillAt, BindWeak(this, [=, this] {
                             _buttonClose->SetInteractable(true);
                             SetShown(_nodeCloseTip, true);
                             ShowNewSkill(*config, level + 1);
                         }));
    SetDemonKingUI(id);
}

void HeroLevelUpLayer::ShowReady(bool ready) {
    SetShown(_nodeUpgradeProgress, ready);
    SetShown(_nodeUpgradeProgressArrow, ready);
    SetShown(_nodeFragment, !ready);
}

void HeroLevelUpLayer::SpendCards(int left, int cost) {
    _nodeUpgradeProgressArrow->GetTransform()->SetLocalScale({1, 1, 1});
    ShowReady(false);
    TweenShortcuts::Counter(_textGradeProgress, left + cost, left, SpendSeconds,
                            [cost](int count) { return CardsText(count, cost); });
    _imageProgress->SetFillAmount(1);
    Tweens::Fill(_imageProgress, 0, SpendSeconds)->SetEase(Ease::Linear);
}

void HeroLevelUpLayer::ShowNewLevel(const HeroConfig& hero, int level, int cards) {
    const auto& levels = ConfigManager::Instance()->HeroLevelRef();
    const int maxLevel = levels->GetHeroMaxLevel(hero.Id);
    // After a slow frame the countdown may still be running.
    Tweens::Kill(_textGradeProgress, true);
    Tweens::Kill(_imageProgress, true);
    _heroItem->RefreshUI(hero.Id, level, false);
    if (level > maxLevel) {
        SetText(_textGradeProgress, "");
        SetShown(_nodeUpgradeProgress, true);
    } else if (level == maxLevel) {
        SetText(_textMax_Count, ToText(cards));
        SetParentShown(_imageProgress, false);
        SetShown(_nodeMaxProgress, true);
        ShowReady(false);
    } else {
        const int needed = levels->Item(hero.Id, level)->Costs.GetOrDefault(hero.LevelUpItemId);
        SetText(_textGradeProgress, CardsText(cards, needed));
        if (cards < needed)
            Tweens::Fill(_imageProgress, CardShare(cards, needed), RefillSeconds)->SetDelay(RefillSeconds);
        ShowReady(cards >= needed);
    }
}

void HeroLevelUpLayer::ShowNewSkill(const HeroConfig& hero, int level) {
    const int* skillId = hero.Skills.Find(level);
    if (!skillId) return;
    const auto value = ConfigManager::GetConfig<SkillValueConfigTable>()->Rows().Values().Find(
        [skillId](const Ref<SkillValueConfig>& row) { return row->SkillId == *skillId; });
    if (!value) return;

    const auto skill = ConfigManager::Instance()->SkillRef()->GetSkillGroup(*skillId)->SkillConfig();
    const auto panel = _skillItem->GetTransform()->Parent();
    panel->SetLocalScale({0, 0, 0});
    SetShown(panel, true);
    _skillItem->FreshUI(*skillId);
    if (skill->Sketch.empty()) {
        LanguageExtendRichText::SetLang(_textSkillDesc, skill->Name, value->ValueMin);
    } else {
        SetTextKey(_textSkillDesc, skill->Sketch);
    }
    Tweens::Scale(panel, 1.0f, SkillSeconds)->SetEase(Ease::OutBack);
}

void HeroLevelUpLayer::SetDemonKingUI(int heroID) {
    const bool tall = IsDemonKing(heroID);
    SetHeight(_imageLevelBg, tall ? DemonKingLevelLineHeight : LevelLineHeight);
    if (!tall) return;
    SetShown(_nodeMaxProgress, false);
    SetShown(_progressNode, false);
}

}  // namespace App::UI::Hero
