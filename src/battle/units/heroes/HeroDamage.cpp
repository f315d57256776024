// How a hero takes hits, dies and comes back, and what it reports of its own hits.
#include "battle/Game.h"
#include "battle/GameManager.h"
#include "battle/buffs/IHpShieldBuff.h"
#include "battle/buffs/hero/HeroAttributeBuffs.h"
#include "battle/buffs/hero/HeroBuffSet.h"
#include "battle/buffs/hero/HeroDamageBuffs.h"
#include "battle/skills/SkillSet.h"
#include "battle/units/DamageShowSystem.h"
#include "battle/units/UnitEvents.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/heroes/Hero.h"
#include "battle/units/heroes/HeroBehaviorSkill.h"
#include "battle/units/heroes/HeroGlobal.h"
#include "config/sheets/GamePlayConst.h"
#include "config/sheets/GameViewConst.h"
#include "engine/render/SpriteRenderer.h"
#include "startup/assets/AssetRef.h"

namespace App::GamePlay {

using Buff::HeroAttributeField;
using Buff::HeroBuffType;

namespace {

// Takes a hit through its stages: buffs that act beforehand, the vulnerability coefficient,
// shields, defense and delay, and then the loss of hit points. A hit that leaves the hero dead
// goes on to `SurvivesFatalHit`, where a talent or a callback can still prevent `Die`. `Die` ends
// the hero's behaviours and drops its buffs, and `Revive` starts the behaviours again and restores
// the picture. Listeners and events run in the middle of this and may hit or heal the same hero,
// so the state is checked again after them.
constexpr float MaxDefenseFromLostHp = 0.3f;

/// A list of its own, since a buff may add others while it acts. Allocates only when there is such a buff.
template <class T>
List<Ref<T>> BuffsThatAre(const Buff::HeroBuffSet& set) {
    List<Ref<T>> found;
    for (const auto& [key, buff] : set.Buffs()) {
        if (Ref<T> match = As<T>(buff)) found.Add(std::move(match));
    }
    return found;
}

/// Adds the value of each buff of that type and class whose record passes `applies`.
template <class T, class Test>
void AddValues(float& sum, const Buff::HeroBuffSet& set, HeroBuffType type, Test applies) {
    for (const auto& [key, buff] : set.Buffs()) {
        const Ref<T> match = buff->BuffType() == type ? As<T>(buff) : nullptr;
        if (match && applies(match->BuffData())) sum += match->BuffData().Value;
    }
}

float Talent(const Hero& hero, SkillField field) {
    return hero.Game()->SkillSet()->GetGlobalFieldValue(field);
}

}  // namespace

DamageShowType Hero::Damage(AttackContext context) {
    if (Dead() || !GetGameObject()->ActiveInHierarchy()) return context.DamageType;
    if (_buffSet->HasBuffType(HeroBuffType::Invincible)) return context.DamageType | DamageShowType::Resistance;
    if (!RunBeforeDamageBuffs(context)) return context.DamageType;

    // A `Kill` hit takes all present hit points and skips the coefficient, shields and defense.
    // The buffs before it have already run, and the delay below still applies to it.
    int damage = _hp;
    if (context.DamageType != DamageShowType::Kill) {
        // Rounded up, so a small positive hit still costs at least 1: a coefficient of 1.25 on 101
        // gives 126.25 and thus 127.
        damage = Math::CeilToInt(GetDamageCoefficient(context.Coefficient, context.Attacker) * context.Damage);
        if (AbsorbWithShields(damage)) {
            ShowDamage(damage, context.DamageColor, DamageShowType::Shield);
            // A fully absorbed hit ends here, without a loss of hit points, a delay or a
            // `HeroDamagedEvent`.
            return DamageShowType::Shield;
        }
        damage = ApplyDefense(damage);
    }
    // Damage over time is not delayed.
    if (context.DamageBaseType != DamageBaseType::Dot) damage = DelayDamage(damage, context.Attacker);

    const Ref<GamePlay::Game> game = Game();
    // Read after the buffs have acted and before the loss, since the test for a fatal hit needs
    // the value that this hit met.
    const int previousHp = _hp;
    if (damage > 0) LoseHp(damage, context);
    ShowDamage(damage, context.DamageColor, context.DamageType);
    game->DispatchEvent<HeroDamagedEvent>(Ref(this), context, damage);

    if (!Dead()) {
        // The count must be exceeded, not just reached: with a limit of 3, healing begins after
        // the fourth merge and then follows each hit that gets this far and is survived.
        if (game->TodayQuadMergeCount > game->GetGamePlayConst()->GlobalTalentQuadMergeRestoreHeroHpCount) {
            RecoverHpRatio(Talent(*this, SkillField::GlobalTalentQuadMatchExtraRecoverHpValue));
        }
        return context.DamageType;
    }
    // Mends a hero that a listener's own hit has already killed dying a second time here.
    const bool wasFatal = previousHp >= 1 && damage >= previousHp;
    if (wasFatal && !SurvivesFatalHit(previousHp)) Die(context.Attacker);
    return context.DamageType;
}

bool Hero::RunBeforeDamageBuffs(AttackContext& context) {
    for (const auto& buff : BuffsThatAre<Buff::IHeroBeforeDamageBuff>(*_buffSet)) {
        buff->DoAction(context);
        // Stops at the first buff that brings the damage to 0 or below, so the later ones do not
        // act on this hit.
        if (context.Damage <= 0) return false;
    }
    return true;
}

// Vulnerabilities are added to the coefficient, not multiplied: 1 with 0.2 and 0.3 gives 1.5.
// Attackers other than a `Hero` or `HeroGlobal` are looked up with id 0, and only a `Hero` brings
// in its element and its `DamageToHero` attribute.
float Hero::GetDamageCoefficient(float originCoefficient, const Ref<IAttacker>& attacker) const {
    const Ref<Hero> hero = As<Hero>(attacker);
    const int heroId = hero || Is<HeroGlobal>(attacker) ? attacker->AttackerID() : 0;

    float coefficient = originCoefficient;
    AddValues<Buff::HeroAttributeBuff>(coefficient, *_buffSet, HeroBuffType::Vulnerable,
                                       [](const auto&) { return true; });
    AddValues<Buff::HeroIDVulnerableBuff>(coefficient, *_buffSet, HeroBuffType::TargetHeroVulnerable,
                                          [&](const auto& data) { return data.HeroIDs->Contains(heroId); });
    if (!hero) return coefficient;

    coefficient += hero->Attribute(HeroAttributeField::DamageToHero);
    const int element = static_cast<int>(hero->AttackAttributeType());
    AddValues<Buff::HeroAttributeVulnerableBuff>(coefficient, *_buffSet, HeroBuffType::AttributeVulnerable,
                                                 [&](const auto& data) { return data.Attributes->Contains(element); });
    return coefficient;
}

// Each shield gets what the one before it let through: 100 may become 40 after the first and
// nothing after the second. On full absorption `damage` keeps the amount that the last shield met,
// here 40, and that is the number shown.
bool Hero::AbsorbWithShields(int& damage) {
    for (const auto& shield : BuffsThatAre<Buff::IHpShieldBuff>(*_buffSet)) {
        const int rest = shield->Damage(damage);
        if (rest <= 0) return true;
        damage = rest;
    }
    return false;
}

// The talent's share is capped before the attribute is added, and the sum is capped again. At 400
// of 1000 hit points 60 percent are lost, so 0.01 per percent gives 0.6, cut to 0.3. With 0.2 from
// buffs that is 0.5, and under a configured maximum of 0.4 a hit of 100 costs 60.
int Hero::ApplyDefense(int damage) const {
    const float perPercentLost = Talent(*this, SkillField::GlobalTalentDamageReductionByLostHp);
    const float percentLost = static_cast<float>(_maxHp - _hp) / _maxHp * 100;
    const float fromLostHp = perPercentLost > 0 ? Math::Min(perPercentLost * percentLost, MaxDefenseFromLostHp) : 0;
    const float defense = Math::Min(fromLostHp + Attribute(HeroAttributeField::DamageDefenseRatio),
                                    Game()->GetGamePlayConst()->HeroMaxDefenseRatio);
    return damage - Math::ToInt(defense * damage);
}

int Hero::DelayDamage(int damage, const Ref<IAttacker>& attacker) {
    // In list order, from a new list: each delay adds a buff to the set.
    for (const auto& buff : _buffSet->GetBuff(HeroBuffType::DelayDamageBuff)) {
        // Each delay works on what the previous one left over.
        if (const auto delay = As<Buff::HeroDelayDamageBuff>(buff)) damage = delay->DoDelayDamage(damage, attacker);
    }
    return damage;
}

void Hero::LoseHp(int damage, const AttackContext& context) {
    // May go below 0. The attacker and the listeners are told the full damage, including the part
    // beyond the last hit point, and they hear of it before the death is decided.
    _hp -= damage;
    RefreshHpProgress();
    if (context.Attacker) context.Attacker->OnCausedDamage(damage);
    for (const Ref<IDamageListener>& listener : _damageListeners) listener->OnCausedDamage(context, damage);
}

void Hero::ShowDamage(int damage, Color color, DamageShowType type) const {
    GameManager::Instance()->DamageShowSystem()->AddDamage(damage, GetTransform()->Position(), color, type);
}

bool Hero::SurvivesFatalHit(int previousHp) {
    const float restoredShare = Talent(*this, SkillField::GlobalTalentHeroRestoreHpOnFirstImminentDeath);
    // Each fatal hit counts, even without the talent, so the talent can act only on the first one
    // after `Init`.
    if (++_deadCount == 1 && restoredShare > 0) {
        // The hit may have left a negative value, which would eat into the heal. From 0, a share
        // of 0.3 of 1000 gives 300 at normal recovery instead of 100 after an overshoot of 200.
        _hp = 0;
        RecoverHpRatio(restoredShare);
        // Mends a hero whose first-death heal came to nothing staying on the field at 0 hp, dead but never died.
        if (!Dead()) return true;
    }
    // An answer of true only skips `Die`; the hit points are not raised here, so the callback has
    // to do that itself.
    return OnReceivedFatalAttack && OnReceivedFatalAttack(this, previousHp);
}

// The order matters: the behaviours stop first, the buffs get their `OnDie` before `Clear` drops
// them, and the automatic revival comes last, so the event and the killer are handled before it.
void Hero::Die(const Ref<IAttacker>& killer) {
    _hp = 0;
    RefreshHpProgress();
    for (const Ref<AI::IHeroAI>& behavior : GetComponents<AI::IHeroAI>()) behavior->EndFight();

    const Ref<SpriteRenderer> sprite = TileSprite();
    // Mends a hero without a tile picture failing half-way through its death, never announcing it.
    if (sprite) sprite->SetSortingOrder(0);
    _buffSet->OnDie();
    Clear();
    if (sprite) sprite->SetSprite(GameManager::Instance()->ViewConst()->HeroDieEffect->Load<Sprite>());

    Game()->DispatchEvent<FightElementDeadEvent>(Ref(this), killer);
    if (killer) killer->OnCausedDeath(this);
    if (_autoReviveCount > 0) {
        // Passing 0 asks for full hit points. During this call `AutoReviveCount` still includes
        // the revival being used.
        Revive(0);
        --_autoReviveCount;
    }
}

void Hero::Revive(int hp) {
    if (!Dead()) return;

    // With a maximum of 500, a value of 200 is taken as it is, while 0, 500 and 800 all give 500.
    // It is set before the behaviours start, so they find a living hero.
    _hp = hp > 0 && hp < _maxHp ? hp : _maxHp;
    RefreshHpProgress();
    // Puts back the hero's picture, which `Die` replaced with the death effect.
    LoadHeroSprite(Grade());
    for (const Ref<AI::IHeroAI>& behavior : GetComponents<AI::IHeroAI>()) behavior->StartFight(this);

    if (const float gain = Talent(*this, SkillField::GlobalTalentDamageAddedOnHeroResurrection); gain > 0) {
        AddAttributeBuff(HeroAttributeField::AttackDamageAddedRatio, HeroBuffType::AttackGain, gain,
                         CommonBuffDuration);
    }
    if (const float gain = Talent(*this, SkillField::GlobalTalentAttackSpeedAddedOnHeroResurrection); gain > 0) {
        AddAttributeBuff(HeroAttributeField::AttackSpeedAddedRatio, HeroBuffType::SpeedGain, gain, CommonBuffDuration);
    }
    ++_reviveCount;
    Game()->DispatchEvent<FightElementReviveEvent>(Ref(this));
}

void Hero::AddAttributeBuff(HeroAttributeField field, HeroBuffType buffType, float value, float duration) {
    _buffSet->AddBuff<Buff::HeroAttributeBuff>({.Duration = duration, .Field = field, .Value = value},
                                               {.TintColor = Color::White}, this, static_cast<int>(buffType),
                                               HeroBuffType::Attribute);
}

void Hero::OnCausedDamage(int damage) {
    Game()->LogDamage(ID(), damage);
}

// Tells the killer's own skill trees where the target fell and its id. A target that is not an
// `Enemy` is reported as a dead hero.
void Hero::OnCausedDeath(const Ref<FightElement>& target) {
    SendBehaviorEvent(Is<Enemy>(target) ? BehaviorEvents::EnemyDead : BehaviorEvents::HeroDead,
                      target->GetTransform()->Position().XY(), target->ID());
}

}  // namespace App::GamePlay
