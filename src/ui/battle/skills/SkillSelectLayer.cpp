/*
 * Offers skills on a row of cards and reports the chosen one, with redraws that are free, paid by
 * an advert or paid in diamonds. Both LoadContent overloads go through Init, which pairs card i
 * with offer i, so a tap on a card needs just its index. LoadRetainSkill uses the same cards as a
 * timed display that can't be tapped. Closing drops the game and hides the object, and later
 * callbacks test for that. OrderSkillLayer, at the end, passes a tactical order to a scripted
 * dialog and runs its callback on closing.
 */
#include "ui/battle/skills/SkillSelectLayer.h"

#include "base/Random.h"
#include "battle/Game.h"
#include "battle/GameEvents.h"
#include "battle/GameManager.h"
#include "battle/skills/SkillSet.h"
#include "config/ConfigManager.h"
#include "config/sheets/GamePlayConst.h"
#include "data/DB.h"
#include "engine/tween/Tweens.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/extend/ListExtend.h"
#include "foundation/time/TimeManager.h"
#include "meta/progression/BagManager.h"
#include "meta/tutorials/DialogEvents.h"
#include "platform/analytics/LogEvent.h"
#include "ui/common/messages/MessageTip.h"

using App::GamePlay::GameManager;
using App::GamePlay::GameStoppedEvent;
using App::UI::SetShown;

namespace {

constexpr int MainChapterMode = 1;
constexpr int CentreCard = 1;
constexpr float RetainSeconds = 2;
// Marks that no box has been offered yet, which makes the free redraw do nothing.
constexpr int NoBox = -1;

}  // namespace

void SkillSelectLayer::Awake() {
    _cards = GetComponentsInChildren<App::GamePlay::SkillSelectCard>();
    // The index is captured by value, so each button keeps its own card's number after the loop
    // has ended.
    for (int i = 0; i < _cards.Count(); ++i)
        _cards[i]->Button()->AddClick(BindWeak(this, [this, i] { SelectSkill(i); }));
    _btnRefresh->AddClick(BindWeak(this, &SkillSelectLayer::OnRefreshButtonClick));
    _btnRefreshFree->AddClick(BindWeak(this, &SkillSelectLayer::OnRefreshButtonFreeClick));
    _btnRefreshDiamond->AddClick(BindWeak(this, &SkillSelectLayer::OnClickDiamondRefresh));
    // Tied to the current game, so the screen closes when that battle stops, even with no skill
    // chosen.
    _eventSubscriber.Subscribe<GameStoppedEvent>(BindWeak(this, &SkillSelectLayer::Close),
                                                 GameManager::Instance()->SelfGame());
}

// The retained skill animation starts its cards at scale zero. Resetting here keeps a card from
// staying small if that animation was cut short.
void SkillSelectLayer::OnEnable() {
    for (const auto& card : _cards) card->GetTransform()->SetLocalScale(Vector3::One);
}

void SkillSelectLayer::Start() {
    DispatchEvent<DialogOpenEvent>("SkillSelectLayer");
}

void SkillSelectLayer::OnClose() {
    _game = nullptr;
    GetGameObject()->SetActive(false);
}

// Init must run before the two button calls, since it loads the limits and the unlock flag that
// they read.
void SkillSelectLayer::LoadContent(const Ref<Game>& game, int boxID, Choice finishCallback) {
    _game = game;
    _boxId = boxID;
    Init(game->SkillSet()->GetRandomSkillsToLearn(boxID), std::move(finishCallback));
    SetRefreshButtonsVisible();
    SetDiamondRefreshButtonVisible();
}

void SkillSelectLayer::LoadContent(const Ref<Game>& game, Choice finishCallback, const List<int>& skills) {
    _game = game;
    SetShown(_btnRefresh, false);
    // One factor is drawn for the whole offer, so every skill's value is worked out from the same
    // roll rather than from its own.
    const float factor = Random::Range(0.0f, 1.0f);
    const auto offerOf = [factor](int id) {
        const auto row = ConfigManager::GetConfig<SkillValueConfigTable>()->GetRowData(id);
        return Offer{row, App::GamePlay::SkillValueConfigExt::GetValue(row, factor)};
    };
    Init(skills.Select(offerOf), std::move(finishCallback));
}

void SkillSelectLayer::Init(const List<Offer>& skills, Choice finishCallback) {
    FinishedCallback = std::move(finishCallback);
    _skills = skills;
    // Every card is hidden first, and those without an offer stay so: two offers on three cards
    // leave the third hidden.
    for (int i = 0; i < _cards.Count(); ++i) {
        SetShown(_cards[i], false);
        if (!_skills.HasIndex(i)) continue;
        _cards[i]->SetContent(_skills[i].first, _skills[i].second, _game);
        SetShown(_cards[i], true);
    }
    // Has to be set before CheckReCommend and the button checks, which read their limits from it.
    _gamePlayConst = ConfigManager::GetConfig<GamePlayConst>();
    _refreshUnlock = DB::User->MaxChapter() >= _gamePlayConst->SkillRefreshUnlockChapter;
    _btnDiamondText->SetText(ToText(_gamePlayConst->RefreshSkillDiamondCost));
    CheckReCommend();
    SetRefreshFreeButtonsVisible();
}

// Recommends the offer with the highest SequenceId, and among equals the one with the higher
// grade: sequence 5 at grade 1 beats sequence 4 at grade 3. Outside the main chapter mode, or past
// the last chapter with recommendations, best stays null, no card is marked and the index stays
// -1.
void SkillSelectLayer::CheckReCommend() {
    Ref<SkillValueConfig> best;
    if (_game->Mode() == MainChapterMode && DB::User->Chapter() <= _gamePlayConst->SkillRecommendMaxChapter) {
        for (const auto& [row, value] : _skills) {
            if (!best || std::tie(row->SequenceId, row->Grade) > std::tie(best->SequenceId, best->Grade)) best = row;
        }
    }
    _recommendIndex = -1;
    for (int i = 0; i < std::min(_skills.Count(), _cards.Count()); ++i) {
        _cards[i]->SetRecommend(_skills[i].first == best);
        if (_skills[i].first == best) _recommendIndex = i;
    }
}

void SkillSelectLayer::SelectSkill(int index) {
    AudioManager::Instance()->PlaySound("Main_Click");
    // The offer is copied and the recommendation noted before the callback runs, so the log entry
    // stays right even if the callback loads new offers.
    const auto [row, value] = _skills[index];
    const bool recommended = index == _recommendIndex;
    FinishedCallback.InvokeSafe(row, value);
    Close();
    LogEvent::I()->Choose_Skill(row->Id, recommended);
}

// The free redraws are a stock that counts down to zero, while the advert and diamond counters
// below rise towards a limit from the configuration.
bool SkillSelectLayer::HaveFreeRefreshCount() const {
    return _game->SkillRefreshFreeTimes() > 0;
}

bool SkillSelectLayer::HaveAdRefreshCount() const {
    return _game->SkillRefreshAdPlayTimes() < _gamePlayConst->SkillRefreshAdPlayCount;
}

bool SkillSelectLayer::HaveDiamondRefreshCount() const {
    return _game->SkillRefreshDiamondTimes() < _gamePlayConst->RefreshSkillDiamondCostCount;
}

void SkillSelectLayer::SetRefreshFreeButtonsVisible() const {
    SetShown(_btnRefreshFree, HaveFreeRefreshCount());
}

// The three redraw buttons take turns: free first, then adverts, then diamonds. The free one needs
// no chapter unlock, the other two do.
void SkillSelectLayer::SetRefreshButtonsVisible() const {
    SetShown(_btnRefresh, _refreshUnlock && !HaveFreeRefreshCount() && HaveAdRefreshCount());
}

// With no free redraw left, 2 of 2 adverts used and 1 of 3 diamond redraws used, this is the
// button that shows.
void SkillSelectLayer::SetDiamondRefreshButtonVisible() const {
    SetShown(_btnRefreshDiamond,
             _refreshUnlock && !HaveFreeRefreshCount() && !HaveAdRefreshCount() && HaveDiamondRefreshCount());
}

void SkillSelectLayer::OnRefreshButtonClick() {
    _game->PlaySkillRefreshAd(BindWeak(this, [this] {
        // A battle that ended during the advert closed the screen; redrawing for no battle would throw.
        if (_game) Redraw();
    }));
}

/// The diamond button keeps what the redraw gave it while a free redraw was still left. Before any box has been
/// offered there is nothing to redraw, and the free redraw is kept.
void SkillSelectLayer::OnRefreshButtonFreeClick() {
    if (_boxId == NoBox) return;
    Redraw();
    _game->SetSkillRefreshFreeTimes(_game->SkillRefreshFreeTimes() - 1);
    SetRefreshFreeButtonsVisible();
    SetRefreshButtonsVisible();
}

void SkillSelectLayer::OnClickDiamondRefresh() {
    if (!CheckDiamondEnough(_gamePlayConst->RefreshSkillDiamondCost)) return MessageTip::Create("tipText_05");
    Redraw();
    // Counted before the button is updated, because the update reads the counter. With a limit of
    // 3, the third redraw makes it 3 and hides the button.
    _game->SetSkillRefreshDiamondTimes(_game->SkillRefreshDiamondTimes() + 1);
    SetDiamondRefreshButtonVisible();
}

// The diamond cost the battle has run up so far is taken off the bag's count. With 100 in the bag
// and a cost of 60, a redraw for 50 is refused.
bool SkillSelectLayer::CheckDiamondEnough(int count) const {
    return BagManager::Instance()->GetItemCount(App::Bag::Item::Diamond) - _game->GetDiamondCost() >= count;
}

void SkillSelectLayer::LoadRetainSkill(List<Offer>& retainSkills, Action<> callback, const Ref<Game>& game) {
    _game = game;
    SetShown(_btnRefresh, false);
    SetShown(_btnRefreshDiamond, false);
    for (const auto& card : _cards) {
        SetShown(card, false);
        // The cards only display here; a tap would choose from _skills, which this path doesn't
        // fill.
        card->Button()->SetInteractable(false);
    }
    while (retainSkills.Count() > _cards.Count()) ListExtend::PopRandom(retainSkills);
    // A single skill goes to the card at index 1 instead of the first one. Several fill the cards
    // from index 0.
    for (int i = 0; i < retainSkills.Count(); ++i)
        SetRetainSkillCardAnimation(retainSkills.Count() == 1 ? CentreCard : i, retainSkills[i].first,
                                    retainSkills[i].second);

    // The callback runs while the layer still holds its game, since Close clears it.
    TimeManager::SetupInvoke(RetainSeconds, BindWeak(this, [this, callback] {
                                 callback.InvokeSafe();
                                 Close();
                                 for (const auto& card : _cards) {
                                     // Init doesn't make buttons tappable again, so without this
                                     // the next offer would show cards that ignore taps.
                                     card->Button()->SetInteractable(true);
                                     SetShown(card, true);
                                 }
                             }));
}

void SkillSelectLayer::SetRetainSkillCardAnimation(int index, const Ref<SkillValueConfig>& config, float value) const {
    const auto& card = _cards[index];
    SetShown(card, true);
    card->SetContent(config, value, _game);
    // The card grows from nothing to full size in half a second after a delay of 0.2, so it is
    // complete after 0.7 of the two seconds on screen.
    card->GetTransform()->SetLocalScale(Vector3::Zero);
    Tweens::Scale(card->GetTransform(), 1, 0.5f)->SetDelay(0.2f);
}

void OrderSkillLayer::Awake() {
    _eventSubscriber.Subscribe<GameStoppedEvent>(BindWeak(this, &OrderSkillLayer::Close),
                                                 GameManager::Instance()->SelfGame());
}

void OrderSkillLayer::LoadOrderSkill(const Ref<App::GamePlay::Game>& game, const Ref<TacticalOrderConfig>& orderConfig,
                                     int progress, Action<> callback) {
    _game = game;
    _orderConfig = orderConfig;
    _progress = progress;
    _callback = std::move(callback);
    // Comes last, because LoadInfo takes the game, progress and order from the fields set above.
    LoadInfo();
}

void OrderSkillLayer::LoadInfo() {
    GetGameObject()->SetActive(true);
    _orderDialog->Get<Action<Ref<App::GamePlay::Game>, int, int>>("Initialize")
        .InvokeSafe(_game, _progress, _orderConfig->Id);
}

void OrderSkillLayer::OnClose() {
    _game = nullptr;
    // The field is emptied before the callback runs, so closing again can't run the same callback
    // twice.
    std::exchange(_callback, nullptr).InvokeSafe();
    GetGameObject()->SetActive(false);
}
