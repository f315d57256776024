// Counts the heap allocations of a warm battle's dispatches, buff ticks and enemy queries.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "battle/EnemyQuerySystem.h"
#include "battle/board/Board.h"
#include "battle/buffs/enemy/EnemyBuffSet.h"
#include "battle/buffs/enemy/EnemyDamageBuffs.h"
#include "battle/buffs/hero/HeroAttributeBuffs.h"
#include "battle/buffs/hero/HeroBuffSet.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/enemies/EnemyRefresher.h"
#include "battle/units/heroes/BoardHeroes.h"
#include "battle/units/heroes/Hero.h"
#include "config/ConfigManager.h"
#include "config/tables/EnemyTables.h"
#include "tests/support/BattleTest.h"

namespace {

// The counter is per thread, so allocations made on other threads stay out of the figures.
thread_local std::int64_t allocations = 0;

}  // namespace

// The sanitizers bring an allocator of their own.
#if !__has_feature(address_sanitizer)
void* operator new(std::size_t size) {
    ++allocations;
    // These replacements form a pair: memory that comes from `malloc` here has to go back through
    // `free` below, so neither side can change alone.
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif

namespace {

using namespace App::GamePlay;
using namespace App::GamePlay::Buff;
using namespace App::GamePlay::EnemySearch;

constexpr int Enemies = 100;
constexpr int Slime = 1001;
constexpr int Poison = 14;
// Hit points and buff durations are this large so that the counted frames see the same fight as
// the first one. An enemy that died or a buff that ran out would lower the amount of work per
// frame.
constexpr int EndlessHp = 100'000'000;
constexpr float EndlessSeconds = 1000;
constexpr int WarmUpFrames = 600;
constexpr int CountedFrames = 600;

class PingEvent : public EventBase<int> {};

class Scout : public Object, public IEnemyQueryRequester, public ICircleParamProvider {
public:
    List<Ref<Enemy>>& QueryResultReceiver() override { return Found; }
    Vector3 QueryCenter() const override { return {}; }
    float QueryRadius() const override { return 20; }
    void OnPing(const PingEvent&) { ++Pings; }

    List<Ref<Enemy>> Found;
    int Pings = 0;
};

/// A fight of strengthened heroes against poisoned enemies that stand still.
class WarmFight : public BattleTest {
public:
    WarmFight() {
        StartBattle();
        // Heroes and enemies are in place before the fight starts, and the buffs come last because
        // they need the finished hero list and the living enemies.
        SetBoard({"A2 B2 C2 D2"});
        for (int i = 0; i < Enemies; ++i) Summon(i);
        StartFight();
        _heroes = HeroesOnBoard(*game->Board());
        for (const Ref<Hero>& hero : _heroes) {
            hero->BuffSet()->AddBuff<HeroAttributeBuff>({EndlessSeconds, {}, 0.1f}, {}, hero, 1,
                                                        HeroBuffType::AttackGain);
        }
        const auto poison = ConfigManager::GetConfig<EnemyBuffConfigTable>()->Rows().GetOrDefault(Poison);
        for (const Ref<Enemy>& enemy : game->EnemyRefresher()->AliveEnemies()) {
            enemy->BuffSet()->AddBuff<EnemyDotBuff>({EndlessSeconds, 0.5f, 20'000}, _heroes[0], poison,
                                                    EnemyBuffType::Poison);
        }
        _subscriber.Subscribe<PingEvent>(Bind(_scout, &Scout::OnPing), game);
    }
    // The subscription ends while the game and the scout still exist, because a destructor's body
    // runs before members and base classes are destroyed.
    ~WarmFight() override { _subscriber.Dispose(); }

    /// Runs a frame uncounted, then the three kinds of work once more.
    std::int64_t CountInOneFrame() {
        // The whole frame runs before the counter is read, so whatever it allocates is left out.
        // Only the dispatch, the buff updates and the query fall between the two readings.
        Step();
        const std::int64_t before = allocations;
        game->DispatchEvent<PingEvent>(1);
        for (const Ref<Hero>& hero : _heroes) hero->BuffSet()->Update(FrameSeconds);
        for (const Ref<Enemy>& enemy : game->EnemyRefresher()->AliveEnemies()) enemy->BuffSet()->Update(FrameSeconds);
        game->EnemyQuerySystem()->Query(_scout);
        return allocations - before;
    }

    // Guards against a zero that means nothing. Under the address sanitizer `operator new` is not
    // replaced, the counter stays at 0 and this returns false. The exact comparison also fails if
    // an enemy is lost or if results pile up from one query to the next.
    bool DidWork() const { return _scout->Pings > 0 && _scout->Found.Count() == Enemies && allocations > 0; }

private:
    // Only makes the test fixture a concrete class, so that a benchmark can construct it without a
    // test runner.
    void TestBody() override {}

    void Summon(int number) {
        const Ref<Enemy> enemy = game->EnemyRefresher()->CreateEnemy(Slime);
        enemy->InitMove(game->Board(), static_cast<float>(number % game->Board()->ColumnCount()), 0);
        enemy->GetGameObject()->SetActive(true);
        enemy->SetSpeedRate(0);
        enemy->AddMaxHp(EndlessHp);
    }

    List<Ref<Hero>> _heroes;
    Ref<Scout> _scout = New<Scout>();
    EventSubscriber _subscriber;
};

void SteadyAllocations(benchmark::State& state) {
    WarmFight fight;
    // These frames do the same work as the counted ones and their result is dropped, so containers
    // that grow to their working size do so before counting begins.
    for (int i = 0; i < WarmUpFrames; ++i) fight.CountInOneFrame();
    std::int64_t count = 0;
    for (auto _ : state) count += fight.CountInOneFrame();
    // This is the sum over all frames, not an average: one allocation in each of the 600 counted
    // frames shows as 600.
    state.counters["allocations"] = static_cast<double>(count);
    if (!fight.DidWork()) state.SkipWithError("nothing was counted");
}
// The number of iterations is fixed because the counter is a total. If the library chose it, two
// runs could not be compared.
BENCHMARK(SteadyAllocations)->Iterations(CountedFrames);

}  // namespace
