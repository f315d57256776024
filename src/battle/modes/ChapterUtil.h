// What a chapter holds: its rewards, enemies and bosses. Every query loads the wave file anew.
#pragma once

#include "config/RewardItem.h"
#include "ui/home/challenge/AttributeResistance.h"

class ChapterWaveTable;
class EliteChapterWaveTable;
class GuildWarChapterWaveConfigTable;

namespace App::GamePlay {

/// A chapter without a row or a wave file has no table and empty lists.
class ChapterUtil {
public:
    static Ref<ChapterWaveTable> GetChapterWaveTable(int chapterId);
    static Ref<EliteChapterWaveTable> GetEliteChapterWaveTable(int chapterId);
    static Ref<GuildWarChapterWaveConfigTable> GetGuildWarChapterWaveTable(const std::string& chapterWaveName);

    /// Of all days, without caps. The hero cards come last, also when there are none.
    static List<Ref<RewardItem>> GetActivityReward(int chapterId);
    static List<Ref<RewardItem>> GetActivityEliteReward(int chapterId);

    /// One entry for each group; empty for an id without a row.
    static List<Ref<EnemyConfig>> GetLastDayEnemies(int chapterId);
    static List<Ref<EnemyConfig>> GetBossEnemies(const List<Ref<EnemyConfig>>& enemies);
    /// Each look once, from the last day backwards, with the last day on which it comes.
    static List<App::UI::Home::AttributeResistance::EnemyData> GetNormalEnemies(int chapterId);
    static List<App::UI::Home::AttributeResistance::EnemyData> GetAllBossInChapter(int chapterId);
};

/// The same for a chapter whose wave file has the elite columns.
class EliteChapterUtil {
public:
    static Ref<EliteChapterWaveTable> GetChapterWaveTable(int chapterId);
    static List<Ref<RewardItem>> GetActivityReward(int chapterId);
    static List<Ref<EnemyConfig>> GetLastDayEnemies(int chapterId);
    static List<Ref<EnemyConfig>> GetBossEnemies(const List<Ref<EnemyConfig>>& enemies);
    static List<App::UI::Home::AttributeResistance::EnemyData> GetNormalEnemies(int chapterId);
    static List<App::UI::Home::AttributeResistance::EnemyData> GetAllBossInChapter(int chapterId);
};

}  // namespace App::GamePlay
