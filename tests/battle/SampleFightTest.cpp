// The sample game's heroes, bosses, lord and skills, in real fights.
#include "battle/FightGround.h"
#include "battle/Game.h"
#include "battle/GameEvents.h"
#include "battle/GameManager.h"
#include "battle/LevelCreator.h"
#include "battle/board/Board.h"
#include "battle/board/BoardGuardian.h"
#include "battle/board/TileSlot.h"
#include "battle/board/items/SpriteTile.h"
#include "battle/skills/SkillSet.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/enemies/EnemyRefresher.h"
#include "battle/units/heroes/Hero.h"
#include "battle/units/lord/LordItem.h"
#include "battle/units/tower/Tower.h"
#include "config/ConfigManager.h"
#include "config/sheets/GameViewConst.h"
#include "data/DB.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "tests/support/BattleTest.h"
#include "ui/common/adaptation/CameraFit.h"

using namespace App::GamePlay;

namespace {

// Plays whole fights of the sample game in simulated time and checks what they leave behind: the
// wall, the enemies, the lord's energy, the row and the damage. A test first changes the shared
// chapter and the stored hero records, then starts a battle through Prepare, and only then steps
// time. The order matters, because the battle is built from the chapter. ExpectCleanVictory starts
// the fight itself, so a test that has already called StartFight runs its own loop instead.
constexpr int Goblin = 1002;
constexpr int Golem = 1006;
constexpr int Lich = 2002;
constexpr int GuardianSkill = 5060101;

class SampleFightTest : public BattleTest {
protected:
    // The tested hero leads the line-up, and ids from 101 upwards fill it to four. The loop skips
    // heroId so that no hero comes twice: 102 gives 102, 101, 103, 104. The chapter is complete
    // before StartBattle, and the row is laid on the battle that this creates.
    void Prepare(int heroId, const std::string& topRow, int enemyId, int count) {
        chapter->Heroes = {{heroId, 5}};
        for (int other = 101; chapter->Heroes.Count() < 4; ++other) {
            if (other != heroId) chapter->Heroes.Add({other, 1});
        }
        chapter->Wave.Groups = {{.ID = enemyId, .Count = count}};
        StartBattle();
        SetBoard({topRow});
    }

    /// Two heroes on the top row, and the guardian 106 called by its skill.
    void PrepareWithGuardian() {
        // The records are stored before GetAppearGuardianHero asks for the hero, and the chapter
        // holds the guardian before Prepare starts the battle.
        DB::Hero->Contents.Set(106, 3);
        DB::Hero->Talents.Set(9106, 1);
        chapter->Guardians = {DB::Hero->GetAppearGuardianHero(106)};
        Prepare(101, ". A3 . . A3 .", Goblin, 2);
        game->SkillSet()->LearnSkill(game->SkillSet()->GetSkillValueConfig(GuardianSkill), 1);
    }

    /// The wall is whole when the fight ends, so the heroes have killed every enemy on its way.
    void ExpectCleanVictory() {
        StartFight();
        bool sawEnemies = false;
        // At most 600 steps of 0.1 s, one minute of battle. A fight that drags on leaves the loop
        // and fails the Fighting check below.
        for (int tenth = 0; tenth < 600 && game->FightGround()->Fighting(); ++tenth) {
            StepSeconds(0.1f);
            // Looked at after each step, so that a whole wall cannot come from a wave that did not
            // appear.
            sawEnemies |= !game->EnemyRefresher()->AliveEnemyList().IsEmpty();
        }
        EXPECT_TRUE(sawEnemies);
        EXPECT_FALSE(game->FightGround()->Fighting());
        EXPECT_EQ(game->Tower()->Hp(), chapter->Hp);
    }
};

class SampleHeroTest : public SampleFightTest, public testing::WithParamInterface<int> {};

TEST_P(SampleHeroTest, HoldsTheWallAgainstGoblins) {
    Prepare(GetParam(), ". A3 . . A3 .", Goblin, 4);
    ExpectCleanVictory();
}

TEST_P(SampleHeroTest, FightsOnWithEverySkillLearnt) {
    Prepare(GetParam(), ". A3 . . A3 .", Golem, 2);
    for (int skill = 1; skill <= 4; ++skill) {
        // Hero 103 with skill 2 gives (103 * 100 + 2) * 100 + 2 = 1030202. A missing row ends the
        // test before its ValueMax is read.
        const auto row = game->SkillSet()->GetSkillValueConfig((GetParam() * 100 + skill) * 100 + 2);
        ASSERT_TRUE(row) << skill;
        game->SkillSet()->LearnSkill(row, row->ValueMax);
    }
    ExpectCleanVictory();
}

// Range leaves out its end, so the heroes are 101 to 108.
INSTANTIATE_TEST_SUITE_P(Cast, SampleHeroTest, testing::Range(101, 109));

TEST_F(SampleFightTest, TheLichRaisesSkeletons) {
    Prepare(101, ". . . . . .", Lich, 1);
    StartFight();
    StepSeconds(12);
    // No hero stands on the board to hurt the lich, so it is one of the three and the other two
    // came during the fight.
    EXPECT_EQ(game->EnemyRefresher()->AliveEnemyList().Count(), 3);
}

TEST_F(SampleFightTest, TheLordsSkillsKillAndShield) {
    chapter->BattleLord.ID = 1;
    chapter->BattleLord.Attributes = {{1, 50}, {2, 100}, {7, 100}};
    chapter->BattleLord.Skills = {10101, 10201};
    chapter->BattleLord.InitFullEnergy = true;
    Prepare(101, ". . . . . .", Goblin, 3);
    StartFight();
    StepSeconds(4);
    ASSERT_EQ(game->EnemyRefresher()->AliveEnemyList().Count(), 3);

    // A skill is released by its listed number without the last two digits: 10201 becomes 102 and
    // 10101 becomes 101.
    game->LordItem()->ReleaseSkill(102);
    StepSeconds(0.1f);
    EXPECT_EQ(game->Tower()->Shield(), 30);
    game->LordItem()->ReleaseSkill(101);
    StepSeconds(0.1f);
    // The board is empty, so no hero had a share in killing the three goblins.
    EXPECT_EQ(game->EnemyRefresher()->AliveEnemyList().Count(), 0);
    EXPECT_EQ(game->LordItem()->Energy(), 10);
}

TEST_F(SampleFightTest, APauseFreezesEnemiesShotsAndTreesUntilTheFightGoesOn) {
    Prepare(101, ". A3 . . A3 .", Goblin, 4);
    StartFight();
    // With the whole wave on the field, a late arrival cannot change the list of positions that is
    // compared across the pause.
    ASSERT_TRUE(StepUntil([this] { return game->EnemyRefresher()->AliveEnemyList().Count() == 4; }));
    StepSeconds(0.5f);
    const auto positions = [this] {
        return game->EnemyRefresher()->AliveEnemyList().Select(
            [](const Ref<Enemy>& enemy) { return enemy->GetTransform()->Position(); });
    };
    const auto walking = positions();
    ASSERT_FALSE(walking.IsEmpty());
    const int64_t damage = game->TotalDamage();

    GameManager::Instance()->GamePause();
    StepSeconds(3);
    EXPECT_EQ(positions(), walking);
    EXPECT_EQ(game->TotalDamage(), damage);
    EXPECT_TRUE(game->FightGround()->Fighting());

    GameManager::Instance()->GameResume();
    StepSeconds(0.5f);
    EXPECT_GT(game->TotalDamage(), damage);
    // ExpectCleanVictory would start the fight a second time, so its loop is repeated here.
    for (int tenth = 0; tenth < 600 && game->FightGround()->Fighting(); ++tenth) StepSeconds(0.1f);
    EXPECT_FALSE(game->FightGround()->Fighting());
    EXPECT_EQ(game->Tower()->Hp(), chapter->Hp);
}

TEST_F(SampleFightTest, AGuardianIsCalledByItsSkillAndDefendsTheWallAlone) {
    constexpr int Volt = 106;
    DB::Hero->Contents.Set(Volt, 3);
    DB::Hero->Talents.Set(9106, 1);
    DB::Hero->Talents.Set(9107, 2);
    chapter->Guardians = {DB::Hero->GetAppearGuardianHero(Volt)};
    ASSERT_EQ(*chapter->Guardians[0].SelectableSkills, List<int>{5060101});
    Prepare(101, ". . . . . .", Goblin, 3);

    const auto offered = game->SkillSet()->GetSelectableSkills(1)[1];
    ASSERT_TRUE(offered.Any([](const auto& row) { return row->Id == 5060101; }));
    BoardGuardian& guardian = *game->Board()->BoardGuardian();
    EXPECT_TRUE(guardian.ValidSlots().IsEmpty());
    const Ref<CameraFit> camera = Camera::Main()->GetComponent<CameraFit>();
    const float mergeSize = camera->VerticalSize();
    game->SkillSet()->LearnSkill(game->SkillSet()->GetSkillValueConfig(5060101), 1);
    ASSERT_EQ(guardian.ValidSlots().Count(), 1);
    // Column -1 lies to the left of the board's first column, so the guardian takes no cell from
    // the heroes.
    EXPECT_EQ(guardian.ValidSlots().First()->Index(), Vector2Int(-1, 0));
    EXPECT_FLOAT_EQ(game->SkillSet()->GetHeroFieldValue(Volt, 101), 0.3f);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(camera->VerticalSize(), mergeSize) << "a new guardian moves no camera";
    // Moved away by 3 first, since a camera already at the merge size would pass even if the
    // transition did nothing.
    camera->SetVerticalSize(mergeSize + 3);
    FightGroundTransition::SinglePlayerEndTransitionModifier(game, Tweens::Sequence());
    StepSeconds(ConfigManager::GetConfig<GameViewConst>()->FightEndZoomDuration + 0.1f);
    EXPECT_FLOAT_EQ(camera->VerticalSize(), ConfigManager::GetConfig<GameViewConst>()->MergeStateCameraSize)
        << "a fight's end goes back to the plain merge view, guardians or not";

    ExpectCleanVictory();
    EXPECT_GT(game->HeroHitStatistics().GetOrDefault(Volt), 0);
    for (const auto& [id, damage] : game->HeroHitStatistics()) {
        if (id != Volt) EXPECT_EQ(damage, 0) << id;
    }
}

TEST_F(SampleFightTest, AResumedBattleBringsBackItsGuardianAndLeavesTheCamera) {
    PrepareWithGuardian();
    // The save is written while the battle still exists. ExitGame then ends it, and ResumeBattle
    // has to bring everything back from the save.
    LevelCreator::SaveGame(game, 0);
    GameManager::Instance()->ExitGame();

    ResumeBattle();
    ASSERT_EQ(game->Board()->BoardGuardian()->ValidSlots().Count(), 1);
    const float entered = Camera::Main()->GetComponent<CameraFit>()->VerticalSize();
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(Camera::Main()->GetComponent<CameraFit>()->VerticalSize(), entered);
}

TEST_F(SampleFightTest, AResumedBattleWhoseChapterLostItsGuardiansGoesOnWithoutThem) {
    PrepareWithGuardian();
    LevelCreator::SaveGame(game, 0);
    GameManager::Instance()->ExitGame();

    chapter->Guardians = {};
    ResumeBattle();
    ASSERT_TRUE(game);
    EXPECT_EQ(game->SkillSet()->GetLearnedSkillValueCount(GuardianSkill), 1) << "the saved battle, not a new one";
    // Row 0 was laid as ". A3 . . A3 .", so the two characters from index 2 are the hero of column
    // 1.
    EXPECT_EQ(RowText(0).substr(2, 2), "A3");
    EXPECT_TRUE(game->Board()->BoardGuardian()->ValidSlots().IsEmpty());
    ExpectCleanVictory();
}

TEST_F(SampleFightTest, AFallenHeroLeavesTheBoardWhenTheFightEndsButAFallenGuardianStays) {
    PrepareWithGuardian();
    const Ref<Tiles::TileSlot> guardian = game->Board()->BoardGuardian()->ValidSlots().First();
    std::string atTheEnd;
    EventSubscriber listener;
    // The row is read inside the event, because the wait below notices the end only after a step
    // has passed.
    listener.Subscribe<GameFightEndEvent>([&] { atTheEnd = RowText(0); }, game);

    StartFight();
    const auto unitOf = [](const Ref<Tiles::TileSlot>& slot) {
        return slot->Item()->GetComponent<Tiles::Module::FighterTile>()->Hero();
    };
    unitOf(game->Board()->Item(1, 0))->Die(nullptr);
    unitOf(guardian)->Die(nullptr);
    ASSERT_TRUE(StepUntil([&] { return !atTheEnd.empty(); }));
    // The handler writes to a local string, so it is dropped as soon as the string has been
    // filled.
    listener.Dispose();
    EXPECT_EQ(atTheEnd, ". . . . A3 .");
    EXPECT_FALSE(guardian->Vacant());
}

}  // namespace
