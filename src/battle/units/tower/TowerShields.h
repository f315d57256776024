// The five kinds of extra tower shield. Their maker hands them to `Tower::AddExtraShield`.
#pragma once

#include "battle/units/tower/Tower.h"
#include "foundation/events/Event.h"

namespace App::GamePlay {

/// Before the count drops.
class TowerCountShieldBeAttackedEvent : public EventBase<Ref<FightElement>> {
public:
    const Ref<FightElement>& Creator() const { return Field1(); }
};

class TowerExtraShieldBrokenEvent : public EventBase<Ref<FightElement>> {
public:
    const Ref<FightElement>& Creator() const { return Field1(); }
};

/// Points, and an effect on the tower line. An empty effect path means no effect.
class TowerShieldBase : public Object, public ITowerExtraShield {
public:
    int Shield() const override { return _shield; }
    int AddShield(int value) override { return _shield += value; }
    void Clear() override;

protected:
    TowerShieldBase(const Ref<Game>& game, int shield) : _shield(shield), _game(game) {}

    /// Takes `value` off the points; when they run out, calls `Break` and gives the rest.
    int SpendPoints(int value);
    virtual void Break();
    void ShowEffect(const std::string& path);
    void RecycleEffect();

    int _shield;
    Weak<Game> _game;

private:
    Ref<GameObject> _effectPooledObject;
};

/// Swallows a number of hits whole. It never breaks: once spent, it lets them pass.
class InvincibleCountTowerShield : public TowerShieldBase {
public:
    struct Data : Object {
        int Count = 0;
        std::string EffectPath;
    };

    InvincibleCountTowerShield(Ref<Data> data, const Ref<Game>& game);

    int Damage(const Ref<IAttacker>& attacker, int value) override;

private:
    Ref<Data> _data;
};

/// Pushes all enemies back when it breaks.
class PushForceTowerShield : public TowerShieldBase {
public:
    struct Data : Object {
        int Shield = 0;
        std::string EffectPath;
        std::string BrokenEffectPath;
        float BrokenEffectDuration = 0;
        /// How far the broken effect travels towards the enemies.
        float BrokenEffectMove = 0;
        float PushForce = 0;
    };

    PushForceTowerShield(Ref<Data> data, const Ref<Game>& game);

    int Damage(const Ref<IAttacker>& attacker, int value) override { return SpendPoints(value); }
    void Clear() override;

private:
    void Break() override;
    void PlayBrokenVFX();

    Ref<Data> _data;
    Ref<GameObject> _brokenEffectPooledObject;
};

/// Shown as a row of segments. Breaking during a fight hits every enemy, and the rival's heroes.
class TaraTowerExtraShield : public TowerShieldBase {
public:
    static constexpr int EffectShowCount = 10;
    static constexpr float EffectShowInterval = 1;

    struct Data : Object {
        Ref<IAttacker> Attacker;
        int Shield = 0;
        std::string EffectPath;
        float EndDamage = 0;
        float EndDamageCoefficient = 0;
        float Crit = 0;
        float CritDamage = 0;
        float EndHeroDamage = 0;
        float EndHeroDamageCoefficient = 0;
    };

    TaraTowerExtraShield(Ref<Data> data, const Ref<Game>& game);

    int Damage(const Ref<IAttacker>& attacker, int value) override;
    void Clear() override;

private:
    void Break() override;
    void ShowEffects();
    void UpdateEffects();
    AttackContext MakeHit(float damage, float coefficient) const;
    void DamageEnemies();
    void DamageRivalHeroes();

    Ref<Data> _data;
    List<Ref<GameObject>> _effects;
};

/// Swallows a number of hits whole, announcing each and its own end. Clearing it at the end of a fight takes its
/// count and leaves its effect.
class TowerCountShield : public TowerShieldBase {
public:
    struct Data : Object {
        Ref<FightElement> Creator;
        int Shield = 0;
        bool IgnoreBoss = false;
        /// Has no effect.
        float Duration = 0;
        std::string EffectPath;
    };

    TowerCountShield(Ref<Data> data, const Ref<Game>& game);

    int Damage(const Ref<IAttacker>& attacker, int value) override;
    void Clear() override { _shield = 0; }

private:
    void Break() override;

    Ref<Data> _data;
};

/// Points that run out with time, and announce their end. Clearing them at the end of a fight leaves the effect and
/// the clock running: the shield still breaks `Duration` after that, and tells so then.
class TowerExtraShield : public TowerShieldBase, public ITowerUpdater {
public:
    struct Data : Object {
        Ref<FightElement> Creator;
        int Shield = 0;
        std::string EffectPath;
        /// In seconds; with 0 the shield breaks at the tower's next update.
        float Duration = 0;
    };

    TowerExtraShield(Ref<Data> data, const Ref<Game>& game);

    int Damage(const Ref<IAttacker>& attacker, int value) override { return SpendPoints(value); }
    void Clear() override;
    void Update(float deltaTime) override;

private:
    void Break() override;

    Ref<Data> _data;
    float _timer = 0;
};

}  // namespace App::GamePlay
