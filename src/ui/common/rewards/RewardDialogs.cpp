/*
 * Builds the popups for rewards, level-ups and newly unlocked heroes. In the reward dialogs a
 * static creator loads the layer, an `Initialize` adds hidden icons under the content node, and
 * `AnimationEffect` then reveals them and finally the close button. Closing by that button may
 * first pass through the level-up dialog; `OnClose` stops the running tweens and tells the caller.
 * The level-up and hero popups are simpler: their entries are visible as soon as they are made.
 */
#include "ui/common/rewards/RewardDialogs.h"

#include "config/ConfigManager.h"
#include "config/tables/HeroTables.h"
#include "config/tables/ProfileTables.h"
#include "data/DB.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/layers/LayerManager.h"
#include "meta/progression/HeroManager.h"
#include "meta/progression/HeroUnlockEvent.h"
#include "meta/progression/PlayerManager.h"
#include "net/CommonResponseDataHandle.h"
#include "script/LuaBehaviour.h"
#include "startup/assets/AssetBundleManager.h"
#include "ui/common/rewards/HeroCardItems.h"
#include "ui/common/rewards/RewardIcons.h"

namespace App::UI::Common {

namespace {

constexpr const char* BubbleAwardDialog = "ui/avatar/ChatBubbleAwardDialog";
constexpr float AutoCloseSeconds = 1;

// Matches the chapter exactly: passing chapter 7 yields the heroes whose condition is 7, not those
// of earlier chapters. Heroes without a chapter condition are left out.
List<Ref<HeroConfig>> HeroesUnlockedBy(int chapterId) {
    return ConfigManager::GetConfig<HeroConfigTable>()->Rows().Values().Where([chapterId](const Ref<HeroConfig>& hero) {
        const int* chapter = hero->UnlockConditions.Find(static_cast<int>(App::Hero::HeroUnlockCondition::PassChapter));
        return chapter && *chapter == chapterId;
    });
}

}  // namespace

void RewardDialogBase::Awake() {
    // `AnimationEffect` hands this controller to the icons, so it has to be loaded before any
    // `Initialize` runs.
    _controller =
        AssetBundleManager::Instance()->LoadAsset<AnimatorController>("bneffect/res/ani/commonitem", "CommonItem");
    // Stays hidden until the reveal has ended; its last step shows the button again.
    SetShown(_buttonClose, false);
    _buttonClose->AddClick(BindWeak(this, &RewardDialogBase::ClickClose));
    AudioManager::Instance()->PlaySound("GetReward");
}

// The caller fills the icon, and `AnimationEffect` must run afterwards, or it stays hidden.
Ref<CommonItem> RewardDialogBase::AddHiddenIcon(const Ref<CommonItem>& iconTemplate) const {
    const auto icon = Instantiate(iconTemplate, _contentNode);
    SetShown(icon, false);
    return icon;
}

// The icons come before the reveal, which walks the children present at that moment; one added
// later would never be shown. Each bubble gets a dialog of its own on top of its icon.
void RewardDialogBase::ShowGains(const RewardIcons& gains, const std::string& bubbleDialog,
                                 const Map<int, int>& specialItems) {
    gains.AddIcons([&](std::optional<int> itemId) {
        // Only real items carry an id here, so an avatar or skin whose number equals a special
        // item's still gets the common icon.
        return AddHiddenIcon(itemId && specialItems.ContainsKey(*itemId) ? _specialCommonItem : _commonItem);
    });
    AnimationEffect();
    for (const int bubbleId : gains.Bubbles) {
        const auto dialog = LayerManager::Instance()->LoadContent(LayerId::Dialog, bubbleDialog);
        // A bubble whose dialog does not load would throw and leave the other bubbles and the close undone.
        if (dialog) dialog->GetComponent<LuaBehaviour>()->CallFunctionInt("Initialize", bubbleId);
    }
    if (_contentNode->ChildCount() == 0) Close();
}

// With the default interval of 0.15, four icons appear at 0, 0.15, 0.30 and 0.45 seconds and the
// close button at 0.60. Without icons the button appears at once, which is why callers with
// nothing to show still run this.
void RewardDialogBase::AnimationEffect() {
    const auto reveal = Tweens::Sequence();
    reveal->SetTarget(this);
    for (const auto& child : _contentNode->Children()) {
        // Captured by value, since the callback runs long after this loop has ended.
        const Ref<GameObject> icon = child->GetGameObject();
        icon->GetOrAddComponent<Animator>()->SetController(_controller);
        reveal->AppendCallback([icon] { SetShown(icon, true); })->AppendInterval(_interval);
    }
    reveal->AppendCallback(BindWeak(this, [this] { SetShown(_buttonClose, true); }));
}

void RewardDialogBase::SetCloseTime(float) {
    // A second call starts the countdown anew instead of leaving two closes pending. The second
    // counts from the call, not from the end of the reveal.
    if (_sequence) _sequence->Kill();
    _sequence =
        Tweens::Sequence()->AppendInterval(AutoCloseSeconds)->AppendCallback(BindWeak(this, &RewardDialogBase::Close));
    // Ties the countdown to the dialog, so that `OnClose` can kill it when the player closes
    // first.
    _sequence->SetTarget(this);
}

void RewardDialogBase::ClickClose() {
    AudioManager::Instance()->PlaySound("Main_Click");
    OnClickClose.InvokeSafe();
    const auto player = PlayerManager::Instance();
    const int level = DB::User->PlayerLv();
    // At level 12 with 2 pending level-ups the level-up dialog gets 12 and 10. Below level 2 there
    // is no earlier level to show.
    if (player->LevelUpNumber() < 1 || level < 2) return Close();
    // Only hidden, not closed, so that `CloseCallback` waits until the level-up dialog is done.
    GetGameObject()->SetActive(false);
    player->ShowLevelUpDialog(level, level - player->LevelUpNumber(), BindWeak(this, [this] {
                                  PlayerManager::Instance()->SendLvUpEvent();
                                  Close();
                              }));
}

void RewardDialogBase::OnClose() {
    // Ends both the reveal and the countdown, as both have this dialog as their target.
    Tweens::Kill(this);
    LayerContent::OnClose();
    // Comes last, so that the callback runs after the dialog's own closing work.
    CloseCallback.InvokeSafe();
}

Ref<RewardDialog> RewardDialog::Create() {
    return LayerManager::Instance()->LoadContent<RewardDialog>(LayerId::Popup, "ui/reward/RewardDialog");
}

Ref<RewardDialog> RewardDialog::TryCreate(const Ref<UpdateDataResponseData>& updateData) {
    // The result is also null when the layer does not load.
    const auto dialog = CommonResponseDataHandle::CheckHasReward(updateData) ? Create() : nullptr;
    if (dialog) dialog->Initialize(updateData);
    return dialog;
}

void RewardDialog::Initialize(const Ref<UpdateDataResponseData>& updateData) {
    ShowGains(RewardIcons::Of(updateData), BubbleAwardDialog);
}

void RewardDialog::Initialize(const List<ItemModel>& items, const List<int>& newHeroes, const Map<int, int64_t>& frames,
                              const List<int>& skins, const List<int>& equips, const Map<int, int>& bonus,
                              const Map<int, int64_t>& avatars, const Map<int, int64_t>& bubbles) {
    // Filled by position in the order of the fields of `RewardIcons`, which differs from the
    // parameter order. Several neighbours have the same type, so a swap would compile unnoticed.
    // Of the maps for avatars, frames and bubbles only the keys are used.
    ShowGains({items, newHeroes, avatars.Keys(), frames.Keys(), bubbles.Keys(), skins, equips, bonus},
              "ui/avatar/chatbubble_award_layer");
}

void RewardDialog::Initialize(const List<Ref<RewardItem>>& rewards) {
    for (const auto& reward : rewards) {
        // Without this the empty entry that a reward text of an unknown type gives threw before the reveal began.
        if (reward && reward->Count >= 1) AddHiddenIcon(_commonItem)->FreshRewardUI(reward);
    }
    // Unlike `ShowGains`, this leaves the dialog open when no icon was added.
    AnimationEffect();
}

void RewardDialog::Initialize(const Map<int, int>& rewards) {
    for (const auto& [id, count] : rewards) AddHiddenIcon(_commonItem)->FreshItemUI(id, count);
    AnimationEffect();
}

void RewardDialog::ShowRewardStr(const std::string& str) {
    // An empty text still needs the reveal, since that is what brings up the close button.
    str.empty() ? AnimationEffect() : Initialize(RewardParse::Parse(str));
}

Ref<SpecialRewardDialog> SpecialRewardDialog::Create(const std::string& path) {
    return LayerManager::Instance()->LoadContent<SpecialRewardDialog>(
        LayerId::Popup, path.empty() ? "ui/reward/SpecialRewardDialog" : path);
}

Ref<SpecialRewardDialog> SpecialRewardDialog::TryCreate(const Ref<UpdateDataResponseData>& updateData,
                                                        const Map<int, int>& specialItems, const std::string& path) {
    const auto dialog =
        CommonResponseDataHandle::CheckHasReward(updateData) || !specialItems.IsEmpty() ? Create(path) : nullptr;
    if (dialog) dialog->Initialize(updateData, specialItems);
    return dialog;
}

// `specialItems` adds no icons; it only chooses the template for items found in the update. If the
// update leads to no icon at all, `ShowGains` closes the dialog again.
void SpecialRewardDialog::Initialize(const Ref<UpdateDataResponseData>& updateData, const Map<int, int>& specialItems) {
    RewardIcons gains = RewardIcons::Of(updateData);
    gains.SkinsBeforeBubbles = true;
    // By row id: the map's keys are the pieces' unique ids, which name no equipment row and drew blank icons.
    if (const auto* lords = updateData ? &updateData->lords : nullptr; lords && *lords)
        gains.Equips = (*lords)->equips.Values().Select([](const auto& equip) { return equip.confId; });
    ShowGains(gains, BubbleAwardDialog, specialItems);
}

Ref<UserLevelUpRewardDialog> UserLevelUpRewardDialog::Create(const Ref<UserLevelConfig>& config) {
    const auto dialog = LayerManager::Instance()->LoadContent<UserLevelUpRewardDialog>(
        LayerId::Screen, "ui/reward/UserLevelUpRewardDialog");
    if (dialog) dialog->Initialize(config);
    return dialog;
}

void UserLevelUpRewardDialog::Awake() {
    // Closes directly, without the check for pending level-ups that the reward dialogs make.
    _buttonClose->AddClick(BindWeak(this, &UserLevelUpRewardDialog::Close));
    AudioManager::Instance()->PlaySound("GetReward");
}

void UserLevelUpRewardDialog::Initialize(const Ref<UserLevelConfig>& config) {
    for (const auto& award : config->AwardKey) {
        // Without this an empty entry among the level's rewards threw and left the popup half filled.
        if (!award) continue;
        const auto icon = Instantiate(_commonItem, _contentNode);
        SetShown(icon, true);
        icon->FreshRewardUI(award);
    }
    SetText(_textLevel, ToText(config->Id));
}

void UserLevelUpRewardDialog::OnClose() {
    PopupLayerContent::OnClose();
    OnCloseCallBack.InvokeSafe();
}

void NewHeroUnlockItem::InitializeItem(int id) {
    const auto hero = ConfigManager::GetConfig<HeroConfigTable>()->GetRowData(id);
    // The type `None` keeps a click on this icon from opening tips.
    _hero->FreshRewardUI(NewRewardItem(RewardType::None, id, 0));
    SetTextKey(_nameTxt, hero->Name);
    // The text key is built from the name key: "Abc" leads to "AbcDescription".
    SetTextKey(_description, hero->Name + "Description");
}

void NewHeroUnlockDialog::Create(int chapterId, Action<> onClose) {
    // The caller's next step must go on even when the chapter unlocks nobody.
    if (HeroesUnlockedBy(chapterId).IsEmpty()) return onClose.InvokeSafe();
    const auto dialog =
        LayerManager::Instance()->LoadContent<NewHeroUnlockDialog>(LayerId::Popup, "ui/reward/NewHeroUnlockDialog");
    if (dialog) dialog->Initialize(chapterId, std::move(onClose));
}

// Meant to run once per dialog: a second call would add the entries and the click handler again.
// The unlock event goes out for each hero while the list is built, not when the dialog closes.
void NewHeroUnlockDialog::Initialize(int chapterId, Action<> onClose) {
    for (const auto& hero : HeroesUnlockedBy(chapterId)) {
        const auto item = Instantiate(_item, _content);
        SetShown(item, true);
        item->InitializeItem(hero->Id);
        GlobalEventSender().DispatchEvent<App::Hero::HeroUnlockEvent>(hero->Id);
    }
    _onClose = std::move(onClose);
    _btnClose->AddClick(BindWeak(this, &NewHeroUnlockDialog::Close));
}

void NewHeroUnlockDialog::OnClose() {
    // Runs before the base class closes, the other way round from `RewardDialogBase`.
    _onClose.InvokeSafe();
    LayerContent::OnClose();
}

}  // namespace App::UI::Common
