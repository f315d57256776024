// How much damage each hero has dealt so far: a fold-out panel of the HUD, and a dialog.
#include "ui/battle/DamageStatistics.h"

#include "config/sheets/GameViewConst.h"
#include "config/tables/HeroTables.h"
#include "data/DB.h"
#include "foundation/extend/EngineExtend.h"
#include "ui/battle/BattleScreenSupport.h"
#include "ui/battle/GameResultLayer.h"
#include "ui/common/StringUtils.h"

namespace App::GamePlay::UI {

namespace {

// Only effective guardians get in, and the list is packed: if the second of three is not
// effective, the third takes index 1.
List<int> GuardianIds() {
    List<int> ids;
    for (const auto& guardian : ItemsOrNone(Screens::SelfGame()->ChapterDataSource()->GuardianHeroes())) {
        if (guardian.Effective()) ids.Add(guardian.ID);
    }
    return ids;
}

}  // namespace

void GamePlayDamageStatistics::Awake() {
    const auto view = ConfigManager::GetConfig<GameViewConst>();
    // The chapter must lie beyond the condition, not just reach it: with a condition of 5, chapter
    // 5 still hides the panel and chapter 6 shows it. The early return also leaves the button
    // without a handler.
    if (!view->DamageStatisticsUnlock || DB::User->SafeMaxChapter() <= view->DamageStatisticsUnlockCondition)
        return GetGameObject()->SetActive(false);
    _btnShow->AddClick(Bind(this, &GamePlayDamageStatistics::OnBtnShowClick));
    Initialize();
}

void GamePlayDamageStatistics::Initialize() {
    SetShown(_detailRoot, false);
    SetShown(_normalRoot, true);
    // Without an effective guardian the second tab would list nobody, so the tabs go and the main
    // heroes stay.
    if (GuardianIds().IsEmpty()) SetShown(_toggleRoot, false);
    ShowMainHeroes(true);
}

void GamePlayDamageStatistics::OnBtnShowClick() {
    _isShow = !_isShow;
    SetShown(_detailRoot, _isShow);
    SetShown(_normalRoot, !_isShow);
}

void GamePlayDamageStatistics::ShowMainHeroes(bool isOn) {
    // A call with false is ignored, since the tab that goes on refills the rows by itself.
    if (isOn) ShowHeroes(State::Main, Screens::SelfGame()->AppearHeroes().Keys());
}

void GamePlayDamageStatistics::ShowGuardianHeroes(bool isOn) {
    if (isOn) ShowHeroes(State::Guardian, GuardianIds());
}

List<int> GamePlayDamageStatistics::ListedHeroes() const {
    return _curState == State::Main ? Screens::SelfGame()->AppearHeroes().Keys() : GuardianIds();
}

// Row n shows hero n of the list, and UpdateData relies on that same order when it writes numbers
// by index. Heroes beyond the last row are left out.
void GamePlayDamageStatistics::ShowHeroes(State state, const List<int>& heroIds) {
    for (int row = 0; row < _heroDetails.Count(); ++row) {
        if (heroIds.HasIndex(row))
            FillRow(_heroDetails[row], heroIds[row]);
        else if (state == State::Guardian)
            SetShown(_heroDetails[row].Root, false);
    }
    // From here on ListedHeroes, and with it UpdateData, follows this tab.
    _curState = state;
}

void GamePlayDamageStatistics::FillRow(const HeroDetail& row, int heroId) const {
    const int attribute = Screens::RowOf<HeroConfigTable>(heroId)->AttackAttribute;
    const auto entry = std::ranges::find(_barColors, attribute, &BarColor::AttributeId);
    row.Icon->SetSprite(Screens::Load<Sprite>("res/heroexres/headicons", Format("headicon_{0}", heroId)));
    row.Bar->SetColor(entry != _barColors.end() ? entry->BaseColor : Color::White);
    // The idle look, zero and the smallest width, stays until a listed hero has dealt damage,
    // because UpdateData writes nothing before that.
    EngineExtend::SetWidth(row.Bar->GetTransform(), _minWeight);
    SetText(row.Number, "0");
    SetShown(row.Root, true);
}

void GamePlayDamageStatistics::Update() {
    if (_isShow) UpdateData();
}

void GamePlayDamageStatistics::UpdateData() {
    const Ref<Game> game = Screens::SelfGame();
    if (!game) return;
    const Map<int, int64_t>& hits = game->HeroHitStatistics();
    // Asked each frame: heroes that appear later in the battle join the rows.
    const List<int> heroIds = ListedHeroes();
    int64_t top = 0;
    // The top is taken from the listed heroes alone, so each tab has its own full-length bar. A
    // hero without an entry counts as 0.
    for (const int heroId : heroIds) top = std::max(top, hits.GetOrDefault(heroId));
    // Also keeps the division below from having a zero divisor.
    if (top == 0) return;

    for (int row = 0; row < std::min(heroIds.Count(), _heroDetails.Count()); ++row) {
        const int64_t damage = hits.GetOrDefault(heroIds[row]);
        const float share = static_cast<float>(damage) / static_cast<float>(top);
        SetText(_heroDetails[row].Number, StringUtils::FormatCurrency(damage));
        // With the default widths 65 and 340, a hero with half of the top damage gets 65 + 275 *
        // 0.5 = 202.5.
        EngineExtend::SetWidth(_heroDetails[row].Bar->GetTransform(), _minWeight + (_maxWeight - _minWeight) * share);
    }
}

Ref<DamageStatisticsShow> DamageStatisticsShow::Create() {
    const auto dialog = LayerManager::Instance()->LoadContent(LayerId::Dialog, "ui/gameplay/DamageStatisticsDialog");
    return dialog ? dialog->GetComponent<DamageStatisticsShow>() : nullptr;
}

void DamageStatisticsShow::Start() {
    const Ref<Game> game = Screens::SelfGame();
    const int64_t total = game->TotalDamage();
    CountTotalHit(this, _totalHitText, total);

    int row = 0;
    for (const auto& [heroId, damage] : game->HeroHitStatistics()) {
        const int* level = game->AppearHeroes().Find(heroId);
        // The row advances only for heroes in the line-up, so a skipped entry leaves no gap.
        if (level) HeroItems[row++]->Init(heroId, *level, total, damage);
    }
}

void DamageStatisticsShow::OnDestroy() {
    // Stops the count of the total, whose tween has this dialog as its target.
    Tweens::Kill(this);
}

}  // namespace App::GamePlay::UI
