// Hits, stages, death and arrival, and the numbers that they show.
#include <cmath>
#include <limits>
#include <tuple>

#include "battle/buffs/enemy/EnemyAttributeBuffs.h"
#include "battle/buffs/enemy/EnemyDamageBuffs.h"
#include "battle/skills/SkillSet.h"
#include "battle/units/AtlasData.h"
#include "battle/units/DamageShowSystem.h"
#include "battle/units/enemies/EnemyTextBubble.h"
#include "battle/units/tower/Tower.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/WorldText.h"
#include "startup/assets/AssetRef.h"
#include "tests/support/EnemyTest.h"
#include "ui/battle/EnemyHpProgress.h"

using namespace App::GamePlay;
using namespace App::GamePlay::Buff;

namespace {

// Damage is checked from two sides: what a hit does to the enemy, and which quads the damage
// number system draws for it.
class EnemyIntakeTest : public EnemyTest {
protected:
    static DamageShowSystem& Numbers() { return *GameManager::Instance()->DamageShowSystem(); }

    /// The atlas entries of one number, in the order of drawing.
    static std::string LookOf(int value, DamageShowType type) {
        // Ages out all earlier numbers, so that the quads read below belong to this one alone.
        Numbers().Update(100);
        Numbers().AddDamage(value, {}, Color::White, type);
        const auto atlas = AssetRef::Parse("res/damage_show/AtlasAsset")->Load<AtlasDataAsset>();
        std::string look;
        for (const DamageOne& quad : Numbers().Damages()) {
            // Each quad is traced back to its atlas entry by its rectangle, which makes the drawn
            // icons and digits readable as names.
            look += atlas->Datas.Find([&](const auto& entry) { return entry->UnitRect == quad.UnitRect; })->Name + " ";
        }
        return look;
    }
};

TEST_F(EnemyIntakeTest, AHitPassesCriticalCoefficientModifierResistanceAndShieldInOrder) {
    const auto enemy = Summon(Armoured);
    Battle()->SkillSet()->AddGlobalFieldValue(SkillField::GlobalAttackDamageAddedRatio, 0.5f);
    enemy->BuffSet()->ChangeAttribute(EnemyAttributeField::DamageModify, 0.25f);
    Add<EnemyShieldBuff>(enemy, {-1, 20}, Row(1), EnemyBuffType::Shield);

    // A critical chance of 2 is above certainty, so the result does not depend on a draw.
    const DamageShowType flags = enemy->Damage({.Damage = 101,
                                                .Coefficient = 1,
                                                .CriticalChance = 2,
                                                .AttributeType = AttackAttributeType::Fire,
                                                .HitRate = 1});

    // 101, 152, 228, 285, 142 (the half goes to the even side), 122.
    EXPECT_EQ(enemy->Hp(), 1000 - 122);
    // The shield took part of the hit but adds no flag, as the rest still reached the enemy.
    EXPECT_EQ(flags, DamageShowType::Critic | DamageShowType::Resistance);
}

TEST_F(EnemyIntakeTest, ADodgeTakesNothingAndAKillTakesAll) {
    const auto enemy = Summon(Armoured);
    // Also above certainty, so an ordinary hit cannot land.
    enemy->BuffSet()->ChangeAttribute(EnemyAttributeField::DodgeRatio, 2);
    EXPECT_EQ(Hit(enemy, 50), DamageShowType::Miss);
    EXPECT_EQ(enemy->Hp(), 1000);

    Add<EnemyShieldBuff>(enemy, {-1, 5000}, Row(1), EnemyBuffType::Shield);
    // The hit rate of 3 outweighs the dodge of 2. The kill then ignores both the shield of 5000
    // and its own damage of 1.
    enemy->Damage({.Damage = 1, .DamageType = DamageShowType::Kill, .HitRate = 3});
    EXPECT_TRUE(enemy->Dead());
    EXPECT_EQ(enemy->SpeedRate(), 0);
}

TEST_F(EnemyIntakeTest, ASingleHeroVulnerabilityServesItsHeroOnlyUnlessItNamesNone) {
    const auto enemy = Summon(Still), named = Summon(Still), other = Summon(Still);
    Add<SingleHeroAttributeBuff>(enemy, {-1, 0.5f, named->HashID()}, Row(1), EnemyBuffType::SingleHeroVulnerable);
    // The id 0 names no hero, so this buff serves every attacker and even a hit without one.
    Add<SingleHeroAttributeBuff>(enemy, {-1, 0.25f, 0}, Row(2), EnemyBuffType::SingleHeroVulnerable);

    // An attacking enemy brings a boost of 1.
    EXPECT_EQ(enemy->GetDamageCoefficient(1, named), 2.75f);
    EXPECT_EQ(enemy->GetDamageCoefficient(1, other), 2.25f);
    EXPECT_EQ(enemy->GetDamageCoefficient(1, nullptr), 1.25f);
}

TEST_F(EnemyIntakeTest, StagesRefillAndEndlessStagesNeverEnd) {
    const auto boss = Summon(Boss);
    const auto barsLeft = boss->GetComponentInChildren<WorldText>();
    const auto fill = boss->GetComponentInChildren<UI::EnemyHpProgress>()
                          ->GetTransform()
                          ->Find("Fill")
                          ->GetComponent<SpriteRenderer>()
                          ->GetMaterial();
    EXPECT_EQ(barsLeft->Text(), "x2");
    // Ends the first stage. The last one shows no count of bars.
    Hit(boss, 100);
    EXPECT_EQ(barsLeft->Text(), "");
    EXPECT_EQ(boss->Stage(), 1);
    EXPECT_EQ(boss->Hp(), 200);
    EXPECT_EQ(fill->GetFloat("_Progress"), 0) << "the new stage's bar fills at the next hit";
    Hit(boss, 100);
    // 100 of the stage's 200 points are gone.
    EXPECT_EQ(fill->GetFloat("_Progress"), 0.5f);
    Hit(boss, 100);
    EXPECT_TRUE(boss->Dead());

    const auto endless = Summon(Endless);
    // Each hit is worth many stages of 200 but ends just one, since the surplus does not carry
    // over.
    for (int i = 0; i < 3; ++i) Hit(endless, 5000);
    EXPECT_EQ(endless->Stage(), 3);
    EXPECT_EQ(endless->Hp(), 200);
    // Even a forced death does not end an endless enemy.
    endless->Die(true, nullptr, false);
    EXPECT_FALSE(endless->Dead());
}

TEST_F(EnemyIntakeTest, OnlyALivingEnemyHitsTheTowerAndOnlyOnce) {
    const Tower& tower = *Battle()->Tower();
    const int before = tower.Hp();
    const auto killed = Summon(Still), arriving = Summon(Talker);
    Hit(killed, 5000);
    // Both are put just past the tower's line, so the dead one would count as arriving if only the
    // position mattered.
    for (const auto& enemy : {killed, arriving}) enemy->GetTransform()->SetPosition({0, tower.Y() - 0.1f});

    Step(3);
    // Three frames pass, but the living enemy's attack of 4 is taken once.
    EXPECT_EQ(tower.Hp(), before - 4);
    EXPECT_TRUE(arriving->Dead());
    EXPECT_TRUE(EnemyTextBubble::HasActiveBubble());
    StepSeconds(3.1f);
    EXPECT_FALSE(EnemyTextBubble::HasActiveBubble());
}

TEST_F(EnemyIntakeTest, ABubbleClosesInTheFrameThatReachesItsTime) {
    // Two and a half frames, so the end falls clearly between two frames and rounding cannot
    // decide the result.
    EnemyTextBubble::Create(Battle(), "Bubble", Vector3{0, 0, 0}, 2.5f * FrameSeconds);
    Step(2);
    EXPECT_TRUE(EnemyTextBubble::HasActiveBubble());
    Step(1);
    EXPECT_FALSE(EnemyTextBubble::HasActiveBubble());
}

TEST_F(EnemyIntakeTest, TheFirstFlagDecidesTheLookOfANumber) {
    using enum DamageShowType;
    EXPECT_EQ(LookOf(99999, Normal), "9 9 9 9 9 ");
    // The sign is dropped and the thousands are cut, not rounded: 123456 becomes 123 and a k. The
    // value 99999 above is still written out.
    EXPECT_EQ(LookOf(-123456, Normal), "1 2 3 k ");
    // The resistance leaves no trace, while the critical hit brings its icon and its own set of
    // digits.
    EXPECT_EQ(LookOf(70, Critic | Resistance), "critic_icon i7 i0 ");
    EXPECT_EQ(LookOf(5, Kill | Critic), "kill_board kill_icon i5 ");
    EXPECT_EQ(LookOf(5, Vulnerability), "vulnerability_icon 5 ");
    EXPECT_EQ(LookOf(5, Shield), "shield 5 ");
    EXPECT_EQ(LookOf(5, Miss), "miss_en ");
    // Swallow comes before the kill and draws nothing at all, not even the digits.
    EXPECT_EQ(LookOf(5, Swallow | Kill), "");
}

TEST_F(EnemyIntakeTest, NumbersShareOneMeshRiseFadeAndGo) {
    const auto mesh = GameObject::Find("DamageLayer")->GetComponent<MeshFilter>()->GetMesh();
    Numbers().AddDamage(12, {0, 1}, Color::White, DamageShowType::Normal);
    Numbers().AddDamage(3, {2, 1}, Color::White, DamageShowType::Normal);

    // The middle between the start of the fade and the end of the number's life, where half the
    // opacity is left.
    const float halfFaded = (DamageShowSystem::FontFadeDelay + DamageShowSystem::MaxMoveTimer) / 2;
    Numbers().Update(halfFaded);
    // Three digits from two numbers, with four corners each, all in the same mesh.
    EXPECT_EQ(mesh->VertexCount(), 12);
    EXPECT_NEAR(Numbers().Damages()[0].Color.a, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(Numbers().Damages()[0].Position.y, 1 + DamageShowSystem::MoveSpeed * halfFaded);
    // Takes both numbers past the end of their life, and their corners leave the mesh.
    Numbers().Update(DamageShowSystem::MaxMoveTimer);
    EXPECT_TRUE(mesh->IsEmpty());
}

TEST_F(EnemyIntakeTest, ANonNumberSettingStillDrawsANumberAtFullOrStartingSize) {
    const auto mesh = GameObject::Find("DamageLayer")->GetComponent<MeshFilter>()->GetMesh();
    // These settings are static and shared with the other tests, so they are kept here and put
    // back at the end.
    const auto settings = std::tuple{DamageShowSystem::ZoomStartSin, DamageShowSystem::ZoomEndSin,
                                     DamageShowSystem::ZoomSpeed, DamageShowSystem::MaxMoveTimer};
    const auto corners = [&](float zoomSpeed, float maxMoveTimer) {
        // The previous run may have left a time that is no number. The usual settings come back
        // first, so that Update can age out the old number before the new values apply.
        std::tie(DamageShowSystem::ZoomStartSin, DamageShowSystem::ZoomEndSin, DamageShowSystem::ZoomSpeed,
                 DamageShowSystem::MaxMoveTimer) = settings;
        Numbers().Update(100);
        DamageShowSystem::ZoomStartSin = 30;
        DamageShowSystem::ZoomEndSin = 90;
        DamageShowSystem::ZoomSpeed = zoomSpeed;
        DamageShowSystem::MaxMoveTimer = maxMoveTimer;
        Numbers().AddDamage(7, {0, 1}, Color::White, DamageShowType::Normal);
        Numbers().Update(0.5f);
        std::vector<Vector3> positions;
        for (const auto& vertex : mesh->Vertices) positions.push_back(vertex.Position);
        return positions;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // With a zoom speed of 0 the number stays at its starting size.
    const auto starting = corners(0, 2);
    EXPECT_EQ(corners(nan, 2), starting) << "a zoom speed that is no number counts as no zoom yet";
    // At speed 100 the zoom is over well within the half second, which gives the full size.
    const auto full = corners(100, 2);
    EXPECT_EQ(corners(1, nan), full) << "a time share that is no number counts as the whole time";
    // If both sizes were equal, the two comparisons above would prove nothing.
    EXPECT_NE(full, starting);
    // Corners that are no numbers would also differ from the starting ones, so they are ruled out
    // separately.
    for (const Vector3& corner : full) EXPECT_FALSE(std::isnan(corner.x) || std::isnan(corner.y));

    std::tie(DamageShowSystem::ZoomStartSin, DamageShowSystem::ZoomEndSin, DamageShowSystem::ZoomSpeed,
             DamageShowSystem::MaxMoveTimer) = settings;
    Numbers().Update(100);
}

}  // namespace
