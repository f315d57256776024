// The fixed steps of a projectile that flies to a hero's tile and hits it.
#include "battle/Game.h"
#include "battle/units/UnitEvents.h"
#include "battle/units/heroes/Hero.h"
#include "battle/units/projectiles/FireOut.h"
#include "engine/render/ParticleSystem.h"
#include "startup/assets/AssetRef.h"
#include "tests/support/HeroFightTest.h"

using namespace App::GamePlay;

namespace {

// Fixture for a shot whose line first picks a random hero's tile and then damages the hero there.
// The effect's prefab lies at (7, 7) with its own scale, so finding it on a hero at scale 2 shows
// that it was placed and sized by the hit.
class ProjectileLineTest : public HeroFightTest {
protected:
    ProjectileLineTest()
        : HeroFightTest({}, {{"test/hitfx.yaml", "{pos: [7, 7], ParticleSystem: {duration: 2}}"}, {"test/shot.yaml", R"(
FireOut: {}
FLFindRandomHeroTile: {}
FLDamageTileHero: {vfxPrefab: test/hitfx, vfxScale: 2}
FireOutAILine: {behaviorOwners: [".:FLFindRandomHeroTile", ".:FLDamageTileHero"]})"}}) {}
};

TEST_F(ProjectileLineTest, TheHitShowsItsEffectOnTheHeroAndTheEffectGoesBackAfterItsParticles) {
    List<int> hits;
    EventSubscriber subscriber;
    subscriber.Subscribe<HeroDamagedEvent>([&](const HeroDamagedEvent& event) { hits.Add(event.FinalDamage()); }, game);
    const int hpBefore = first->Hp() + second->Hp();
    const auto original = AssetRef::Parse("test/shot")->Load<GameObject>();
    const Ref<FireOut> shot = game->FireOutFactory()->Create(original, {});
    shot->Init(first);
    // The whole line runs within this activation: the checks below follow without a step in
    // between.
    shot->GetGameObject()->SetActive(true);

    const auto effect = GameObject::FindComponent<ParticleSystem>();
    ASSERT_TRUE(effect);
    const Ref<Transform> placed = effect->GetTransform();
    EXPECT_TRUE(placed->GetGameObject()->ActiveSelf());
    // The target is picked at random, so either hero is accepted.
    EXPECT_TRUE(placed->Position() == first->GetTransform()->Position() ||
                placed->Position() == second->GetTransform()->Position())
        << "on the hero that was hit";
    EXPECT_EQ(placed->LocalScale(), Vector3::One * 2);
    EXPECT_FALSE(shot->GetGameObject()->ActiveSelf()) << "the line has ended and gone back to its pool";
    EXPECT_EQ(hits, List<int>{0}) << "a hero's shot hits with a record of no values, which takes nothing";
    EXPECT_EQ(first->Hp() + second->Hp(), hpBefore);
    // Slightly more than the two seconds that the particles last, after which the effect is put
    // away.
    StepSeconds(2.1f);
    EXPECT_FALSE(placed->GetGameObject()->ActiveSelf()) << "back in its pool";
    // The handler writes into a local list, so the subscription is ended before the test returns.
    subscriber.Dispose();
}

}  // namespace
