/*
 * Runs the music, sound and vibration switches and the drop-down list of languages. A tap on a
 * switch flips its button's interactable flag and passes the new state on; music and sound go to
 * AudioManager and reach the player data later, through Store. The language list is built in Start
 * from the configured languages, using the cell height measured in Awake. An item's index gives
 * both its place in _languageItems and its scroll offset, so the two must stay in step.
 */
#include "ui/home/settings/SettingViews.h"

#include "data/DB.h"
#include "data/store/PlayerPrefsOperator.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ScrollView.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/extend/EngineExtend.h"
#include "foundation/extend/TweenShortcuts.h"
#include "foundation/language/LanguageManager.h"
#include "startup/assets/AssetBundleManager.h"

namespace App::UI {
namespace {

using SwitchButton = const Ref<Oxbow::UI::Button>&;

/// The list's layout has settled by then.
constexpr float SettleSeconds = 0.1f;
constexpr float ArrowTurnSeconds = 0.2f;

// A switch that is off is not interactable, so the handler is added for both kinds of tap;
// otherwise it could not be turned on again.
void OnEveryTap(SwitchButton button, const Action<>& handler) {
    button->AddClick(handler);
    button->AddUnClick(handler);
}

/// Gives the new state.
bool Flip(SwitchButton button) {
    // Played before the caller applies the new state, so the tap that turns the sound off is still
    // heard.
    PlayClickSound();
    button->SetInteractable(!button->Interactable());
    return button->Interactable();
}

}  // namespace

void SettingConversionView::Start() {
    OnEveryTap(musicBtn, BindWeak(this, &SettingConversionView::_ClickBtnMusic));
    OnEveryTap(soundBtn, BindWeak(this, &SettingConversionView::_ClickBtnSound));
    OnEveryTap(vibrateBtn, BindWeak(this, &SettingConversionView::_ClickBtnVibrate));
    // Set directly and not through Flip, so that opening the screen plays no click and stores
    // nothing.
    musicBtn->SetInteractable(DB::User->SettingMusic());
    soundBtn->SetInteractable(DB::User->SettingSound());
    vibrateBtn->SetInteractable(DB::User->SettingVibrate());
}

void SettingConversionView::_ClickBtnSound() {
    AudioManager::Instance()->SetSoundOn(Flip(soundBtn));
}

void SettingConversionView::_ClickBtnMusic() {
    AudioManager::Instance()->SetMusicOn(Flip(musicBtn));
}

void SettingConversionView::_ClickBtnVibrate() {
    // Goes straight to the player data, which is why Store leaves vibration out.
    DB::User->SetSettingVibrate(Flip(vibrateBtn));
}

void SettingConversionView::Store() {
    // Mends a crash at shutdown: the audio service or the player data may already be gone.
    if (!IsServiceLive<AudioManager>() || !DB::User) return;
    const auto audio = AudioManager::Instance();
    // Writes only what differs, so a quit followed by OnDestroy does not store the same value
    // twice.
    if (audio->IsMusicOn != DB::User->SettingMusic()) DB::User->SetSettingMusic(audio->IsMusicOn);
    if (audio->IsSoundOn != DB::User->SettingSound()) DB::User->SetSettingSound(audio->IsSoundOn);
}

void SettingLanguageView::Awake() {
    _cellHeight = _cell->GetRectTransform()->Size().y;
    OnEveryTap(_expandBtn, BindWeak(this, &SettingLanguageView::_ClickExpand));
}

void SettingLanguageView::Start() {
    SetShown(_cell, false);
    for (const auto& [name, language] : LanguageManager::Instance()->Cfgs()) AddLanguage(name, language.describe);

    // With three languages the open list is three cells high instead of five, leaving no blank
    // space.
    _showNum = std::min(_showNum, _languageItems.Count());
    SetScrollContentPosY(_selectedIndex);
    TweenShortcuts::DelayCall(GetTransform(), SettleSeconds, BindWeak(this, [this] { _scroll->Vertical = false; }));
    if (_languageItems.Count() == 1) SetShown(_expandBtn, false);
}

void SettingLanguageView::AddLanguage(const std::string& name, const std::string& shownName) {
    const auto item = AddShown(_cell, _scroll->Content());
    // The count is taken before the item is added, so it equals the item's own index: the third
    // language gets 2.
    item->Button->AddClick(
        BindWeak(this, [this, index = _languageItems.Count()] { ClickLanguageItem(_languageItems[index]); }));
    item->Key = name;
    item->Index = _languageItems.Count();
    item->Icon->SetSprite(AssetBundleManager::Instance()->LoadAsset<Sprite>("ui/setting", name));
    // A language without a picture keeps its row, with the icon switched off.
    item->Icon->SetEnabled(static_cast<bool>(item->Icon->GetSprite()));
    SetText(item->Label, shownName);
    if (name == LanguageManager::Instance()->Language()) {
        _selectedIndex = item->Index;
        TweenShortcuts::DelayCall(GetTransform(), SettleSeconds,
                                  BindWeak(this, [item] { item->Toggle->SetIsOn(true); }));
    }
    _languageItems.Add(item);
}

void SettingLanguageView::_ClickExpand() {
    // Interactable means closed, so this tap opens the list; otherwise it closes it.
    const bool open = _expandBtn->Interactable();
    _expandBtn->SetInteractable(!open);
    EngineExtend::SetHeight(_scroll->GetTransform(), _cellHeight * static_cast<float>(open ? _showNum : 1));
    _scroll->Vertical = open;

    const auto arrow = _expandBtn->GetTransform()->Find("Icon");
    // Stops a turn still running, so that quick taps do not leave two tweens pulling at the arrow.
    Tweens::Kill(arrow);
    Tweens::LocalRotate(arrow, {0, 0, open ? 180.0f : 0.0f}, ArrowTurnSeconds);
    // The list may have been dragged while open; closed, it has to show the current language
    // again.
    SetScrollContentPosY(_selectedIndex);
}

void SettingLanguageView::ClickLanguageItem(const Ref<SettingLanguageItem>& item) {
    // Tapping the current language changes nothing and leaves the list as it is.
    if (item->Key == LanguageManager::Instance()->Language()) return;

    LanguageManager::Instance()->SetLanguage(item->Key);
    PlayerPrefsOperator::SetString(LanguageManager::LanguageIdentify, item->Key);
    _selectedIndex = item->Index;
    // Mends a wrong mark: without this the tick stays on the language left until the screen is opened again.
    item->Toggle->SetIsOn(true);
    // Closes the open list. _selectedIndex must already be new, because the list scrolls to it
    // here.
    _ClickExpand();
}

void SettingLanguageView::SetScrollContentPosY(int index) {
    // For cells 80 high, index 2 moves the content by 160.
    EngineExtend::SetAnchorPosY(_scroll->Content(), _cellHeight * static_cast<float>(index));
}

void SettingLanguageView::OnDestroy() {
    // The delayed calls from Start are tied to this transform and end with it.
    Tweens::Kill(GetTransform());
}

}  // namespace App::UI
