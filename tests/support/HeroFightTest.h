// The fixture of tests that try buffs and tasks on heroes.
#pragma once

#include "battle/buffs/hero/HeroBuffSet.h"
#include "battle/units/heroes/Hero.h"
#include "engine/behaviour/BehaviorTree.h"
#include "tests/support/BattleTest.h"

/// Stands at the start of a fight with three heroes of 1000 hit points, whose own trees idle. No frame runs unless
/// the test steps one. "test/fx" is a blank effect, and "test/enemy" a bare enemy.
class NOT_REFLECTED HeroFightTest : public BattleTest {
public:
    using HeroRef = Ref<App::GamePlay::Hero>;
    using TreeRef = Ref<Engine::Trees::BehaviorTree>;

    /// `trees` are tree files by their bare names, for `Run`.
    explicit HeroFightTest(const Sources& trees = {}, const Sources& files = {});

    void SetUp() override;

    /// Advances the hero's buffs in quarters of a second, which add up exactly.
    static void Tick(const HeroRef& hero, float seconds);
    static void Hit(const HeroRef& hero, int damage, const Ref<App::GamePlay::IAttacker>& attacker);
    static TreeRef TreeOf(const HeroRef& hero);
    /// Gains an entry for each event of that name and form that reaches the hero's tree.
    template <class... Arguments>
    static ListRef<int> Listen(const HeroRef& hero, const std::string& event) {
        const auto heard = NewList<int>();
        TreeOf(hero)->RegisterEvent<Arguments...>(event, [heard](Arguments...) { heard->Add(0); });
        return heard;
    }
    /// Gives the object that tree and ticks it once. Variables named "other" and "all" hold `second`, and the
    /// three heroes with an empty handle after the first.
    TreeRef Run(const std::string& tree, const Ref<GameObject>& object);
    /// With `all` holding the given heroes.
    TreeRef Run(const std::string& tree, const Ref<GameObject>& object, const List<HeroRef>& all);

    HeroRef first;
    HeroRef second;
    HeroRef third;
};
