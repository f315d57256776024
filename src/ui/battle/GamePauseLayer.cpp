/*
 * Shows the running battle's heroes, guardians, rewards, gains and hero-less skills while the game
 * is paused, and passes the player's choice on. Awake wires the buttons and the stop event; Start
 * takes hold of the game and fills the sections once, so nothing here follows later changes. Gains
 * and hero-less skills share one node, which makes their order matter. Continue and Home both end
 * in the chapter controller, which is handed this layer. At most one skill detail is remembered as
 * open, and it is closed when another item is clicked or the layer is disabled.
 */
#include "ui/battle/GamePauseLayer.h"

#include "battle/GameEvents.h"
#include "battle/modes/ChapterSources.h"
#include "battle/skills/SkillSet.h"
#include "config/indexes/HeroUpgradeRefs.h"
#include "engine/ui/ScrollView.h"
#include "foundation/extend/EngineExtend.h"
#include "platform/analytics/LogEvent.h"
#include "ui/battle/BattleScreenSupport.h"
#include "ui/battle/PausePanels.h"
#include "ui/battle/skills/SkillRows.h"
#include "ui/common/rewards/CommonItem.h"

namespace App::GamePlay::UI {

namespace {

// Matches by the owner of the skill's group. With SkillSet::GlobalHeroID it gives the skills that
// belong to no hero.
SkillSet::Rows LearnedBy(const Game& game, int heroId) {
    return game.SkillSet()->LearnedSkills().Where(
        [heroId](const Ref<SkillValueConfig>& row) { return GroupOf(*row)->HeroID == heroId; });
}

}  // namespace

Ref<GamePauseLayer> GamePauseLayer::Create(const std::string& path) {
    return LayerManager::Instance()->LoadContent<GamePauseLayer>(LayerId::Popup, path);
}

void GamePauseLayer::Awake() {
    // If the battle stops while the popup is open, the popup closes by itself.
    _eventSubscriber.Subscribe<GameStoppedEvent>(BindWeak(this, &GamePauseLayer::Close), Screens::SelfGame());
    _homeBtn->AddClick(BindWeak(this, &GamePauseLayer::OnClickHome));
    _continueBtn->AddClick(BindWeak(this, &GamePauseLayer::OnClickContinue));
    _lordButton->AddClick(BindWeak(this, &GamePauseLayer::OnClickLord));
}

void GamePauseLayer::Start() {
    LogEvent::I()->Level_GamePause();
    // Set before the sections are filled, since they all read it. A battle must be running.
    _game = Screens::SelfGame();
    ShowHeroes();
    if (_guardianItemNode) ShowGuardians();
    ShowRewards();
    // Must come before ShowGlobalSkills: it clears the node to which that method adds its items.
    ShowGains();
    ShowGlobalSkills();
}

void GamePauseLayer::OnDestroy() {
    _eventSubscriber.Dispose();
    PopupLayerContent::OnDestroy();
}

// Panels are matched to heroes by position, so the node needs at least as many panels as heroes
// have appeared.
void GamePauseLayer::ShowHeroes() {
    const auto panels = _heroSkillNode->GetComponentsInChildren<HeroSkillDetailsItem>(true);
    int index = 0;
    for (const auto& [heroId, level] : _game->AppearHeroes()) {
        panels[index]->SetHeroSkill(heroId, level, LearnedBy(*_game, heroId), index,
                                    BindWeak(this, &GamePauseLayer::ClickShowSkillItemDetail), false);
        ++index;
    }
}

void GamePauseLayer::ShowGuardians() {
    const auto panels = _guardianItemNode->GetComponentsInChildren<HeroSkillDetailsItem>(true);
    const auto guardians = _game->ChapterDataSource()->GuardianHeroes();
    if (!guardians) return;
    for (int index = 0; index < guardians->Count(); ++index) {
        const ChapterSource::GuardianHeroData& guardian = (*guardians)[index];
        const bool used = guardian.Effective();
        // The index is the guardian's slot, not a running count: an unused guardian hides its own
        // panel, and the next one keeps its place.
        SetShown(panels[index], used);
        if (!used) continue;
        const auto selectable =
            ConfigManager::Instance()->GuardianRef()->GetHeroGuardianSelectableSkillList(guardian.ID);
        // A guardian's skills are found through its list of selectable rows, not through the owner
        // of the group as for heroes. Only rows that were also learned remain.
        const auto skills = _game->SkillSet()->LearnedSkills().Where([&](const Ref<SkillValueConfig>& row) {
            return selectable.Any([&](const auto& each) { return each->Id == row->Id; });
        });
        panels[index]->SetHeroSkill(guardian.ID, guardian.Level, skills, index,
                                    BindWeak(this, &GamePauseLayer::ClickShowSkillItemDetail), false);
    }
}

void GamePauseLayer::ShowRewards() {
    const auto [cards, items] = _game->ChapterRewardSource()->GetChapterRewards(_game->Day(), false);
    // Cards come as one number apart from the items and get a single icon. Zero amounts show
    // nothing.
    if (cards > 0) Instantiate(_commonItem, _rewardNode)->FreshCardUI(cards);
    for (const auto& [itemId, count] : items) {
        if (count >= 1) Instantiate(_commonItem, _rewardNode)->FreshItemUI(itemId, count);
    }
}

void GamePauseLayer::ShowGains() {
    DestroyChildren(_gainNode);
    // Without gains the scroll area keeps the heights it has; the two heights below apply only
    // when there is something to list.
    if (_game->Gain().IsEmpty()) return;
    for (const int gainId : _game->Gain().Keys())
        Instantiate(_gainSkillTemplate, _gainNode)->GetComponent<GainSkillItem>()->FreshUI(gainId);
    EngineExtend::SetHeight(_scrollRect->GetTransform(), _heightWhenGainScoll);
    EngineExtend::SetHeight(_scrollRect->GetTransform()->Parent(), _heightWhenGainContent);
}

void GamePauseLayer::ShowGlobalSkills() {
    for (const auto& row : LearnedBy(*_game, SkillSet::GlobalHeroID)) {
        if (SkillOf(*row)->Hide == 1) continue;
        // A reference to the map's slot, so the assignment below also stores the new item. Rows
        // with skill ids 7, 7 and 9 give two items, the second row refreshing the first item.
        Ref<SkillItem>& item = _skillItemMap.GetOrAdd(row->SkillId);
        if (item) {
            item->FreshUI(row, true);
            item->ShowAttribute = true;
            item->SetShowDetailListener(BindWeak(this, &GamePauseLayer::ClickShowSkillItemDetail));
            continue;
        }
        item = Instantiate(_skillItem, _gainNode);
        item->FreshUI(row, false);
        item->ShowAttribute = true;
        item->SetShowDetailListener(BindWeak(this, &GamePauseLayer::ClickShowSkillItemDetail));
        // Collected for the dialog that OnClickLord opens.
        _skillValueIDList.Add(row->Id);
    }
}

void GamePauseLayer::OnClickContinue() {
    LogEvent::I()->Level_GamePauseClose("Back");
    // The layer does not close itself here; the controller gets it together with the choice, false
    // to go on and true to go home.
    _game->ChapterController()->ProcessGamePauseLayerHide(this, false);
}

void GamePauseLayer::OnClickHome() {
    _game->ChapterController()->ProcessGamePauseLayerHide(this, true);
    LogEvent::I()->Level_GamePauseClose("Home");
}

void GamePauseLayer::OnClickLord() {
    Screens::OpenScriptDialog("ui/gameplay/LordDetailDialog", _skillValueIDList);
}

void GamePauseLayer::ClickShowSkillItemDetail(Ref<SkillItem> skillItem) {
    // A second click on the open item changes nothing; a click on another one closes the first.
    if (skillItem == _currentSkillItem) return;
    CloseSkillItemDetail();
    _currentSkillItem = std::move(skillItem);
}

void GamePauseLayer::CloseSkillItemDetail() {
    // The field is emptied before the call, so a call back into this layer finds no open item and
    // cannot close it twice.
    if (_currentSkillItem) std::exchange(_currentSkillItem, nullptr)->CloseSkillItemDetail();
}

}  // namespace App::GamePlay::UI
