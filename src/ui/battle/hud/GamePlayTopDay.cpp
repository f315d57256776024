// The strip of days that slides past at each dawn.
#include "ui/battle/hud/GamePlayTopDay.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "foundation/language/LanguageExtend.h"
#include "ui/battle/BattleScreenSupport.h"

namespace App::GamePlay::UI {

namespace {

// Cell 0 holds yesterday, so today is the second cell.
constexpr int TodayCell = 1;
// GoalDay counts today and this many days after it as in view.
constexpr int DaysAhead = 4;
constexpr Vector3 SlideStart{40, -90, 0};
constexpr float SlideDelay = 0.5f;
constexpr float SlideSeconds = 0.6f;
constexpr float FadeSeconds = 0.25f;
constexpr float StaySeconds = 1.5f;

const char* WaveIcon(const ChapterSource::IChapterWave& wave, bool currentDay) {
    // A boss outranks today: a boss day keeps its icon even when it is the current one.
    if (wave.AppearBoss()) return "boss-icon";
    return currentDay ? "day-icon-2" : "day-icon";
}

}  // namespace

void GameDayItem::FreshUI(int day, bool currentDay, int targetDay,
                          const Ref<ChapterSource::IChapterWaveSource>& chapterWaveSource) {
    LanguageExtendRichText::SetLang(textDay, "Day_1", day);
    LanguageExtendRichText::SetLang(textDayCurrent, "Day_1", day);
    SetShown(textDay, !currentDay);
    SetShown(objCurrentDay, currentDay);
    const char* icon = "flag-icon";
    // The target day gets the flag without a look at its wave, so it needs none.
    if (day != targetDay) {
        const auto wave = chapterWaveSource->GetChapterWave(day);
        if (!wave) {
            // The icon turns transparent and both labels are hidden, while the cell itself stays
            // active and keeps its place in the strip.
            imageIcon->SetColor(Color(0, 0, 0, 0));
            SetShown(textDay, false);
            SetShown(textDayCurrent, false);
            return imageIcon->SetNativeSize();
        }
        // Cells are filled anew for each day, so the colour has to come back after a day without a
        // wave.
        imageIcon->SetColor(Color::White);
        icon = WaveIcon(*wave, currentDay);
    }
    imageIcon->SetSprite(Screens::Load<Sprite>(Screens::Bundle, icon));
    imageIcon->SetNativeSize();
}

int GamePlayTopDay::GoalDay(int currentDay) const {
    // With target 30 and a change of scene every 10 days, day 26 sees up to 30 and the goal stays
    // 30. Day 27 sees 31, so beyond is 1 and the goal is 40. Day 36 sees 40, so beyond is 10 and
    // the goal is 50, again out of view.
    const int beyond = currentDay + DaysAhead - _targetDay;
    // An interval of 0 means no later goal, and it would also be a division by zero below.
    if (beyond <= 0 || _waveBossAppear == 0) return _targetDay;
    return _targetDay + _waveBossAppear * (beyond / _waveBossAppear + 1);
}

void GamePlayTopDay::DayPassAnimation(const Ref<Game>& game, int currentDay, Action<> onComplete) {
    // Both values must be set before GoalDay reads them. On day 5 the cells then show day 4, day
    // 5, day 6 and so on.
    _targetDay = game->ChapterDataSource()->EndDay();
    _waveBossAppear = game->ChapterDataSource()->TransferDay();
    const auto& waves = game->ChapterWaveSource();
    for (int cell = 0; cell < gameDayItems.Count(); ++cell)
        gameDayItems[cell]->FreshUI(currentDay + cell - TodayCell, cell == TodayCell, _targetDay, waves);
    gameDayTarget->FreshUI(GoalDay(currentDay), false, _targetDay, waves);

    // The strip jumps back to its start, waits half a second and slides 40 units left. It comes to
    // rest after 1.1 seconds, while the group is still fully visible.
    scrollRect->Content()->SetLocalPosition(SlideStart);
    Tweens::LocalMoveX(scrollRect->Content(), 0, SlideSeconds)->SetDelay(SlideDelay);
    // Fading in, staying and fading out take 0.25 + 1.5 + 0.25 = 2 seconds; onComplete runs after
    // that.
    Tweens::Sequence()
        ->SetTarget(canvasGroup)
        ->Append(Tweens::FadeGroup(canvasGroup, 1, FadeSeconds))
        ->AppendInterval(StaySeconds)
        ->Append(Tweens::FadeGroup(canvasGroup, 0, FadeSeconds))
        ->OnComplete(std::move(onComplete));
}

void GamePlayTopDay::OnDestroy() {
    // The fade has canvasGroup as its target, so this call finds it and the callback does not run
    // for a destroyed strip.
    Tweens::Kill(canvasGroup);
}

}  // namespace App::GamePlay::UI
