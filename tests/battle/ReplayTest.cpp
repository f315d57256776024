// A battle depends on its seed and the player's moves alone: not on the battles before it in the same process, nor on
// the frame at which it starts. So in every kind of battle: a chapter, the daily challenge, a trial and the matches on
// two boards.
#include "base/Clock.h"
#include "base/Random.h"
#include "battle/Game.h"
#include "battle/GameData.h"
#include "battle/GameManager.h"
#include "battle/LevelMode.h"
#include "battle/board/Board.h"
#include "battle/board/BoardFiller.h"
#include "battle/board/TileCapabilities.h"
#include "battle/board/TileSlot.h"
#include "battle/modes/timed/ActivityChapterManager.h"
#include "battle/modes/timed/DailyChallengeChapterManager.h"
#include "battle/units/tower/Tower.h"
#include "data/store/PlayerPrefsOperator.h"
#include "meta/progression/events/DailyBlessingManager.h"
#include "script/LuaManager.h"
#include "tests/support/Screens.h"
#include "tests/support/ServerTest.h"
#include "ui/battle/GameResurrectionLayer.h"
#include "ui/battle/skills/SkillSelectLayer.h"

using namespace App::GamePlay;
using App::Activity::ActivityChapter::ActivityChapterManager;
using App::Activity::DailyChallenge::DailyChallengeChapterManager;

namespace {

constexpr std::int64_t Seed = 7;
constexpr int Chapter = 1;
constexpr int Trial = 1;

/// What one board reports at the end of the battle, and what the server is told of it.
struct BoardOutcome {
    int Day = 0;
    int TowerHp = 0;
    std::int64_t TotalDamage = 0;
    Map<int, std::int64_t> HeroDamage;
    std::string Statistics;

    bool operator==(const BoardOutcome&) const = default;
};

struct Outcome {
    bool Victory = false;
    int Moves = 0;
    /// The player's, then in a match the rival's.
    List<BoardOutcome> Boards;

    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
    out << (outcome.Victory ? "won" : "lost") << " after " << outcome.Moves << " moves";
    for (const BoardOutcome& board : outcome.Boards) {
        out << "; on day " << board.Day << ", wall " << board.TowerHp << ", damage " << board.TotalDamage << " (";
        for (const auto& [hero, damage] : board.HeroDamage) out << hero << ": " << damage << " ";
        out << ") " << board.Statistics;
    }
    return out;
}

BoardOutcome OutcomeOf(Game& game) {
    return {
        .Day = game.Day(),
        .TowerHp = game.Tower()->Hp(),
        .TotalDamage = game.TotalDamage(),
        .HeroDamage = game.HeroHitStatistics(),
        .Statistics = game.GetGameResultCheckDataToJson(),
    };
}

/// Plays as a fair player would: always the first of the swaps that make the longest line, varied by the turn.
class Player {
public:
    explicit Player(Ref<Game> game) : _game(std::move(game)) {}

    /// False when no swap is left.
    bool Move() {
        const auto swap = BestSwap();
        if (!swap) return false;
        ++_turn;
        _game->Filler()->CalculateWeightSign = true;
        _game->MoveTile(swap->first, swap->second);
        return true;
    }

    int Turns() const { return _turn; }

private:
    using Swap = std::pair<Vector2Int, Vector2Int>;
    static constexpr Swap NoSwap{{-1, -1}, {-1, -1}};

    /// What the cell merges with after `swap`, or 0.
    int KindAt(Vector2Int index, const Swap& swap = NoSwap) const {
        if (index == swap.first) {
            index = swap.second;
        } else if (index == swap.second) {
            index = swap.first;
        }
        const Ref<Board>& board = _game->Board();
        if (index.x < 0 || index.y < 0 || index.x >= board->ColumnCount() || index.y >= board->RowCount()) return 0;
        const auto slot = board->Item(index);
        const auto face = slot->Item() ? slot->GetComponent<Tiles::Module::IMerge>() : nullptr;
        return face && face->CanMerge() ? face->MergeID() + 1 : 0;
    }

    int LineThrough(Vector2Int at, const Swap& swap) const {
        const int kind = KindAt(at, swap);
        const auto run = [&](Vector2Int step) {
            int length = 0;
            while (KindAt(at + step * (length + 1), swap) == kind) ++length;
            return length;
        };
        return 1 + Math::Max(run({1, 0}) + run({-1, 0}), run({0, 1}) + run({0, -1}));
    }

    bool Movable(Vector2Int index) const {
        const auto slot = _game->Board()->Item(index);
        return slot->Item() && slot->Interactable() && slot->CanFill() && KindAt(index) != 0;
    }

    std::optional<Swap> BestSwap() const {
        List<Swap> best;
        int longest = 0;
        const Ref<Board>& board = _game->Board();
        for (int x = 0; x < board->ColumnCount(); ++x) {
            for (int y = 0; y < board->RowCount(); ++y) {
                for (const Vector2Int step : {Vector2Int(1, 0), Vector2Int(0, 1)}) {
                    const Vector2Int from(x, y);
                    const Vector2Int to = from + step;
                    if (to.x >= board->ColumnCount() || to.y >= board->RowCount()) continue;
                    if (!Movable(from) || !Movable(to) || KindAt(from) == KindAt(to)) continue;
                    const Swap swap{from, to};
                    const int length = Math::Max(LineThrough(from, swap), LineThrough(to, swap));
                    if (length > longest) best.Clear(), longest = length;
                    if (length == longest) best.Add(swap);
                }
            }
        }
        if (best.IsEmpty()) return std::nullopt;
        return best[_turn % best.Count()];
    }

    Ref<Game> _game;
    int _turn = 0;
};

/// One kind of battle, started as the game starts it.
struct Kind {
    const char* Name;
    int Mode;
    Callback<void()> Start;
    /// A match on two boards gives no steps: nobody moves on the rival's board, so nobody moves on the player's.
    bool Moves = true;
};

class ReplayTest : public ServerTest, public testing::WithParamInterface<Kind> {
public:
    ReplayTest() {
        RunBundleScript("env_init.lua", "ReplayTest");
        // Enough energy, gold and trial tickets for every attempt of the day.
        Arrange(R"({"chapter": 3, "items": {"1": 100000, "2": 1000, "7": 100}})");
        LogIn();
        // As the home screen's chapter panel does when it first starts: the battles after it have today's blessing.
        DailyBlessingManager::Instance()->SetBlessing();
        DailyChallengeChapterManager::Instance()->SyncActivityData();
        ActivityChapterManager::Instance()->SyncActivityData();
        AwaitReplies();
    }
    ~ReplayTest() override {
        GameManager::Instance()->ExitGameBefore();
        Random::Unpin();
    }

    /// Plays the battle with the pinned seed to its end, taking the first skill that is offered and no revive, then
    /// leaves it. The battle starts on a whole second, as its time on the clock is counted in whole seconds.
    Outcome Play() {
        // The server counts the day's attempts at the challenge; a new one must be allowed each time.
        Arrange(R"({"Today.challenges": 0})");
        Clock::Advance(1 - static_cast<double>(Clock::UtcMilliseconds() % 1000) / 1000);
        Random::Pin(Seed);
        GetParam().Start();
        const Ref<Game> game = GameManager::Instance()->SelfGame();
        const Ref<Game> rival = GameManager::Instance()->RivalGame();
        if (!game) {
            ADD_FAILURE() << "the battle does not start";
            return {};
        }
        EXPECT_EQ(game->Mode(), GetParam().Mode);
        EXPECT_EQ(static_cast<bool>(rival), !GetParam().Moves);
        Player player(game);
        const bool ended = StepUntil(
            [&] {
                if (game->GameOver && (!rival || rival->GameOver)) return true;
                if (ChooseSkill() || CloseOrder() || DeclineRevive()) return false;
                if (game->Loaded() && !game->Pause() && game->Step() > 0 && game->OperationFinished())
                    EXPECT_TRUE(player.Move()) << "no swap is left on the board";
                return false;
            },
            900);
        EXPECT_TRUE(ended) << "the battle does not end";

        Outcome outcome{.Victory = game->Victory(), .Moves = player.Turns(), .Boards = {OutcomeOf(*game)}};
        if (rival) outcome.Boards.Add(OutcomeOf(*rival));
        AwaitReplies();
        GameManager::Instance()->ExitGame();
        StepSeconds(1);
        Random::Unpin();
        return outcome;
    }

private:
    static bool ChooseSkill() {
        const auto screen = GameObject::FindComponent<SkillSelectLayer>();
        if (!screen || !screen->GetGameObject()->ActiveInHierarchy() || !screen->FinishedCallback) return false;
        screen->SelectSkill(0);
        return true;
    }

    static bool CloseOrder() {
        const auto screen = Screens::Find("OrderSkillLayer");
        if (!screen) return false;
        screen->GetComponent<OrderSkillLayer>()->Close();
        return true;
    }

    static bool DeclineRevive() {
        const auto screen = Screens::Find("GameResurrectionLayer");
        if (!screen) return false;
        screen->GetComponent<UI::GameResurrectionLayer>()->CloseAndGameOver();
        return true;
    }
};

TEST_P(ReplayTest, TheSameSeedAndMovesGiveTheSameBattleAgainWhateverFrameItStartsOn) {
    const Outcome first = Play();
    if (GetParam().Moves) EXPECT_GT(first.Moves, 10);
    for (const BoardOutcome& board : first.Boards) EXPECT_GT(board.TotalDamage, 0);
    // The fixed steps of the physics come five in six frames, so every phase of them is met.
    for (int later = 1; later < 6; ++later) {
        Step(later);
        EXPECT_EQ(Play(), first) << "started " << later << " frames later";
    }
}

/// The player's own board meets a sample rival, as in the practice's matches after a line-up. `start` names the
/// script's function.
void StartMatch(const char* start) {
    const auto board = New<GameData>();
    constexpr int cells = 36;
    constexpr int columns = 6;
    for (int i = 0; i < cells; ++i) board->BoardItems.Add(GameData::HeroCell((i + i / columns) % 4, 1 + i % 2));
    PlayerPrefsOperator::SetString("Practice.Board", board->Serialize());
    LuaManager::GlobalEnv()->DoString(Format(R"(require("matches").{0}(require("mode_parts").SavedBoard()))", start));
}

INSTANTIATE_TEST_SUITE_P(Modes, ReplayTest,
                         testing::Values(Kind{"Chapter", LevelMode::Main,
                                              [] { GameManager::Instance()->StartLevel(Chapter, LevelMode::Main); }},
                                         Kind{"DailyChallenge", LevelMode::DailyChallenge,
                                              [] { DailyChallengeChapterManager::Instance()->StartLevel(); }},
                                         Kind{"Trial", LevelMode::Activity,
                                              [] { ActivityChapterManager::Instance()->StartLevel(Trial, 0); }},
                                         Kind{"Arena", LevelMode::PVP, [] { StartMatch("StartArena"); }, false},
                                         Kind{"LegionWar", LevelMode::LegionWar, [] { StartMatch("StartLegionWar"); },
                                              false}),
                         [](const testing::TestParamInfo<Kind>& kind) { return std::string(kind.param.Name); });

}  // namespace
