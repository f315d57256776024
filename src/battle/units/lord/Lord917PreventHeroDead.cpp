// A passive effect of the lord that saves heroes from fatal hits.
#include "battle/units/lord/Lord917PreventHeroDead.h"

#include "battle/Game.h"
#include "battle/behaviours/BehaviorGameUtility.h"
#include "battle/board/items/TileItemHero.h"
#include "battle/units/UnitEffects.h"
#include "battle/units/heroes/Hero.h"
#include "battle/units/lord/Lord.h"
#include "battle/units/lord/LordItem.h"
#include "startup/assets/AssetRef.h"

namespace App::GamePlay::AI {

namespace {

// Cancels a fatal hit by putting a hero's hit points back, within a shared cooldown and a limit
// per hero. Start settles whether the effect is on and listens for new heroes, each of which is
// then hooked. Update runs the cooldown and arms the save; the hook spends it. EndFight unhooks
// the heroes and forgets their counts.
constexpr float LongerThanAnyCooldown = 10000;

}  // namespace

void Lord917PreventHeroDead::Start() {
    using Tiles::Module::HeroCreatedEvent;

    _lord = GetComponent<Lord>();
    // Decided once, so a later change of the attribute has no effect on this component.
    _active = _lord->Root()->GetAttribute(_field) > 0 && (!_isOnPvp || Behaviors::BehaviorGameUtility::OnPVP());
    _eventSubscriber.Subscribe<HeroCreatedEvent>(
        Bind(this, [this](const HeroCreatedEvent& event) { Protect(event.Hero()); }), Game());
}

Ref<Game> Lord917PreventHeroDead::Game() const {
    return _lord ? _lord->Game() : nullptr;
}

void Lord917PreventHeroDead::Protect(const Ref<Hero>& hero) {
    if (!_active || !hero) return;
    // The entry is made at 0 saves because EndFight walks this map to find the heroes to unhook.
    _heroPreventCount.TryAdd(hero, 0);
    hero->OnReceivedFatalAttack += BindWeak(this, &Lord917PreventHeroDead::OnHeroBeforeDeath);
}

void Lord917PreventHeroDead::StartFight(const Ref<Lord>& lord) {
    // Starts the timer far along, so a cooldown up to this length is over at the first update that
    // is not paused.
    _timer = LongerThanAnyCooldown;
    _gamePause = lord->Game()->Pause();
}

void Lord917PreventHeroDead::EndFight() {
    for (const auto& [hero, count] : _heroPreventCount) {
        hero->OnReceivedFatalAttack -= BindWeak(this, &Lord917PreventHeroDead::OnHeroBeforeDeath);
    }
    _heroPreventCount.Clear();
}

void Lord917PreventHeroDead::Update() {
    // No pause notice reaches the lord's unit.
    const Ref<GamePlay::Game> game = Game();
    _gamePause = !game || game->Pause();
    if (_gamePause) return;

    _timer += Time::DeltaTime();
    // Once armed, the save stays ready until a hit uses it; paused time does not count towards it.
    if (_timer >= _cd) _canPrevent = true;
}

bool Lord917PreventHeroDead::OnHeroBeforeDeath(Ref<Hero> hero, int hpCache) {
    // False leaves the hit unprevented. With a limit of 2, a hero's third fatal hit is refused
    // even when the cooldown is over.
    if (!_canPrevent || !hero || _heroPreventCount.GetOrDefault(hero) >= _preventCountPerHero) return false;

    ++_heroPreventCount.GetOrAdd(hero);
    hero->SetHp(hpCache);
    hero->RefreshHpProgress();
    // Both must be reset: an old timer would arm the save again at the next update, and a flag
    // left on would save the next hero at once.
    _canPrevent = false;
    _timer = 0;
    ShowEffect(*hero);
    return true;
}

void Lord917PreventHeroDead::ShowEffect(const Hero& hero) {
    if (!_effectAsset) _effectAsset = AssetRef::Parse(_effectPath);
    // Without an asset the save still stands; only the effect is left out.
    if (!_effectAsset) return;
    UnitEffects::ShowFor(_effectDuration, _effectAsset->Load<GameObject>(), Game()->Root(),
                         hero.GetTransform()->Position());
}

}  // namespace App::GamePlay::AI
