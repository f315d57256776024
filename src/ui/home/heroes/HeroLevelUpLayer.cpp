/*
 * Plays the popup that follows a level-up as one timed sequence. SetData works out the figures up
 * front from the level just left and the cards still in the bag, then schedules the steps: spend
 * the cards, show the new level, set the attributes, reveal a new skill. The steps do not call
 * each other, so their order rests on the time constants alone. The spending and new-level steps
 * share the card text and the bar, and the first must be done with them before the second writes.
 * Closing stays disabled until the last step.
 */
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
// Has to stay later than SpendAt + SpendSeconds: the countdown ends at 2 s, and the new level
// follows 0.1 s after it.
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

// The sequence has this layer's transform as its target, so killing that cancels the steps still
// to come. Tweens that a step starts on its own are not part of the sequence and have to be killed
// by their own targets.
void HeroLevelUpLayer::OnDestroy() {
    Tweens::Kill(_textGradeProgress);
    Tweens::Kill(_imageProgress);
    Tweens::Kill(GetTransform());
    if (_skillItem) Tweens::Kill(_skillItem->GetTransform()->Parent());
    PopupLayerContent::OnDestroy();
}

void HeroLevelUpLayer::SetData(int id, int level, const Ref<HeroConfig>& config) {
    _heroAttributes->HideAttributeNodes();
    if (level < 1) return;
    SetShown(_progressNode, true);
    SetTextKey(_textName, config->Name);
    _heroItem->RefreshUI(id, level, false);

    const auto& levels = ConfigManager::Instance()->HeroLevelRef();
    const int heroMaxLevel = levels->GetHeroMaxLevel(id);
    const auto heroLevelConfig = levels->Item(id, level);
    const int costCount = heroLevelConfig->Costs.GetOrDefault(config->LevelUpItemId);
    const int count = CardsOf(*config);
    // The bag already holds the count after the upgrade, so the cost is added back: with 3 cards
    // left and a cost of 10, the text starts at 13/10.
    const int beforeLevelupCount = count + costCount;
    const int newLevel = level + 1;
    // With a maximum of 10, leaving level 9 gives the row of level 10, while leaving level 10
    // gives null, which ShowNewLevel answers with an empty card text.
    const auto heroNextLevelConfig = newLevel <= heroMaxLevel ? levels->Item(id, newLevel) : nullptr;
    const bool shines = config->Quality == HighestQuality;
    const auto particle1 = shines ? _itemParticle3 : _itemParticle;
    const auto particle2 = shines ? _itemParticle4 : _itemParticle2;

    _imageProgress->SetFillAmount(CardShare(beforeLevelupCount, costCount));
    SetText(_textGradeProgress, CardsText(beforeLevelupCount, costCount));
    SetShown(_nodeUpgradeProgress, true);
    SetShown(_nodeUpgradeProgressArrow, false);
    SetShown(_nodeFragment, true);

    // The callbacks run after SetData has returned, so they capture copies, among them the Ref to
    // the config, and not the caller's references.
    Tweens::Sequence()
        ->SetTarget(GetTransform())
        ->InsertCallback(0, BindWeak(this,
                                     [=, this] {
                                         _itemAnimator->Play("Hero-upgrade");
                                         if (particle1) particle1->Play();
                                         SetShown(_nodeUpgradeProgressArrow, true);
                                         SetShown(_nodeFragment, false);
                                     }))
        ->Insert(0, Tweens::Scale(_nodeUpgradeProgressArrow->GetTransform(), ArrowScale, ArrowSeconds))
        ->InsertCallback(SpendAt, BindWeak(this, [=, this] { SpendCards(count, costCount); }))
        ->InsertCallback(NewLevelAt, BindWeak(this,
                                              [=, this] {
                                                  if (particle2) particle2->Play();
                                                  ShowNewLevel(*config, id, newLevel, heroMaxLevel, heroNextLevelConfig,
                                                               count);
                                                  // Repeated after ShowNewLevel, which may just have
                                                  // shown the maximum node that these heroes keep
                                                  // hidden.
                                                  SetDemonKingUI(id);
                                              }))
        ->InsertCallback(
            AttributesAt,
            BindWeak(this,
                     [=, this] { _heroAttributes->SetAttribute(id, level, heroMaxLevel, config, heroLevelConfig); }))
        ->InsertCallback(SkillAt, BindWeak(this, [=, this] {
                             // Mends a stall: a skill lookup that fails would leave the popup without a way out.
                             _buttonClose->SetInteractable(true);
                             SetShown(_nodeCloseTip, true);
                             ShowNewSkill(*config, newLevel);
                         }));
    SetDemonKingUI(id);
}

void HeroLevelUpLayer::ShowReady(bool ready) {
    SetShown(_nodeUpgradeProgress, ready);
    SetShown(_nodeUpgradeProgressArrow, ready);
    SetShown(_nodeFragment, !ready);
}

void HeroLevelUpLayer::SpendCards(int count, int costCount) {
    // The sequence has grown the arrow to 1.2 by now. ShowNewLevel may show the same arrow again,
    // and it should then start at its normal size.
    _nodeUpgradeProgressArrow->GetTransform()->SetLocalScale({1, 1, 1});
    ShowReady(false);
    TweenShortcuts::Counter(_textGradeProgress, count + costCount, count, SpendSeconds,
                            [costCount](int shown) { return CardsText(shown, costCount); });
    // The bar runs from full to empty whatever the surplus, while the text counts only the cost
    // away, for example from 13/10 down to 3/10.
    _imageProgress->SetFillAmount(1);
    Tweens::Fill(_imageProgress, 0, SpendSeconds)->SetEase(Ease::Linear);
}

void HeroLevelUpLayer::ShowNewLevel(const HeroConfig& hero, int id, int newLevel, int heroMaxLevel,
                                    const Ref<HeroLevelConfig>& heroNextLevelConfig, int count) {
    // Mends a wrong count: after a slow frame the countdown could end after this step and write the spent cards back.
    Tweens::Kill(_textGradeProgress, true);
    Tweens::Kill(_imageProgress, true);
    _heroItem->RefreshUI(id, newLevel, false);
    if (!heroNextLevelConfig) {
        SetText(_textGradeProgress, "");
        SetShown(_nodeUpgradeProgress, true);
    } else if (newLevel == heroMaxLevel) {
        // The last level has no next cost to compare with, so the leftover cards appear as a plain
        // number and the bar's parent is hidden.
        SetText(_textMax_Count, ToText(count));
        SetParentShown(_imageProgress, false);
        SetShown(_nodeMaxProgress, true);
        ShowReady(false);
    } else {
        const int next = heroNextLevelConfig->Costs.GetOrDefault(hero.LevelUpItemId);
        SetText(_textGradeProgress, CardsText(count, next));
        // The bar was emptied by the spending step. With 4 of 20 cards it grows to 0.2; with 25 of
        // 20 it is not refilled, and the ready node and arrow are shown instead.
        if (count < next) Tweens::Fill(_imageProgress, CardShare(count, next), RefillSeconds)->SetDelay(RefillSeconds);
        ShowReady(count >= next);
    }
}

void HeroLevelUpLayer::ShowNewSkill(const HeroConfig& hero, int newLevel) {
    // Skills are keyed by the level that grants them, so a level without an entry leaves the skill
    // panel as it was.
    const int* skillId = hero.Skills.Find(newLevel);
    if (!skillId) return;
    const auto value = ConfigManager::GetConfig<SkillValueConfigTable>()->Rows().Values().Find(
        [skillId](const Ref<SkillValueConfig>& row) { return row->SkillId == *skillId; });
    if (!value) return;

    const auto skill = ConfigManager::Instance()->SkillRef()->GetSkillGroup(*skillId)->SkillConfig();
    const auto panel = _skillItem->GetTransform()->Parent();
    // Shrunk to nothing before it is shown, so the panel does not flash at full size before the
    // tween begins.
    panel->SetLocalScale({0, 0, 0});
    SetShown(panel, true);
    _skillItem->FreshUI(*skillId);
    // A skill without a sketch falls back to its name, filled in with the lowest value of its row.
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
