// Builds the battles of a level, and keeps an unfinished one on the device.
#pragma once

#include "battle/modes/ChapterSources.h"

namespace App::GamePlay {

class LevelCreator {
public:
    using SourcesOverride = Callback<ChapterSource::ChapterSources(int mode, int chapterId, ListRef<int> param)>;

    static constexpr const char* RecordKey = "User.LevelRecord";
    static constexpr const char* RecordExpireKey = "User.LevelRecordExpire";

    /// Those of the script "level_creator" when it gives all four, else the mode's own.
    static ChapterSource::ChapterSources GetChapterSources(int mode, int chapterId, const ListRef<int>& param);
    /// While set, answers in place of the scripts and the modes. For tests and benchmarks.
    NO_SCRIPT static void OverrideChapterSources(SourcesOverride sources);

    /// The camera stays where it is during this battle's fights.
    static Ref<Game> CreateBase(int chapterID, int mode, const ListRef<int>& param);
    static Ref<Game> CreateCommon(int chapterID, int mode, const ListRef<int>& param);
    /// The player's battle and the rival's.
    static std::pair<Ref<Game>, Ref<Game>> CreatePVP(const Ref<ChapterSource::IChapterDataSource>& selfDataSource,
                                                     const Ref<ChapterSource::IChapterDataSource>& rivalDataSource,
                                                     const Ref<ChapterSource::IChapterController>& controller,
                                                     const Ref<ChapterSource::IChapterWaveSource>& waveSource,
                                                     const Ref<ChapterSource::IChapterRewardSource>& rewardSource,
                                                     const Ref<GameData>& selfGameData,
                                                     const Ref<GameData>& rivalGameData);

    /// `expireTime` is in Unix seconds of server time; 0 for never.
    static void SaveGame(const Ref<Game>& game, int expireTime);
    /// A record that is unreadable, expired or of another version is deleted, and gives (false, none).
    static std::pair<bool, Ref<Game>> LoadSavedGame();
    static void ClearSavedGame();

private:
    static ChapterSource::ChapterSources GetChapterSourcesFromLua(int mode, int chapterId, const ListRef<int>& param);
};

}  // namespace App::GamePlay
