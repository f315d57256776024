// The time for which a challenge or a trial is open.
#include "battle/modes/timed/TimeWindow.h"

#include "data/store/PlayerPrefsOperator.h"
#include "foundation/Prelude.h"
#include "foundation/time/TimeManager.h"

namespace App::Activity {

TimeWindow TimeWindow::Load(const std::string& key) {
    try {
        // The "{}" stands in for an absent preference and leaves both members at 0.
        return PlayerPrefsOperator::GetObject<TimeWindow>(key, "{}");
    } catch (const std::exception& error) {
        Log::Error("Load saved level failed with exception:{0}", error.what());
        // Without this, each later Load would fail on the same text again.
        PlayerPrefsOperator::DelKey(key);
        return {};
    }
}

void TimeWindow::Save(const std::string& key) const {
    PlayerPrefsOperator::SetString(key, ToJson(*this).Write());
}

bool TimeWindow::IsOpen() const {
    const int64_t now = TimeManager::ServerTimeUTC();
    return StartAt <= now && now <= EndAt;
}

// For a window from 1000 to 2000 it gives 100 at 900, 500 at 1500, and the largest float from 2000
// on, which puts a timer off practically for ever.
float TimeWindow::SecondsToNextChange() const {
    const int64_t now = TimeManager::ServerTimeUTC();
    if (StartAt > now) return static_cast<float>(StartAt - now);
    return EndAt > now ? static_cast<float>(EndAt - now) : std::numeric_limits<float>::max();
}

}  // namespace App::Activity
