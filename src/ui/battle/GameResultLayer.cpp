// The screen that ends a battle: its damage at once, and its rewards when the server has answered.
#include "ui/battle/GameResultLayer.h"

#include "battle/GameResultEvents.h"
#include "battle/skills/SkillSet.h"
#include "config/indexes/HeroRefs.h"
#include "config/sheets/GamePlayConst.h"
#include "data/DB.h"
#include "engine/ui/Controls.h"
#include "meta/progression/BagManager.h"
#include "meta/progression/SkinManager.h"
#include "platform/analytics/LogEvent.h"
#include "ui/battle/BattleScreenSupport.h"
#include "ui/battle/skills/RetainSkillsLayer.h"
#include "ui/common/StringUtils.h"
#include "ui/common/rewards/CommonItem.h"

namespace App::GamePlay::UI {

namespace {

constexpr float CountSeconds = 0.5f;
constexpr int TotalDecimals = 2;

// Shows 0 at once, so the label never waits for the tween's first step with its template text. The
// owner is the tween's target, so Tweens::Kill(owner) stops it, and the returned tween lets a
// caller add a completion handler.
TweenRef CountUp(const Ref<Engine::Component>& owner, int64_t value, Action<int64_t> show) {
    show(0);
    return Tweens::Int64(0, value, CountSeconds, std::move(show))->SetEase(Ease::Linear)->SetTarget(owner);
}

// Only chapters up to MainChapterMaxId have a best. The day must beat the record: with a record of
// 12, day 12 is no new best and day 13 is. A chapter without a record counts as 0.
bool IsNewBest(const Game& game) {
    const int chapter = DB::User->Chapter();
    return chapter <= game.GetGamePlayConst()->MainChapterMaxId &&
           game.Day() > DB::User->Chapters.Get().GetOrDefault(chapter);
}

// Learned skills, less those whose configuration excludes them from being retained.
List<Ref<SkillValueConfig>> RetainableSkills(const Game& game) {
    const auto skills = ConfigManager::Instance()->SkillRef();
    List<Ref<SkillValueConfig>> retainable;
    for (const auto& row : game.SkillSet()->LearnedSkills()) {
        if (!skills->GetSkillGroup(row->SkillId)->SkillConfig()->SkillRetainExclude) retainable.Add(row);
    }
    return retainable;
}

}  // namespace

TweenRef CountTotalHit(const Ref<Engine::Component>& owner, const Ref<Text>& label, int64_t total) {
    // The label is captured by value, which keeps it alive as long as the tween may write to it.
    return CountUp(owner, total,
                   [label](int64_t hit) { SetText(label, StringUtils::FormatCurrency(hit, TotalDecimals)); });
}

void ResultHeroItem::Init(int heroId, int level, int64_t totalHit, int64_t heroHit, const Ref<Game>& game) {
    // Must come before the count, because it sets the slider's maximum, which limits the values
    // the count writes.
    ShowHero(heroId, level, game ? SkinManager::Instance()->GetHeroSkinConfig(heroId, game) : nullptr, totalHit);
    // Bound weakly, so a row destroyed in the middle of the count is not written to.
    CountUp(this, heroHit, BindWeak(this, &ResultHeroItem::ShowHit));
}

void ResultHeroItem::LoadServerData(int heroId, int level, int skinID, int64_t totalHit, int64_t heroHit) {
    ShowHero(heroId, level, skinID > 0 ? SkinManager::Instance()->GetSkinConfig(skinID) : nullptr, totalHit);
    ShowHit(heroHit);
}

void ResultHeroItem::ShowHero(int heroId, int level, const Ref<HeroSkinConfig>& skin, int64_t totalHit) {
    const auto configs = ConfigManager::Instance();
    const auto quality = configs->HeroQualityRef()->Item(heroId);
    const auto grades = configs->HeroGradeRef();
    _background1->SetSprite(App::UI::LoadSprite(quality->Background));
    _background2->SetSprite(App::UI::LoadSprite(quality->IconBg));
    // Mends a skin id without a row throwing here and leaving the row half filled: it shows the plain hero.
    _icon->SetSprite(skin ? grades->GetHeroSprite(heroId, level, skin->Id)
                          : grades->GetHeroSpriteByLevel(heroId, level));
    // The bar measures the hero against the whole battle, not against the best hero: 300 of a
    // total of 1200 stands at a quarter.
    _slider->SetMaxValue(static_cast<float>(totalHit));
    LoadSkillCore(heroId);
}

void ResultHeroItem::ShowHit(int64_t hit) {
    _slider->SetValue(static_cast<float>(hit));
    SetText(_hitText, StringUtils::FormatCurrency(hit));
}

void ResultHeroItem::LoadSkillCore(int heroId) {
    SetShown(_coreNode, !Screens::RowOf<HeroConfigTable>(heroId)->CoreSkills.IsEmpty());
}

// The outcome chooses the template as well as the sound and the day that Start presents.
void GameResultLayer::Create(const Ref<Game>& game) {
    const bool victory = game->Victory();
    Create(victory ? "ui/gameplay/GameVictoryLayer" : "ui/gameplay/GameFailureLayer", victory, game->Day());
}

Ref<GameResultLayer> GameResultLayer::Create(const std::string& path, bool victory, int day) {
    const auto layer = LayerManager::Instance()->LoadContent<GameResultLayer>(LayerId::Popup, path);
    // Start reads both values for the sound and the day, so they have to be set right after
    // loading.
    layer->SetVictory(victory, day);
    return layer;
}

Ref<GameResultLayer> GameResultLayer::Create(const std::string& path, bool victory, int day, bool showAdBanner) {
    const auto layer = Create(path, victory, day);
    layer->SetShowAdBanner(showAdBanner);
    return layer;
}

void GameResultLayer::SetVictory(bool victory, int day) {
    _victory = victory;
    _passDay = day;
}

void GameResultLayer::SetShowAdBanner(bool show) {
    SetShown(_adBanner, show);
}

void GameResultLayer::Awake() {
    // Hidden until the server's answer has been turned into icons; ShowReward brings the panel
    // back.
    SetShown(_rewardNode->Parent(), false);
    SetShown(_newBest, false);
    _closeBtn->AddClick(Bind(this, &GameResultLayer::LayerClose));
    // Subscribed here rather than in Start, so that an answer arriving in between is not missed.
    // The binding is not weak, which is why OnDestroy has to dispose of it.
    _eventSubscriber.Subscribe<GamePlayResultReceivedEvent>(Bind(this, &GameResultLayer::OnGamePlayResultReceived));
    // Decided now, because a quick reply raises the record before the first frame.
    if (const Ref<Game> game = Screens::SelfGame()) _showNewBest = IsNewBest(*game);
}

void GameResultLayer::Start() {
    AudioManager::Instance()->StopMusic();
    AudioManager::Instance()->PlaySound(_victory ? "Victory_BGM" : "Failure_BGM");
    if (!_victory) LogEvent::I()->AF_ChapterFailureWithin24Hours(DB::User->Chapter());
    // Mends a screen that a script opens outside a battle failing its start before it shows the day.
    if (const Ref<Game> game = Screens::SelfGame()) ShowHitKPI(*game);
    SetText(_textDay, Format("{0}", _passDay));
}

void GameResultLayer::OnDestroy() {
    _eventSubscriber.Dispose();
    Tweens::Kill(this);
    Tweens::Kill(_totalHitText);
}

void GameResultLayer::ShowHitKPI(Game& game) {
    const int64_t total = game.TotalDamage();
    // The badge waits for the total to finish counting. If the tween is killed first, as
    // LayerClose does, it does not appear.
    CountTotalHit(this, _totalHitText, total)->OnComplete(BindWeak(this, [this] { SetShown(_newBest, _showNewBest); }));

    int row = 0;
    for (const auto& [heroId, level] : game.AppearHeroes()) {
        if (row == HeroItems.Count()) break;
        // A hero who has dealt no damage has no entry and gets a row with 0.
        HeroItems[row++]->Init(heroId, level, total, game.HeroHitStatistics().GetOrDefault(heroId));
    }
}

void GameResultLayer::OnGamePlayResultReceived(const GamePlayResultReceivedEvent& event) {
    // A refused settlement leaves the screen waiting; the player can still close it.
    if (!event.ResultSucceed()) return;

    // No hero list gives no new heroes.
    const List<int> newHeroItems =
        event.UpdatedHeroes() ? Bag::RewardUtility::GetNewHeroItems(*event.UpdatedHeroes()) : List<int>();
    const Map<int, int> adItems = event.AdItems() ? *event.AdItems() : Map<int, int>();
    if (event.UpdatedItems()) {
        for (const ItemModel& item : *event.UpdatedItems()) {
            // What the advertisement gave is taken off here, because it gets icons of its own
            // below. An item going from 18 to 30 with 4 from the advertisement shows 8 here and a
            // labelled 4 there.
            const int gained = item.count - item.oldCount - adItems.GetOrDefault(item.id);
            // Drops items that were spent, unchanged, or gained through the advertisement alone.
            if (gained < 1) continue;
            const auto icon = AddReward(item.id, gained);
            if (newHeroItems.Contains(item.id)) icon->ShowNewLabel();
        }
        for (const auto& [itemId, count] : adItems) {
            if (count >= 1) AddReward(itemId, count)->ShowAdLabel();
        }
    }
    // Runs even when no items were updated, so a successful answer always ends the waiting
    // animation.
    ShowReward();
}

// Returns the new icon so that the caller can put a label on it.
Ref<CommonItem> GameResultLayer::AddReward(int itemId, int count) {
    const auto icon = Instantiate(_commonItem, _rewardNode);
    icon->FreshItemUI(itemId, count);
    return icon;
}

void GameResultLayer::ShowReward() {
    SetShown(_rewardNode->Parent(), true);
    SetShown(_waitAnim, false);
}

void GameResultLayer::LayerClose() {
    AudioManager::Instance()->PlaySound("Main_Click");
    // Stops the count of the total before the layer goes, so its handler does not run during the
    // closing.
    Tweens::Kill(this);
    Close();

    const auto manager = GameManager::Instance();
    const Ref<Game> game = manager->SelfGame();
    // Collected before ExitGame, while the battle still holds its learned skills.
    auto retained = RetainableSkills(*game);
    // Only the main mode offers this, and reaching the limit is enough: with a limit of 3, three
    // skills open the layer and two leave directly.
    if (game->Mode() == LevelMode::Main && retained.Count() >= game->GetGamePlayConst()->RetainSkillLimitCount) {
        // ExitGame is handed over as the callback, and the return keeps the call below from
        // leaving the battle while the player is still choosing.
        return RetainSkillsLayer::Create()->SetRetainSkills(retained, BindWeak(&*manager, &GameManager::ExitGame));
    }
    manager->ExitGame();
}

}  // namespace App::GamePlay::UI
