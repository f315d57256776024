// The goals of a daily challenge during its battle: their button, their list and their toasts.
#include "ui/battle/DailyChallengeGoals.h"

#include "battle/GoalCenter.h"
#include "battle/modes/ChallengeGoalEvents.h"
#include "config/tables/DailyChallengeTables.h"
#include "foundation/language/LanguageExtend.h"
#include "ui/battle/BattleScreenSupport.h"

namespace App::GamePlay::UI {

using Activity::DailyChallenge::AttributeTotleDamageChangedEvent;
using Activity::DailyChallenge::CoinMergedEvent;
using Activity::DailyChallenge::HeroMergedEvent;
using Activity::DailyChallenge::HeroTotalDamageChangedEvent;
using Activity::DailyChallenge::NextGradeHeroCreatedEvent;
using Screens::SelfGame;

namespace {

// Shows a challenge's goals in battle as a list and as toasts, both built on one label that turns
// a goal's row and two numbers into text. A line of the list takes its first number from the goal
// centre, then follows the battle's events until it is set off. The component on the HUD opens the
// list, and at each merge compares the reached goals with those it knows to find new toasts.
// SetGoal has to run before anything that reads the rows.
constexpr int StatusReached = 1;
constexpr int StatusClaimed = 2;
constexpr Color DoneColor{0.5f, 0.5f, 0.5f, 1};
/// The toast slides 3.17 tenths of the screen's height, in canvas units.
constexpr float ToastSlide = 3.17f * 234;
constexpr float ToastSlideSeconds = 0.25f;
constexpr float ToastStaySeconds = 2;

std::string Highlighted(const std::string& text, bool highlight) {
    return highlight ? "<color=#089322>" + text + "</color>" : text;
}

/// Shares are never set off by their value.
bool IsDoneAtValue(GoalTaskType type, int current, int target) {
    // A share that has reached its target can fall again as other damage is dealt, so only the
    // goal's status sets such a line off.
    if (type == GoalTaskType::AttributeDamageShare || type == GoalTaskType::HeroDamageShare) return false;
    // Mends a boss time over its limit, which has failed, showing as done.
    if (type == GoalTaskType::BossTime) return current == target;
    // The other types count as done beyond the target too: 12 of 10 is as good as 10 of 10.
    return true;
}

}  // namespace

void DailyChallengeGoalLabel::SetGoal(int goalID) {
    _config = Screens::RowOf<DailyChallengeGoalConfigTable>(goalID);
    // Straight from the rows: a goal type without a row is not reported.
    _configType = ConfigManager::GetConfig<DailyChallengeGoalTypeConfigTable>()->Rows().GetOrDefault(_config->TaskType);
    _targetNumber = _config->TargetCount;
}

void DailyChallengeGoalLabel::UpdateText() {
    // Writes the whole description anew, so the progress appended below does not pile up from call
    // to call.
    LanguageExtendRichText::SetLang(_text, _config->Desc, _config->TagetParam, _config->TargetCount);
    if (!_configType->ShowProgress) return;
    // For a percent type 0.25 is printed as 25 percent; other numbers are printed as they are.
    const auto number = [this](float value) { return Format(_configType->ShowPercent ? "{0:P0}" : "{0}", value); };
    const bool reached = _curNumber >= _targetNumber;
    // The three parts are coloured apart. At 3 of 5 a list line highlights only the 3; at 5 of 5
    // it highlights the slash and the target as well.
    _text->SetText(_text->GetText() + "(" + Highlighted(number(_curNumber), HighlightsProgress()) +
                   Highlighted("/", reached) + Highlighted(number(_targetNumber), reached) + ")");
}

void DailyChallengeGoalText::Awake() {
    using Self = DailyChallengeGoalText;
    const Ref<Game> game = SelfGame();
    // Each subscription names the player's own game, so merges and damage on the rival's board do
    // not move the goal.
    _eventSubscriber.Subscribe<CoinMergedEvent>(Bind(this, &Self::OnCoinMerged), game)
        .Subscribe<HeroMergedEvent>(Bind(this, &Self::OnHeroMerged), game)
        .Subscribe<HeroTotalDamageChangedEvent>(Bind(this, &Self::OnHeroDamageChanged), game)
        .Subscribe<AttributeTotleDamageChangedEvent>(Bind(this, &Self::OnAttributeDamageChanged), game)
        .Subscribe<NextGradeHeroCreatedEvent>(Bind(this, &Self::OnNextGradeHeroCreated), game);
}

void DailyChallengeGoalText::Intinialize(int goalID, int stat) {
    SetGoal(goalID);
    // The line exists only once the list is opened, so it has to fetch what happened before. This
    // needs the row from SetGoal, and UpdateText needs the number.
    ResumeData();
    UpdateText();
    // A target of 0 would be met from the start, as 0 >= 0, and is left to the status.
    const bool atTarget = _targetNumber != 0 && _curNumber >= _targetNumber;
    // The status outranks the numbers: a goal once reached or claimed is drawn as done even when
    // its current value is below the target.
    if (stat == StatusReached || stat == StatusClaimed ||
        (atTarget && IsDoneAtValue(static_cast<GoalTaskType>(_configType->Id), _curNumber, _targetNumber)))
        SetOff();
}

void DailyChallengeGoalText::ResumeData() {
    _curNumber = SelfGame()->GoalCenter()->CalculateGoalValue(_config);
}

void DailyChallengeGoalText::SetOff() {
    // The first call sets the flag, and from then on Follows turns every event away. Later calls
    // change nothing.
    if (std::exchange(_off, true)) return;
    _text->SetColor(DoneColor);
    _imageIcon->SetColor(DoneColor);
    SetShown(_bg, false);
    SetShown(_smallIcon, false);
    SetShown(_mark, true);
    SetShown(_mask, true);
    // A finished line reads 5/5, even if the count overshot to 7 or the value has dropped since.
    _curNumber = _targetNumber;
    UpdateText();
}

bool DailyChallengeGoalText::Follows(GoalTaskType type) const {
    return !_off && _configType->Id == static_cast<int>(type);
}

void DailyChallengeGoalText::Advance(int count) {
    _curNumber += count;
    UpdateText();
    // Checked after each step, and also after a step of 0. SetOff then draws the text once more
    // with the number held at the target.
    if (_curNumber >= _targetNumber) SetOff();
}

void DailyChallengeGoalText::ShowDamageShare(int64_t damage) {
    const int64_t total = SelfGame()->TotalDamage();
    // Mends a share before any damage printing the NaN of 0 / 0 as the progress.
    _curNumber = total > 0 ? static_cast<float>(damage) / static_cast<float>(total) : 0;
    // Unlike Advance, this does not set the line off at the target, because the share can still
    // fall.
    UpdateText();
}

void DailyChallengeGoalText::OnCoinMerged() {
    // A line has one goal type, so at most one of the two tests holds and a merge counts once.
    if (Follows(GoalTaskType::MergeCoins) || Follows(GoalTaskType::MergeAnything)) Advance(1);
}

void DailyChallengeGoalText::OnHeroMerged() {
    if (Follows(GoalTaskType::MergeHeroes) || Follows(GoalTaskType::MergeAnything)) Advance(1);
}

void DailyChallengeGoalText::OnNextGradeHeroCreated(const NextGradeHeroCreatedEvent& event) {
    // The level must be strictly above the parameter: with a parameter of 3, level 4 counts and
    // level 3 does not.
    if (Follows(GoalTaskType::MergeAboveGrade)) Advance(event.Level() > _config->TagetParam ? 1 : 0);
}

void DailyChallengeGoalText::OnHeroDamageChanged(const HeroTotalDamageChangedEvent& event) {
    // For this type the goal's parameter is a hero id; in the attribute handler below it is an
    // attribute id.
    if (Follows(GoalTaskType::HeroDamageShare) && event.HeroId() == _config->TagetParam)
        ShowDamageShare(event.TotalDamage());
}

void DailyChallengeGoalText::OnAttributeDamageChanged(const AttributeTotleDamageChangedEvent& event) {
    if (Follows(GoalTaskType::AttributeDamageShare) && event.AttributeId() == _config->TagetParam)
        ShowDamageShare(event.TotalDamage());
}

void DailyChallengeGoalTextFinish::Awake() {
    // Both moves are relative and cancel out, so the toast returns to where it began, wherever the
    // template put it. Two slides and the stay take 2.5 seconds in all.
    Tweens::Sequence()
        ->SetTarget(this)
        ->Append(Tweens::LocalMoveX(_move, ToastSlide, ToastSlideSeconds)->SetRelative())
        ->AppendInterval(ToastStaySeconds)
        ->Append(Tweens::LocalMoveX(_move, -ToastSlide, ToastSlideSeconds)->SetRelative())
        ->OnComplete([toast = GetGameObject()] { Destroy(toast); });
}

void DailyChallengeGoalTextFinish::Intinialize(int goalID) {
    SetGoal(goalID);
    // A toast hears no events. It takes the target as its progress and so reads 5/5, highlighted
    // throughout.
    _curNumber = _targetNumber;
    UpdateText();
}

void DailyChallengeGoalDialog::OnShown() {
    PopupLayerContent::OnShown();
    for (const GoalData& goal : SelfGame()->GoalCenter()->Goals) {
        const auto line = Instantiate(_templateDailyChallengeGoal, _dailyChallengeGoalContent);
        line->GetComponent<DailyChallengeGoalText>()->Intinialize(goal.id, goal.status);
    }
    _close->AddClick(Bind(this, &DailyChallengeGoalDialog::Close));
}

void DailyChallengeGamePlayGoal::Start() {
    using Self = DailyChallengeGamePlayGoal;
    const Ref<Game> game = SelfGame();
    // One handler serves a new and a restored battle alike; ShowRules itself tells them apart.
    const auto showRules = Bind(this, [this](const GameEvent<>& event) { ShowRules(event.Game()); });
    _goalBtn->AddClick(Bind(this, &Self::ClickGoal));
    // Only merges and new heroes set off the comparison, so a goal reached in another way has to
    // wait for the next of these events.
    _eventSubscriber.Subscribe<GameLoadedEvent>(Bind(this, &Self::OnGameLoaded), game)
        .Subscribe<CoinMergedEvent>(Bind(this, &Self::ShowGoalFinishText), game)
        .Subscribe<HeroMergedEvent>(Bind(this, &Self::ShowGoalFinishText), game)
        .Subscribe<NextGradeHeroCreatedEvent>(Bind(this, &Self::ShowGoalFinishText), game)
        .Subscribe<GameWillStartEvent>(showRules, game)
        .Subscribe<GameRestoreEvent>(showRules, game);
}

void DailyChallengeGamePlayGoal::OnGameLoaded(const GameLoadedEvent& event) {
    SetShown(_goalBtn, true);
    // The starting point for the comparison: goals already reached when the game is loaded get no
    // toast.
    _listFinishGoals = event.Game()->GoalCenter()->GetFinishGoals();
}

void DailyChallengeGamePlayGoal::ClickGoal() {
    LayerManager::Instance()->LoadContent(LayerId::Dialog, "ui/gameplay/DailyChallengeGoalDialog");
}

void DailyChallengeGamePlayGoal::ShowRules(const Ref<Game>& game) {
    const auto rules = game->ChapterDataSource()->Rules();
    if (game->IsRestore || !rules || rules->IsEmpty()) return;
    LayerManager::Instance()->LoadContent(LayerId::Popup, "ui/gameplay/GameRuleMessageLayer");
}

void DailyChallengeGamePlayGoal::ShowGoalFinishText() {
    const List<int> reached = SelfGame()->GoalCenter()->GetFinishGoals();
    List<int> fresh;
    for (const int id : reached) {
        // The second test drops repeats within the new list: with 1 known and 1, 2, 2 reached,
        // only one toast appears, for 2.
        if (!_listFinishGoals.Contains(id) && !fresh.Contains(id)) fresh.Add(id);
    }
    if (fresh.IsEmpty()) return;
    // Replaced only when there is something new. With 1 and 2 known and only 1 still reached, the
    // method has returned above, so 2 stays known and gets no second toast when it comes back.
    _listFinishGoals = reached;
    for (const int id : fresh)
        Instantiate(_templateGoalTextFinish, _content)->GetComponent<DailyChallengeGoalTextFinish>()->Intinialize(id);
}

}  // namespace App::GamePlay::UI
