// The strip of days that slides past at each dawn.
#pragma once

#include "ui/battle/BattleScreenFwd.h"

namespace App::GamePlay::UI {

class GameDayItem : public Engine::Component {
public:
    /// A day without a wave shows nothing, unless it is the `targetDay`.
    void FreshUI(int day, bool currentDay, int targetDay,
                 const Ref<ChapterSource::IChapterWaveSource>& chapterWaveSource);

private:
    Ref<Image> imageIcon;
    Ref<Text> textDay;
    Ref<Text> textDayCurrent;
    Ref<GameObject> objCurrentDay;
};

class GamePlayTopDay : public Engine::Component {
public:
    void DayPassAnimation(const Ref<Game>& game, int currentDay, Action<> onComplete);
    /// Does nothing; a place for a script to listen.
    void FreshDayItems() {}

protected:
    void OnDestroy() override;

private:
    /// The last day; once that is among the cells, the first change of scene beyond them.
    int GoalDay(int currentDay) const;

    Ref<CanvasGroup> canvasGroup;
    Ref<ScrollView> scrollRect;
    /// Yesterday, today, and the days to come.
    List<Ref<GameDayItem>> gameDayItems;
    Ref<GameDayItem> gameDayTarget;
    int _targetDay = 0;
    int _waveBossAppear = 0;
};

}  // namespace App::GamePlay::UI
