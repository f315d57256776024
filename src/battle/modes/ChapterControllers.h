// The three modes that need no script: main chapters, the daily challenge and trials.
#pragma once

#include "battle/modes/SettledChapterController.h"

class ActivityChapterConfig;

namespace App::GamePlay::ChapterSource {

/// The only mode that takes the skill retained from the lottery.
class MainChapterController : public SettledChapterController {
public:
    explicit MainChapterController(int chapterID);

    void ProcessGameStart(const Ref<Game>& game) override;
    void ProcessGameRestore(const Ref<Game>& game) override;
    void ProcessGameExit(const Ref<Game>& game) override;
    /// Never before the player has a record in the first chapter.
    bool CheckRevivable(const Ref<Game>& game) override;
    int ResurrectionCount() const override;

protected:
    int64_t SaveExpiry() const override { return 0; }
    void ReportResult(bool victory) override;
    std::string SettlementCommand() const override { return "settleChapter"; }
    JsonObject SettlementBody(const Ref<Game>& game) const override;
    MapRef<int, int> ReadSettlement(const Json& data) override;
};

class DailyChallengeChapterController : public SettledChapterController {
public:
    /// No `rules` plays the challenge with only the rules that every chapter adds.
    DailyChallengeChapterController(int chapterID, const ListRef<int>& rules);

    void ProcessGameStart(const Ref<Game>& game) override;
    void ProcessGameRestore(const Ref<Game>& game) override;
    void ProcessGameExit(const Ref<Game>& game) override;
    int ResurrectionCount() const override;
    /// The current challenge's goals.
    ListRef<GoalData> Goals() const override;
    std::string GamePlayLayerPath() const override { return "ui/gameplay/DailyChallengeGamePlayLayer"; }

protected:
    int64_t SaveExpiry() const override;
    void ReportResult(bool victory) override;
    std::string SettlementCommand() const override { return "settleChallenge"; }
    JsonObject SettlementBody(const Ref<Game>& game) const override;
    MapRef<int, int> ReadSettlement(const Json& data) override;
};

/// A trial, which is fought without guardians.
class ActivityChapterController : public SettledChapterController {
public:
    ActivityChapterController(int activityID, int chapterID);

    void ProcessGameStart(const Ref<Game>& game) override;
    void ProcessGameRestore(const Ref<Game>& game) override;
    void ProcessGameExit(const Ref<Game>& game) override;
    int ResurrectionCount() const override;
    /// A new empty list at each read: a trial takes no retained skill.
    ListRef<std::pair<Ref<SkillValueConfig>, float>> RetainSkills() const override {
        return NewList<std::pair<Ref<SkillValueConfig>, float>>();
    }

protected:
    int64_t SaveExpiry() const override { return _activityEndTime; }
    void ReportResult(bool victory) override;
    std::string SettlementCommand() const override { return "settleTrial"; }
    JsonObject SettlementBody(const Ref<Game>& game) const override;
    MapRef<int, int> ReadSettlement(const Json& data) override;

private:
    Ref<ActivityChapterConfig> _activityConfig;
    int64_t _activityEndTime = 0;
};

}  // namespace App::GamePlay::ChapterSource
