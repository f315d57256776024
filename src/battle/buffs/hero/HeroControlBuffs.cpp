// The stun and the render curse.
#include "battle/buffs/hero/HeroControlBuffs.h"

#include "battle/FightGround.h"
#include "battle/Game.h"
#include "battle/buffs/hero/HeroAttributeBuffs.h"
#include "battle/buffs/hero/HeroBuffSet.h"
#include "battle/units/heroes/Hero.h"
#include "engine/render/SpriteRenderer.h"

namespace App::GamePlay::Buff {

void HeroStunBuff::OnAdded() {
    _buffData.Duration = Owner()->BuffSet()->ChangeControlBuffDuration(_buffData.Duration);
    _delayTimer = 0;
    _startTimer = _buffData.Delay > 0;
    if (!_startTimer) {
        ExecuteStun();
    } else if (_buffData.Duration > 0) {
        _buffData.Duration += _buffData.Delay;
    }
}

void HeroStunBuff::OnUpdate(float deltaTime) {
    if (!_startTimer) return;
    _delayTimer += deltaTime;
    if (_delayTimer < _buffData.Delay) return;
    _startTimer = false;
    ExecuteStun();
}

void HeroStunBuff::ExecuteStun() {
    SetSkillsPaused(true);
    Tint(_buffData.HeroColor);
}

void HeroStunBuff::OnRemoved() {
    // Resumes only a pause of its own, so a stun removed during its delay cannot lift another buff's pause.
    SetSkillsPaused(false);
    Tint(Color::White);
}

void HeroStunBuff::MergeData(const Data& otherData) {
    if (otherData.Duration > Duration()) SetDuration(Owner()->BuffSet()->ChangeControlBuffDuration(otherData.Duration));
}

void HeroStunBuff::Tint(Color color) const {
    const Ref<Hero> hero = Owner();
    if (hero && hero->TileSprite()) hero->TileSprite()->SetColor(color);
}

void DiffusibleHeroRenderCurseBuff::OnAdded() {
    _timer = 0;
    SetCurrentState(State::None);
}

void DiffusibleHeroRenderCurseBuff::OnUpdate(float deltaTime) {
    if (_timer <= _buffData.Delay) {
        SetCurrentState(State::Delay);
    } else {
        SetCurrentState(_timer <= Duration() ? State::Active : State::Ended);
    }
    // On top of the set's own step: the times in the trees are tuned to this speed.
    _timer += deltaTime;
}

void DiffusibleHeroRenderCurseBuff::OnRemoved() {
    SetCurrentState(State::Ended);
    if (IsFighting() && Owner()->Dead()) Jump();
}

void DiffusibleHeroRenderCurseBuff::SetCurrentState(State state) {
    _curState = state;
    if (state == _preState) return;
    _preState = state;
    OnStateChanged();
}

void DiffusibleHeroRenderCurseBuff::OnStateChanged() {
    switch (_curState) {
        case State::None: break;
        case State::Delay: SetEffect(_buffData.DelayEffect); break;
        case State::Active:
            RemoveEffect();
            SetEffect(_buffData.CurseEffect);
            ExecuteStun();
            break;
        case State::Ended:
            CancelStun();
            RemoveEffect();
            SetEnded();
            if (IsFighting() && !Owner()->Dead()) LeaveEndBuff();
            break;
    }
}

void DiffusibleHeroRenderCurseBuff::ExecuteStun() {
    // A curse renewed while it holds goes back through its delay and would pause twice but resume once, stopping
    // the host's skills for the rest of the fight: it pauses at most once.
    SetSkillsPaused(true);
    SetTileVisible(false);
}

void DiffusibleHeroRenderCurseBuff::CancelStun() {
    // Resumes only a pause of its own, so a curse that ends while it waits cannot lift another buff's pause.
    SetSkillsPaused(false);
    SetTileVisible(true);
}

bool DiffusibleHeroRenderCurseBuff::IsFighting() const {
    const Ref<Game> game = Owner() ? Owner()->Game() : nullptr;
    return game && game->FightGround()->Fighting();
}

void DiffusibleHeroRenderCurseBuff::LeaveEndBuff() const {
    Owner()->BuffSet()->AddBuff<HeroAttributeBuff>(
        {_buffData.EndBuffDuration, _buffData.EndBuffAttribute, _buffData.EndBuffValue},
        {_buffData.EndBuffEffect, Color::White}, Caster(), _buffData.EndBuffDistinctID, BuffType());
}

void DiffusibleHeroRenderCurseBuff::Jump() const {
    const Ref<Hero> host = RandomHero();
    if (!host) return;
    // The end step has zeroed the record's duration: the copy ends at its first update and leaves the end buff.
    host->BuffSet()->AddBuff<DiffusibleHeroRenderCurseBuff>(_buffData, DisplayData(), Caster(), DistinctID(),
                                                            BuffType());
}

}  // namespace App::GamePlay::Buff
