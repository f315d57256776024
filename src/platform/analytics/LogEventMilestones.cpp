// The attribution events that are sent when a counter reaches a threshold.
#include "platform/analytics/LogEvent.h"

#include "data/DB.h"
#include "data/store/PlayerPrefsOperator.h"
#include "foundation/time/TimeManager.h"

namespace {

constexpr int64_t SecondsPerDay = 86400;
constexpr float SecondsPerMinute = 60;
constexpr int PurpleQuality = 3;
constexpr int OrangeQuality = 4;

// Both times are UTC seconds, so a change of the device's time zone does not move the window.
int64_t SecondsSinceFirstLaunch() {
    return DateTime::UtcNow().ToUnixSeconds() - DB::Track->FirstLoginTime();
}

/// Stores `value` when it is above what the key holds.
bool RaiseRecord(const std::string& key, int value) {
    // An equal value is refused as well: with 5 stored, 5 gives false, while 6 is stored and gives
    // true.
    if (PlayerPrefsOperator::GetInt(key) >= value) return false;
    PlayerPrefsOperator::SetInt(key, value);
    return true;
}

}  // namespace

bool LogEvent::Within24Hours() const {
    // The limit is included: exactly 86400 seconds still counts as the first day.
    return SecondsSinceFirstLaunch() <= SecondsPerDay;
}

bool LogEvent::Within48Hours() const {
    return SecondsSinceFirstLaunch() <= 2 * SecondsPerDay;
}

// The plain event goes out for any value, the numbered one only for values in the table. Key
// "Grade" with 10 sends "af_Grade" and, if 10 is listed, also "af_Grade_10_cn".
void LogEvent::TrackArrayAF(const std::string& key, int value, const List<int>& table) {
    Track("af_" + key)->Add(key, value)->SendAF();
    if (table.Contains(value)) Track(Format("af_{0}_{1}_cn", key, value))->Add(key, value)->SendAF();
}

// Sends nothing for a value outside the table. Format "grade_{0}_in_2day" with a listed 9 sends
// "af_grade_9_in_2day".
void LogEvent::TrackArrayWithFormatAF(const std::string& format, int value, const List<int>& table) {
    if (table.Contains(value)) Track("af_" + Format(format, value))->SendAF();
}

// The name without "af_" is also the key of the stored flag, so renaming an event makes it go out
// once more.
void LogEvent::SendAFOnce(const std::string& name) {
    if (PlayerPrefsOperator::IsHave(name)) return;
    Track("af_" + name)->SendAF();
    PlayerPrefsOperator::SetBool(name, true);
}

void LogEvent::AF_Level(int value) {
    // The table is tested first so that an unlisted value never raises the record; otherwise it
    // could block a lower listed value later.
    if (_AF_Level.Contains(value) && RaiseRecord("af_track_level", value)) {
        Track(Format("level_{0}_1", value))->Add("level", value)->SendAF();
    }
}

void LogEvent::AF_Purchase(float amount) {
    const float total = PlayerPrefsOperator::GetFloat("af_track_total_purchase") + amount;
    PlayerPrefsOperator::SetFloat("af_track_total_purchase", total);
    const float reported = PlayerPrefsOperator::GetFloat("af_track_purchase");
    // The reported amount is read once before the loop, so one large purchase can pass several
    // thresholds: with 10 and 50 listed, a first total of 65 sends both. The table has to be
    // ascending, since the last threshold written stays as the record.
    for (const int threshold : _AF_Purchase) {
        if (reported >= threshold || total < threshold) continue;
        PlayerPrefsOperator::SetFloat("af_track_purchase", threshold);
        Track(Format("af_purchase_{0}", threshold))->Add("purchase", threshold)->SendAF();
    }
}

void LogEvent::AF_MainChapter(int value) {
    TrackArrayAF("Chapter", value, _AF_Chapter);
}

void LogEvent::AF_PlayerLevel(int value) {
    TrackArrayAF("Grade", value, _AF_PlayerLevel);
    // The level below the new one is reported: reaching level 6 checks and sends 5. The chapter,
    // app and box counts below subtract one in the same way, but AF_BoxOpenIn24H does not.
    if (Within48Hours()) TrackArrayWithFormatAF("grade_{0}_in_2day", value - 1, _AF_PlayerLevelIn2Days);
}

void LogEvent::AF_ChapterUnlock(int chapter) {
    if (Within24Hours()) TrackArrayWithFormatAF("level_{0}_in_1day", chapter - 1, _AF_ChapterUnlockIn1Day);
}

void LogEvent::AF_AppOpen(int openCount) {
    if (Within48Hours()) TrackArrayWithFormatAF("login_{0}_in_2day", openCount - 1, _AF_AppOpenCountIn2Days);
}

void LogEvent::AF_BoxOpen(int openCount) {
    if (Within48Hours()) TrackArrayWithFormatAF("boxopen_{0}_in_2day", openCount - 1, _AF_BoxOpenCountIn2Days);
}

void LogEvent::AF_BoxOpenIn24H(int count) {
    if (Within24Hours()) TrackArrayWithFormatAF("boxopen_{0}_in_24h", count, _AF_BoxOpenCount24In24H);
}

void LogEvent::AF_HeroLevelUpCountIn24H() {
    if (!Within24Hours()) return;
    const int before = DB::Track->HeroLevelUpCountInFirstDay();
    DB::Track->SetHeroLevelUpCountInFirstDay(before + 1);
    // Uses the count from before this level-up, so the first one checks 0 and the second checks 1.
    TrackArrayWithFormatAF("levelup_{0}_in_24h", before, _AF_HeroLevelUpCountIn24H);
}

void LogEvent::AF_HeroQuality(int quality) {
    if (quality == OrangeQuality) SendAFOnce("hero_Orange");
    if (quality == PurpleQuality) SendAFOnce("hero_Purple");
}

// Tries each threshold reached, not just the highest: level 7 with 5 and 7 listed sends both, each
// one time only.
void LogEvent::AF_4HeroLevel(int level) {
    for (const int threshold : _AF_4Hero_Level) {
        if (level >= threshold) SendAFOnce(Format("hero4_lev{0}", threshold));
    }
}

void LogEvent::AF_AdRewardAD() {
    DB::Track->SetAfAdRewardAD(DB::Track->AfAdRewardAD() + 1);
    TrackArrayAF("AdRewardAD", DB::Track->AfAdRewardAD(), _AF_AdRewardAD);
}

void LogEvent::AF_RewardECPM(const Ref<AdImpressionData>& data) {
    DB::Track->SetAfRewardTotalECPM(DB::Track->AfRewardTotalECPM() + data->Value / 100);
    // This count is raised by AF_AdRewardAD, which must have run at least once before, as the
    // count is the divisor of the average.
    const int adverts = DB::Track->AfAdRewardAD();
    const float average = DB::Track->AfRewardTotalECPM() / adverts;
    for (const auto& [fromCount, thresholds] : af_reward_ecpm) {
        for (const int threshold : thresholds) {
            // Ends the current row only. The thresholds must be ascending, because the first one
            // above the average stops the search: an average of 4 passes 3 and 4 and stops at 5.
            if (fromCount > adverts || threshold > average) break;
            // The key contains the advert count, so each count has its own record and a threshold
            // listed in two rows is sent once.
            if (RaiseRecord(Format("{0}Avg_af_RV{1}_ecpm_cn", AF_KEY, adverts), threshold)) {
                Track(Format("Avg_af_RV{0}_ecpm{1}_cn", adverts, threshold))->SendAF();
            }
        }
    }
}

void LogEvent::RecordRealPlayTimeInFirstDay() {
    if (!Within24Hours()) return;
    TimeManager::SetupInvoke(SecondsPerMinute, BindWeak(this, [this] {
                                 // Sets up the next minute before counting this one. The chain
                                 // ends by itself when the first 24 hours are over, and a session
                                 // shorter than a minute adds nothing.
                                 RecordRealPlayTimeInFirstDay();
                                 DB::Track->SetPlayTimeInFirstDay(DB::Track->PlayTimeInFirstDay() + 1);
                                 AF_PlayTimeWithin24Hours(DB::Track->PlayTimeInFirstDay());
                             }));
}

void LogEvent::AF_PlayTimeWithin24Hours(int minutes) {
    // Checked again because the window can close during the minute the timer was waiting.
    if (Within24Hours()) TrackArrayWithFormatAF("AND_playtime_{0}_in_24h", minutes, _AF_PlayTimeFirstDay);
}
