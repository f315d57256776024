/*
 * Draws the hero cards and turns taps on them into choices for the screen that holds them. The
 * ways to fill a HeroItem end in one FreshUI that stores the hero, the level and two line-up
 * callbacks; a redraw from these fields then picks the owned or the not owned look. Its choices
 * leave through ActionChoose. HeroItemBase is the plainer card, whose RefreshUI overloads likewise
 * meet in one that stores the fields and calls SetUI. Both follow level changes of their hero
 * through events.
 */
#include "ui/home/heroes/HeroItem.h"

#include "data/HeroUpdateEvent.h"
#include "meta/progression/HeroSkinUpdate.h"
#include "meta/progression/HeroUnlockEvent.h"
#include "meta/progression/SkinManager.h"
#include "script/LuaListItem.h"
#include "ui/common/messages/MessageTip.h"
#include "ui/home/heroes/GetHeroDialog.h"
#include "ui/home/heroes/HeroDetailLayer.h"
#include "ui/home/heroes/HeroScreenSupport.h"

namespace App::UI::Hero {

using namespace Detail;
using App::Hero::HeroUnlockCondition;

namespace {

// The strip behind the level text is higher on a demon king's cell, where the progress row is
// hidden.
constexpr float LevelLineHeight = 38;
constexpr float DemonKingLevelLineHeight = 91;
// While a cell waits to be swapped out, its background grows to 1.1 times its size and back, half
// a second each way.
constexpr float PulseScale = 1.1f;
constexpr float PulseSeconds = 0.5f;

// Callers here test the result, since a hero may have no quality row.
Ref<HeroQualityConfig> QualityOf(int heroId) {
    return ConfigManager::Instance()->HeroQualityRef()->Item(heroId);
}

}  // namespace

void HeroFace::ShowMarks(const ::HeroConfig& hero, int level) const {
    SetPicture(_imageAttributeIcon, AttributeSprite(hero));
    SetShown(_transferIcon, CanTransfer(hero.Id));
    SetShown(_heroCoreNode, !hero.CoreSkills.IsEmpty());
    // Runs on each redraw, so a card whose hero goes from level 0 to 1 loses its grey.
    for (const auto& image : {_heroCoreNode, _imageAttributeIcon, _imageIcon}) SetGrey(image, level < 1);
}

// The handlers compare with `_heroId` when an event arrives, so a cell that is given another hero
// needs no new subscription.
void HeroItem::Start() {
    _eventSubscriber
        .Subscribe<UserData::HeroUpdateEvent>(Bind(this,
                                                   [this](const UserData::HeroUpdateEvent& evt) {
                                                       if (evt.HeroId() == _heroId) OnHeroUpdate(evt.Level());
                                                   }))
        .Subscribe<App::Hero::HeroUnlockEvent>(Bind(this, [this](const App::Hero::HeroUnlockEvent& evt) {
            if (evt.HeroId() == _heroId) Raise(HeroItemChooseType::Unlock);
        }));
    _animatedButtonUse->AddClick(BindWeak(this, &HeroItem::UseForBattle));
    _animatedButtonRemove->AddClick(BindWeak(this, &HeroItem::RemoveFromBattle));
    _buttonInfo->AddClick(BindWeak(this, &HeroItem::ClickShowInfo));
    _buttonGet->AddClick(BindWeak(this, &HeroItem::ClickCompose));
    // The one button that a cell may lack.
    if (_buttonTransfer) _buttonTransfer->AddClick(BindWeak(this, &HeroItem::OnClickTransfer));
}

// The fields are stored before the redraw, which reads them. `inAppear` tells whether the hero is
// placed and `appearIsFull` whether no place is free. They are callbacks because the line-up can
// change while the cell is on screen, so each tap asks again.
void HeroItem::FreshUI(int heroId, int level, Ref<::HeroConfig> config, Callback<bool()> inAppear,
                       Callback<bool()> appearIsFull, bool unlockDetail) {
    _heroId = heroId;
    _level = level;
    _heroConfig = std::move(config);
    _inAppear = std::move(inAppear);
    _appearIsFull = std::move(appearIsFull);
    _unlockDetail = unlockDetail;
    FreshUI();
    // The scripts run after the cell's own redraw, so what they set is not drawn over.
    for (const auto& script : GetComponentsInChildren<LuaListItem>(true)) script->SetData(heroId, level, "SetUI");
}

void HeroItem::FreshUI(int heroId) {
    FreshUI(
        heroId, LevelOf(heroId), HeroRow(heroId), [heroId] { return DB::Hero->IsHeroAppeared(heroId); },
        [] { return DB::Hero->IsAppearHeroFull(); }, true);
}

void HeroItem::FreshForLineUp(const Ref<::HeroConfig>& hero, int level, bool unlockDetail) {
    FreshUI(
        hero->Id, level, hero, [id = hero->Id] { return DB::Hero->IsHeroAppeared(id); },
        [] { return DB::Hero->IsAppearHeroFull(); }, unlockDetail);
}

// Guardians report a full line-up at all times, so using one goes through the swap: UseForBattle
// raises SwapUse and the cell waits.
void HeroItem::FreshForGuardians(const Ref<::HeroConfig>& hero, int level) {
    FreshUI(
        hero->Id, level, hero, [id = hero->Id] { return DB::Hero->GuardianHero.Contains(id); }, [] { return true; },
        false);
}

void HeroItem::FreshUI() {
    if (!_heroConfig) return;
    // Tells ShowButtons which part trades places with the buttons. ShowNotOwned sets it again
    // below; an owned cell uses the progress row.
    _hasDesc = false;
    _sprite = ConfigManager::Instance()->HeroGradeRef()->GetHeroSpriteByLevel(_heroId, _level);
    SetPicture(_imageIcon, _sprite);
    ShowMarks(*_heroConfig, _level);
    SetShown(_buttonTransfer, CanTransfer(_heroId));
    SetShown(_operationNode, true);
    if (_level < 1) {
        ShowNotOwned();
    } else {
        ShowOwned();
    }
    // Has to follow the branches above, which set the fill. At 0.8 the fragment shows, at 1 it is
    // hidden.
    SetShown(_imageFragment, _imageProgress->FillAmount() < 1);
    SetShown(_buttonsNode, false);
    SetShown(_progressNode, true);
    // Has to come after the two lines above: it reads whether the buttons are shown, and hides the
    // progress row again for a demon king.
    SetDemonKingUI();

    const bool shines = _heroConfig->Quality == HighestQuality;
    // Other qualities clear the material, since the same cell may have shown a shining hero
    // before.
    _imageIconBg->SetMaterial(shines ? _quelity6Material : nullptr);
    SetShown(_quelity6FilowNode, shines);
    SetShown(_quelity6FilowNode1, shines);
    // Has to come after the look is drawn, because SetBackground gives this image the same picture
    // as the normal one.
    if (shines) SetPicture(_imageChooseBg, _quelity6ButtonNodeBg);
}

// Covers a locked hero, one short of cards and one ready to summon. The condition replaces the
// level and the progress only when the hero is locked and `_unlockDetail` is false. With it true,
// a locked cell keeps its level line, which then says that it is locked.
void HeroItem::ShowNotOwned() {
    const bool locked = HeroManager::Instance()->IsHeroLocked(_heroConfig);
    const bool showsCondition = locked && !_unlockDetail;
    _hasDesc = true;
    SetPicture(_imageAttributeBg, HeroScreenSprite("HeroBoxGrayAttributesBox"));
    SetPicture(_imageIconBg, _spriteIconBackground.First());
    if (const auto quality = QualityOf(_heroId)) SetPicture(_imageLockBg, quality->LockBg);
    // Measured against the cards that unlock the hero, not against the cost of a level.
    ShowCards(_heroConfig->UnlockCount);
    SetShown(_nodeLocked, locked);
    SetShown(_imageLockBg, !locked);
    SetShown(_textUnlockDescription, showsCondition);
    SetParentShown(_imageProgress, !showsCondition);
    SetParentShown(_textLevel, !showsCondition);
    if (locked) {
        ShowUnlockCondition(_textUnlockDescription, *_heroConfig);
        SetTextKey(_textLevel, "Locked_1");
        SetShown(_nodeUpgradeProgress, showsCondition);
    } else {
        const bool ready = ReachComposeItemNumber();
        SetShown(_imageArrow, false);
        SetShown(_imageCard, true);
        SetTextKey(_textLevel, ready ? "HeroItem_Btn_Summon" : "Unlocked_1");
        SetShown(_nodeUpgradeProgress, ready);
        SetShown(_operationNode, false);
        if (ready) SetButtonAction(TapShowsButtons);
    }
    SetBackground(NotOwned);
    SetShown(_imageQuality, false);
    SetShown(_nodeMaxProgress, false);
}

void HeroItem::ShowOwned() {
    SetShown(_textUnlockDescription, false);
    SetParentShown(_textLevel, true);
    SetShown(_imageLockBg, false);
    // Mends a wrong mark: a cell drawn locked before, and owned now, would keep its lock.
    SetShown(_nodeLocked, false);
    if (const auto quality = QualityOf(_heroId)) {
        SetPicture(_imageAttributeBg, quality->AttributeBg);
        SetPicture(_imageIconBg, quality->IconBg);
        SetPicture(_imageLevelBg, quality->LevelBg);
        ShowQualityBadge(_imageQuality, *quality, *_heroConfig);
    }
    LanguageExtendRichText::SetLang(_textLevel, "hero_level_text", _level);
    SetBackground(_inAppear && _inAppear() ? Placed : InGrid);
    ShowUpgradeProgress();
}

// Without an upgrade row the hero is at its highest level, and the bar gives way to the maximum
// text with the plain card count. If the next level costs 20 cards, 25 in hand read 25/20 and show
// the upgrade button, while 15 read 15/20 and do not.
void HeroItem::ShowUpgradeProgress() {
    const auto row = UpgradeRow(_heroId, _level);
    const int cost = row ? row->Costs.GetOrDefault(_heroConfig->LevelUpItemId) : 0;
    // A level that costs no cards has no share to show, and `ready` stays false for it.
    if (cost > 0) ShowCards(cost);
    const bool ready = cost > 0 && CardsOf(*_heroConfig) >= cost;
    SetShown(_buttonUpgrade, ready);
    SetShown(_nodeUpgradeProgress, ready);
    SetShown(_nodeMaxProgress, !row);
    SetParentShown(_imageProgress, static_cast<bool>(row));
    if (row) return;
    SetTextKey(_textLevel, "Heros_MaxLevel");
    SetText(_textMax_Count, ToText(CardsOf(*_heroConfig)));
}

void HeroItem::ShowCards(int needed) {
    const int count = CardsOf(*_heroConfig);
    _imageProgress->SetFillAmount(CardShare(count, needed));
    SetText(_textGradeProgress, Format("{0}/{1}", count, needed));
}

// Takes off both handlers before adding one, so repeated calls do not leave a tap that runs twice
// or does both. A hero below level 1 opens its detail whatever `type` says, so the level must be
// up to date before this is called.
void HeroItem::SetButtonAction(int type) {
    _type = type;
    const Action<> detail = BindWeak(this, &HeroItem::ClickShowDetail);
    const Action<> choose = BindWeak(this, &HeroItem::ChooseHeroItem);
    _animatedButton->RemoveClick(detail);
    _animatedButton->RemoveClick(choose);
    _animatedButton->AddClick(type == TapShowsDetail || _level < 1 ? detail : choose);
}

// A cell with exactly one picture of its own uses it for heroes not owned. In other cases the
// picture comes from the quality row, and stays empty without one.
void HeroItem::SetBackground(int kind) {
    Ref<Engine::Sprite> picture;
    if (kind == NotOwned && _spriteBackground.Count() == 1) {
        picture = _spriteBackground.First();
    } else if (const auto quality = QualityOf(_heroId)) {
        picture = LoadSprite(quality->Background);
    }
    SetPicture(_imageNormalBg, picture);
    SetPicture(_imageChooseBg, picture);
}

// Puts a text in place of the level and the progress until the next FreshUI. The flag lets
// ShowButtons bring this text back when the buttons go.
void HeroItem::SetItemDesc(const std::string& key) {
    _hasDesc = true;
    SetTextKey(_textUnlockDescription, key);
    SetShown(_textUnlockDescription, true);
    SetShown(_progressNode, false);
    SetParentShown(_textLevel, false);
    SetShown(_nodeMaxProgress, false);
}

void HeroItem::ShowButtons(bool shown) {
    SetShown(_buttonsNode, shown);
    SetShown(_hasDesc ? _textUnlockDescription->GetGameObject() : _progressNode, !shown);
}

// The demon king step runs in both cases, because ShowButtons brings back the progress row that
// such a cell does not show.
void HeroItem::HideButtons() {
    if (_buttonsNode->ActiveSelf()) ShowButtons(false);
    SetDemonKingUI();
}

// The tall strip without progress applies only while the buttons are hidden; with them open, a
// demon king's cell has the normal height. It reads the present state of the node, so it must run
// after a change to the buttons.
void HeroItem::SetDemonKingUI() {
    const bool tall = IsDemonKing(_heroId) && !_buttonsNode->ActiveSelf();
    SetHeight(_imageLevelBg, tall ? DemonKingLevelLineHeight : LevelLineHeight);
    if (!tall) return;
    SetShown(_progressNode, false);
    SetShown(_nodeMaxProgress, false);
}

bool HeroItem::ReachComposeItemNumber() const {
    return HeroManager::Instance()->ReachComposeItemNumber(_heroConfig);
}

void HeroItem::WaitingForRemove(bool animate) {
    _isWaitingRemove = true;
    // The -1 repeats the pulse without end; StopWaitingForRemove ends it.
    if (animate) Tweens::Scale(_imageNormalBg->GetTransform(), PulseScale, PulseSeconds)->SetLoops(-1, LoopType::Yoyo);
}

void HeroItem::StopWaitingForRemove() {
    _isWaitingRemove = false;
    Tweens::Kill(_imageNormalBg->GetTransform());
    // A killed tween leaves the image at the size it had reached, so the scale is put back by
    // hand.
    _imageNormalBg->GetTransform()->SetLocalScale({1, 1, 1});
}

void HeroItem::UpdateDetailLayerContent(const Ref<HeroDetailLayer>& layer) const {
    layer->SetData(_heroId);
}

void HeroItem::ClickShowDetail() {
    // The detail screen can explain a chapter or an event. A locked hero with neither gets a tip
    // and no screen.
    const bool hasSource = ConditionOf(*_heroConfig, HeroUnlockCondition::PassChapter) ||
                           ConditionOf(*_heroConfig, HeroUnlockCondition::Event);
    if (!hasSource && HeroManager::Instance()->IsHeroLocked(_heroConfig)) return MessageTip::Create("No_Source");
    PlayClickSound();
    HideButtons();
    UpdateDetailLayerContent(HeroDetailLayer::Create());
}

// The order of the tests decides what a tap means. A disabled cell stays silent, one waiting to be
// used only plays the sound, and one waiting to be removed reports the swap. Otherwise the tap
// opens or closes the buttons.
void HeroItem::ChooseHeroItem() {
    if (DisableButton) return;
    PlayClickSound();
    if (IsWaitingUse) return;
    if (_isWaitingRemove) return Raise(HeroItemChooseType::SwapRemove);

    ShowButtons(!_buttonsNode->ActiveSelf());
    const bool placed = _inAppear();
    const bool summons = _level < 1 && !HeroManager::Instance()->IsHeroLocked(_heroConfig) && ReachComposeItemNumber();
    // A placed hero offers removal; an owned one that is not placed offers use.
    SetShown(_animatedButtonUse, !placed && _level >= 1);
    SetShown(_animatedButtonRemove, placed);
    SetShown(_buttonGet, summons);
    SetShown(_buttonInfo, !summons);
    SetDemonKingUI();
    Raise(HeroItemChooseType::NormalChoose);
}

// With a free place the hero goes in directly. With none, SwapUse asks for the hero that makes
// way, and the waiting flag is set before the listener hears of it. Until that flag is cleared,
// further taps on this cell do nothing but play the sound.
void HeroItem::UseForBattle() {
    PlayClickSound();
    const bool full = _appearIsFull();
    HideButtons();
    if (full) IsWaitingUse = true;
    Raise(full ? HeroItemChooseType::SwapUse : HeroItemChooseType::Use);
}

void HeroItem::RemoveFromBattle() {
    PlayClickSound();
    HideButtons();
    Raise(HeroItemChooseType::Remove);
}

void HeroItem::ClickShowInfo() {
    PlayClickSound();
    Raise(HeroItemChooseType::ShowDetail);
}

void HeroItem::ClickCompose() {
    // The sound and the dialog are due even when the cell is gone, so the callback holds the
    // hero's row itself and the cell only weakly.
    _httpRequest->HeroCompose(_heroId, [cell = Weak<HeroItem>(this), hero = _heroConfig] {
        AudioManager::Instance()->PlaySound("Hero_LevelUp");
        GetHeroDialog::Show(hero);
        // Mends a throw: a cell destroyed while the summon was under way has no parts left to redraw.
        if (!cell) return;
        cell->BecomeOwned(hero->StartLevel);
        // The callbacks are taken by value, so the cell is handed copies of its own and does not
        // move from itself.
        cell->FreshUI(cell->_heroId, cell->_level, hero, cell->_inAppear, cell->_appearIsFull, false);
    });
}

void HeroItem::OnClickTransfer() {
    OpenTransferDialog(_heroId);
    HideButtons();
}

// Changes the parts that ShowOwned does not touch: the card mark gives way to the arrow, and a tap
// now opens the buttons.
void HeroItem::BecomeOwned(int level) {
    _level = level;
    SetShown(_imageCard, false);
    SetShown(_imageArrow, true);
    SetButtonAction(TapShowsButtons);
}

// An update on a cell at level 0 raises Unlock, even if the level stays 0. From 0 to 1 the cell
// first becomes owned, so the listener already finds the new level; from 3 to 4 there is only the
// redraw.
void HeroItem::OnHeroUpdate(int level) {
    if (_level == 0) {
        if (level > 0) BecomeOwned(level);
        Raise(HeroItemChooseType::Unlock);
    }
    FreshUI(_heroId, level, _heroConfig, _inAppear, _appearIsFull, false);
}

void HeroItem::Raise(HeroItemChooseType type) {
    if (ActionChoose) ActionChoose(Ref<HeroItem>(this), type);
}

void HeroItemBase::Start() {
    // Both level events lead to the same redraw, with the unlock detail kept as last asked for.
    const auto follow = [this](int heroId, int level) {
        if (heroId == _heroId) RefreshUI(heroId, level, _unlockDetail);
    };
    _eventSubscriber
        .Subscribe<UserData::HeroUpdateEvent>(
            Bind(this, [follow](const UserData::HeroUpdateEvent& evt) { follow(evt.HeroId(), evt.Level()); }))
        .Subscribe<HeroUpgradeEvent>(
            Bind(this, [follow](const HeroUpgradeEvent& evt) { follow(evt.HeroId(), evt.Level()); }))
        .Subscribe<App::Hero::HeroSkinUpdate>(Bind(this, [this](const App::Hero::HeroSkinUpdate& evt) {
            // Mends a crash: a card never given a hero would look up the skin of hero 0, which has no row.
            if (!_heroConfig || evt.HeroId() != _heroId) return;
            SetSkin(SkinManager::Instance()->GetHeroSkinID(_heroId));
            ShowPortrait();
        }));
}

void HeroItemBase::SetSkin(int skinId) {
    // 0 stands for no chosen skin and falls back to the default of `_heroId`, so the id has to be
    // stored first.
    _skin = skinId != 0 ? skinId : SkinManager::Instance()->GetHeroDefaultSkinID(_heroId);
}

void HeroItemBase::RefreshUI(int heroId, bool unlockDetail) {
    RefreshUI(heroId, LevelOf(heroId), unlockDetail);
}

void HeroItemBase::RefreshUI(int heroId, int level, bool unlockDetail) {
    RefreshUI(heroId, level, SkinManager::Instance()->GetHeroSkinID(heroId), unlockDetail);
}

// The other overloads end here. SetUI uses the config row without a test, so `heroId` must have
// one.
void HeroItemBase::RefreshUI(int heroId, int level, int skinId, bool unlockDetail) {
    _heroId = heroId;
    _level = level;
    SetSkin(skinId);
    _unlockDetail = unlockDetail;
    _heroConfig = HeroRow(heroId);
    SetUI();
}

// The level is tested first: a hero above 0 counts as summoned whatever its unlock condition says.
HeroItemBase::State HeroItemBase::GetCurrentHeroState() const {
    if (_level > 0) return State::Summoned;
    return HeroManager::Instance()->IsHeroLocked(_heroConfig) ? State::Locked : State::Unlocked;
}

// Does not test for itself whether the hero is locked or owned; ShowNotSummoned asks only when it
// is neither.
bool HeroItemBase::CanSummonHero() const {
    return HeroManager::Instance()->ReachComposeItemNumber(_heroConfig);
}

void HeroItemBase::HideInteractableUI() {
    for (const auto& script : _luaScripts) CallScript(script, "HideInteractableUI");
}

void HeroItemBase::SetUI() {
    const State state = GetCurrentHeroState();
    const bool locked = state == State::Locked;
    ShowPortrait();
    ShowMarks(*_heroConfig, _level);
    SetGrey(_imageAttributeBg, state != State::Summoned);
    SetShown(_imageLockBg, state == State::Unlocked);
    SetShown(_nodeLocked, locked);
    // The condition and the level strip trade places on a locked card. Here a true `_unlockDetail`
    // brings up the condition, whereas in HeroItem a false one does.
    SetShown(_textUnlockDescription, locked && _unlockDetail);
    SetShown(_imageLevelBg, !(locked && _unlockDetail));
    if (state == State::Summoned) {
        ShowSummoned();
    } else {
        ShowNotSummoned(locked);
    }
    for (const auto& script : _luaScripts) CallScript(script, LuaSetUI, _heroId, _level);
}

// Uses the stored skin, so SetSkin has to run before it.
void HeroItemBase::ShowPortrait() {
    SetPicture(_imageIcon, ConfigManager::Instance()->HeroGradeRef()->GetHeroSprite(_heroId, _level, _skin));
}

// Puts back the neutral pictures and clears the shine, as the same card may have shown an owned
// hero before.
void HeroItemBase::ShowNotSummoned(bool locked) {
    SetPicture(_imageNormalBg, _unlockBackground);
    SetPicture(_imageAttributeBg, _heroBoxGrayAttributesBox);
    SetPicture(_imageIconBg, _unlockIconBackground);
    SetPicture(_imageLevelBg, _heroBoxGrayLevelBox);
    if (const auto quality = QualityOf(_heroId)) SetPicture(_imageLockBg, quality->LockBg);
    _imageIconBg->SetMaterial(nullptr);
    SetShown(_quelity6FilowNode, false);
    SetShown(_imageQuality, false);
    if (locked) {
        ShowUnlockCondition(_textUnlockDescription, *_heroConfig);
        SetTextKey(_textLevel, "Locked_1");
    } else {
        SetTextKey(_textLevel, CanSummonHero() ? "HeroItem_Btn_Summon" : "Unlocked_1");
    }
}

void HeroItemBase::ShowSummoned() {
    // No upgrade row means the highest level, and the text then says so.
    LanguageExtendRichText::SetLang(_textLevel, UpgradeRow(_heroId, _level) ? "hero_level_text" : "Heros_MaxLevel",
                                    _level);
    const auto quality = QualityOf(_heroId);
    if (!quality) return;
    const bool shines = _heroConfig->Quality == HighestQuality;
    SetPicture(_imageNormalBg, quality->Background);
    SetPicture(_imageAttributeBg, quality->AttributeBg);
    SetPicture(_imageIconBg, quality->IconBg);
    SetPicture(_imageLevelBg, quality->LevelBg);
    _imageIconBg->SetMaterial(shines ? _quelity6Material : nullptr);
    SetShown(_quelity6FilowNode, shines);
    ShowQualityBadge(_imageQuality, *quality, *_heroConfig);
}

}  // namespace App::UI::Hero
