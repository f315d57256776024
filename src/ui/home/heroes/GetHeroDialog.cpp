/*
 * Plays a timed summoning scene: the card bar drains, the hero appears at its start level, and the
 * description pops up and frees the close button. Show loads the dialog and passes the hero to
 * Initialize, which draws the state before the summon and schedules the rest as one tween
 * sequence. The card count is read once there and handed on to ShowSummoned, so both halves of the
 * scene agree.
 */
#include "ui/home/heroes/GetHeroDialog.h"

#include "engine/render/ParticleSystem.h"
#include "meta/store/gifts/GiftManager.h"
#include "ui/home/heroes/HeroScreenSupport.h"

namespace App::UI::Hero {

using namespace Detail;

namespace {

// Seconds from the start.
constexpr float SpendAt = 0.5f;
// The bar is empty at 0.5 + 1 = 1.5 seconds, so the hero appears just after. An earlier value
// would change the card text while the bar is still draining.
constexpr float SummonAt = 1.6f;
// The pop-up takes 0.3 seconds, so the dialog can be closed from about 2.4 seconds on.
constexpr float DescriptionAt = 2.1f;

constexpr float SpendSeconds = 1;
// Used both as the wait before the refill and as its length.
constexpr float RefillSeconds = 0.5f;
constexpr float DescriptionSeconds = 0.3f;

/// Whatever its costs; none when the hero has no row for the level.
Ref<HeroLevelConfig> LevelRow(int heroId, int level) {
    // The range is checked before the lookup, so level 0 or one past the maximum gives null.
    const auto& levels = ConfigManager::Instance()->HeroLevelRef();
    return level >= 1 && level <= levels->GetHeroMaxLevel(heroId) ? levels->Item(heroId, level) : nullptr;
}

}  // namespace

void GetHeroDialog::Show(const Ref<HeroConfig>& config) {
    LayerManager::Instance()->LoadContent<GetHeroDialog>(LayerId::Popup, "ui/hero/GetHeroDialog")->Initialize(config);
}

void GetHeroDialog::Start() {
    _buttonClose->AddClick(BindWeak(this, &GetHeroDialog::ClickClose));
    // Stays locked until ShowDescription has finished, so the scene cannot be cut short.
    _buttonClose->SetInteractable(false);
}

// Stops the tweens on the dialog and its nodes before the base class tears it down, so that none
// goes on to touch them.
void GetHeroDialog::OnDestroy() {
    Tweens::Kill(_textGradeProgress);
    Tweens::Kill(_imageProgress);
    Tweens::Kill(GetTransform());
    Tweens::Kill(_nodeDes);
    PopupLayerContent::OnDestroy();
}

void GetHeroDialog::Initialize(const Ref<HeroConfig>& config) {
    const bool shines = config->Quality == HighestQuality;
    const int count = CardsOf(*config);
    // Adds the spent cards back to show the count before the summon. With a price of 10 and 3
    // cards left, the text starts at 13/10 and ShowSummoned later receives 3.
    const int before = config->UnlockCount + count;
    SetTextKey(_textName, config->Name);
    SetTextKey(_textDes, config->Name + "Description");
    _imageProgress->SetFillAmount(CardShare(before, config->UnlockCount));
    SetText(_textGradeProgress, Format("{0}/{1}", before, config->UnlockCount));
    SetShown(_nodeUpgradeProgress, true);
    SetShown(_nodeUpgradeProgressArrow, false);
    SetShown(_nodeFragment, true);
    // Level 0 stands for the hero before the summon; ShowSummoned draws it again at its start
    // level.
    _heroItem->RefreshUI(config->Id, 0, false);
    (shines ? _itemParticle3 : _itemParticle)->Play();

    // The transform is the target so that the kill in OnDestroy also cancels the callbacks still
    // waiting.
    Tweens::Sequence()
        ->SetTarget(GetTransform())
        ->Insert(SpendAt, Tweens::Fill(_imageProgress, 0, SpendSeconds))
        ->InsertCallback(SummonAt, BindWeak(this,
                                            [=, this] {
                                                (shines ? _itemParticle4 : _itemParticle2)->Play();
                                                // The lambda copies the config reference and the
                                                // count, as it runs long after Initialize has
                                                // returned.
                                                ShowSummoned(*config, count);
                                            }))
        ->InsertCallback(DescriptionAt, BindWeak(this, &GetHeroDialog::ShowDescription));
}

void GetHeroDialog::ShowSummoned(const HeroConfig& hero, int cards) {
    _heroItem->RefreshUI(hero.Id, hero.StartLevel, false);
    const auto next = LevelRow(hero.Id, hero.StartLevel);
    if (!next) return SetShown(_nodeUpgradeProgress, true);
    // A row without a cost in this item gives 0, and any count is then enough. If 5 are needed, 3
    // cards show 3/5 with the fragment node, while 7 show 7/5 with the upgrade arrow.
    const int needed = next->Costs.GetOrDefault(hero.LevelUpItemId);
    SetText(_textGradeProgress, Format("{0}/{1}", cards, needed));
    if (cards < needed) Tweens::Fill(_imageProgress, CardShare(cards, needed), RefillSeconds)->SetDelay(RefillSeconds);
    SetShown(_nodeUpgradeProgress, cards >= needed);
    SetShown(_nodeUpgradeProgressArrow, cards >= needed);
    SetShown(_nodeFragment, cards < needed);
}

void GetHeroDialog::ShowDescription() {
    // OutBack overshoots full size a little before settling. Closing is allowed only when the
    // tween completes.
    Tweens::Scale(_nodeDes, 1.0f, DescriptionSeconds)->SetEase(Ease::OutBack)->OnComplete(BindWeak(this, [this] {
        _buttonClose->SetInteractable(true);
        SetShown(_txtContinue, true);
    }));
}

void GetHeroDialog::ClickClose() {
    Close();
    // The gift check waits for the player to close the dialog, so it does not run during the
    // scene.
    GiftManager::Instance()->CheckGetHeroesTriggerGift();
}

}  // namespace App::UI::Hero
