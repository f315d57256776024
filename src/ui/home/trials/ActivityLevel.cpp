/*
 * Lists the timed trials and the mounted extra entrances, and sorts them together through
 * IActivityLevelEntrance. Each time the list is enabled it fits its items to the rows of the
 * chapter table, reusing those already made, and then sorts. An item draws its pictures and
 * rewards from its row, and its remaining tries and time window from ActivityChapterManager.
 * Script entrances supply their state and order through callbacks.
 */
#include "ui/home/trials/ActivityLevel.h"

#include "battle/modes/timed/ActivityChapterManager.h"
#include "config/ConfigManager.h"
#include "config/tables/ModeTables.h"
#include "engine/tween/Tweens.h"
#include "foundation/language/LanguageExtend.h"
#include "foundation/time/TimeManager.h"
#include "meta/progression/BagManager.h"
#include "ui/common/rewards/HeroCardItems.h"
#include "ui/home/trials/ActivityLevelEntry.h"

namespace App::UI::Home {

using App::Activity::ActivityChapter::ActivityChapterManager;

void ActivityLevelItem::Awake() {
    _btnStart->AddClick(BindWeak(this, &ActivityLevelItem::ClickStart));
}

void ActivityLevelItem::OnEnable() {
    // Enabling can come before Initialize has set _config, which UpdateData reads unchecked, so
    // _init must be true until then. UpdateData clears it, and later enables refresh the item.
    if (!_init) UpdateData();
}

void ActivityLevelItem::Initialize(const Ref<ActivityChapterConfig>& config) {
    // Set first, because ShowRewards and UpdateData both read it.
    _config = config;
    ShowPictureOrNothing(_background, config->Background);
    ShowPictureOrNothing(_icon, config->Icon);
    ShowRewards();
    UpdateData();
}

void ActivityLevelItem::ShowRewards() {
    // Mends a half-built entrance: an entry of the reward text that parses to nothing would throw in its icon.
    const auto rewards = RewardParse::Parse(_config->Award).Where([](const Ref<RewardItem>& reward) {
        return static_cast<bool>(reward);
    });
    while (_rewardItemList.Count() < rewards.Count()) _rewardItemList.Add(Instantiate(_prefabItem, _nodeRewards));
    // Runs over the icons and not the rewards, so leftovers from a longer list are hidden: with
    // four icons and two rewards, the last two go.
    for (int i = 0; i < _rewardItemList.Count(); ++i) {
        SetShown(_rewardItemList[i], rewards.HasIndex(i));
        if (rewards.HasIndex(i)) _rewardItemList[i]->FreshRewardUI(rewards[i]);
    }
}

void ActivityLevelItem::UpdateData() {
    _init = false;
    LanguageExtendRichText::SetLang(_textTitle, _config->Name);
    LanguageExtendRichText::SetLang(_textDescription, _config->Desc);

    const auto trials = ActivityChapterManager::Instance();
    const int left = trials->GetActivityRemainingTimes(_config->Id);
    const bool hasTicket = BagManager::Instance()->GetItemCount(_config->TicketId) >= 1;
    LanguageExtendRichText::SetLang(_textLeftCount, "Today_Left_Time", left);
    // No tries left but one ticket still enables the button; without activity data it stays off in
    // either case. The time window is not part of this test and is shown by the mask instead.
    _startButton->SetInteractable(trials->GetActivityData(_config->Id) && (left > 0 || hasTicket));
    ShowWindow();
}

void ActivityLevelItem::ShowWindow() const {
    const auto [startAt, endAt] = ActivityChapterManager::Instance()->GetActivityTime(_config->Id);
    const int64_t now = TimeManager::ServerTimeUTC();
    SetShown(_nodeMask, !IsActive());
    SetShown(_textRemainTime, IsActive());

    // Captures nothing, so it stays valid even if the item is gone when a countdown calls it.
    const auto fetch = [] { ActivityChapterManager::Instance()->SyncActivityData(); };
    // For a window from 100 to 200, both countdowns are set at 50, just the remaining time at 150,
    // and neither at 200.
    if (now < endAt) ShowCountdown(_textRemainTime, endAt, fetch);
    if (now < startAt) ShowCountdown(_textStartTime, startAt, fetch);
}

void ActivityLevelItem::StopCountdowns() const {
    // The countdowns are stopped through the texts they run on.
    Tweens::Kill(_textRemainTime);
    Tweens::Kill(_textStartTime);
}

void ActivityLevelItem::ClickStart() {
    if (_config) ActivityLevelEntry::Create(_config);
}

// Both ends are exclusive, and an item without a row counts as inactive.
bool ActivityLevelItem::IsActive() const {
    if (!_config) return false;
    const auto [startAt, endAt] = ActivityChapterManager::Instance()->GetActivityTime(_config->Id);
    const int64_t now = TimeManager::ServerTimeUTC();
    return startAt < now && now < endAt;
}

bool ActivityLevelEntranceLua::IsActive() const {
    // Looked up at each call, so a script may set it late; until then the entrance is inactive.
    const auto isActive = Get<Callback<bool()>>("IsActive");
    return isActive && isActive();
}

int ActivityLevelEntranceLua::SortingOrder() const {
    const auto order = Get<Callback<int()>>("SortingOrder");
    // Without a callback the order is 1.
    return order ? order() : 1;
}

void ActivityLevel::Awake() {
    _btnMainLevel->AddClick(BindWeak(this, &ActivityLevel::ClickMainLevel));
}

void ActivityLevel::OnEnable() {
    const auto rows = ConfigManager::GetConfig<ActivityChapterConfigTable>()->Rows().Values();
    while (_items.Count() < rows.Count()) _items.Add(Instantiate(_prefabItem, _commonActivityNode));
    for (int i = 0; i < _items.Count(); ++i) {
        // The row is set before the item is shown, since showing it can run OnEnable, which needs
        // the row.
        if (rows.HasIndex(i)) _items[i]->Initialize(rows[i]);
        SetShown(_items[i], rows.HasIndex(i));
    }
    // The mounted entrances are made on the first enable and kept for later ones.
    if (_mountActivityEntries.IsEmpty()) {
        for (const auto& prefab : _mountActivityEntryPrefabs)
            _mountActivityEntries.Add(Instantiate(prefab, _commonActivityNode));
    }
    // Comes after the items are shown or hidden, because hidden ones are left out of the order.
    SortEntrances();
    _btnMainLevel->GetTransform()->SetPosition(_nodePosition->Position());
}

void ActivityLevel::UpdateData() {
    // Hidden items are safe to update too: an item is made only when there is a row for it, so it
    // has a config.
    for (const auto& item : _items) item->UpdateData();
}

void ActivityLevel::SortEntrances() {
    List<Ref<IActivityLevelEntrance>> entrances;
    for (const auto& item : _items) {
        if (item->GetGameObject()->ActiveSelf()) entrances.Add(item);
    }
    // The component is used unchecked below, so each mounted prefab has to carry one.
    for (const auto& mounted : _mountActivityEntries) entrances.Add(mounted->GetComponent<IActivityLevelEntrance>());

    entrances.SortBy([](const Ref<IActivityLevelEntrance>& entrance) {
        // False sorts before true, so active entrances lead: active 5, inactive 1 and active 2
        // come out as active 2, active 5, inactive 1.
        return std::pair(!entrance->IsActive(), entrance->SortingOrder());
    });
    // Placed in ascending order, so that a later move does not shift the ones already placed.
    for (int i = 0; i < entrances.Count(); ++i) entrances[i]->EntranceObject()->GetTransform()->SetSiblingIndex(i);
}

void ActivityLevel::ClickMainLevel() {
    // Switching the object off does not end this call, so the main level's nodes are still shown.
    GetGameObject()->SetActive(false);
    for (const auto& node : {_nodeMainLevel, _rightNode, _leftNode}) SetShown(node, true);
}

}  // namespace App::UI::Home
