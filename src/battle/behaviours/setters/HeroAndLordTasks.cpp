// Tasks that heal and revive heroes, and that read and serve the lord.
#include "battle/behaviours/setters/HeroAndLordTasks.h"

#include "battle/Game.h"
#include "battle/units/heroes/Hero.h"
#include "battle/units/lord/Lord.h"
#include "battle/units/lord/LordBehaviors.h"
#include "battle/units/lord/LordItem.h"
#include "battle/units/tower/Tower.h"
#include "config/ConfigManager.h"
#include "config/tables/LordTables.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace App::GamePlay::Behaviors {

namespace {

// Applies small, single-step changes and reads to a hero or to the lord, and writes what it reads
// into the tasks' shared outputs. The revive counters share one OnUpdate that finds the hero and
// then calls the derived Serve. The lord's energy and attributes come from the LordItem that
// RootOf finds, while his hit points are those of the battle's tower. Tasks differ in how they
// treat a missing target: the healing ones and AddLordEnergy still succeed, while others fail.
constexpr int FightingSortingOrder = 2;
constexpr int IdleSortingOrder = 0;
constexpr Vector3 Punch{0.16f, 0.16f, 0};
constexpr float PunchSeconds = 0.3f;

Ref<LordItem> RootOf(const Ref<Lord>& lord) {
    // A missing lord and a lord without a root both come out as null, so callers need a single
    // test.
    return lord ? lord->Root() : nullptr;
}

}  // namespace

TreeStatus AddHeroHp::OnUpdate() {
    for (const auto& hero : ItemsOf(HeroList)) {
        if (hero) hero->AddHp(Hp);
    }
    // The single hero gets the flat amount plus a share of its maximum: Hp 20 and HpRatio 0.1 with
    // 500 maximum give 70. Heroes of the list get the flat 20. A hero that is both in the list and
    // bound here is healed twice.
    if (Hero) Hero->AddHp(Hp + Math::ToInt(HpRatio * Hero->MaxHp()));
    return TreeStatus::Success;
}

TreeStatus AddHeroHpByRatio::OnUpdate() {
    const auto heal = [&](const Ref<GamePlay::Hero>& hero) {
        // Rounds up, so a small positive share still heals at least 1: a quarter of 150 is 37.5
        // and heals 38.
        if (hero) hero->AddHp(Math::CeilToInt(MaxHpRatio * hero->MaxHp()));
    };
    for (const auto& hero : ItemsOf(HeroList)) heal(hero);
    heal(Hero);
    return TreeStatus::Success;
}

TreeStatus ReviveHero::OnUpdate() {
    // A living hero is left as it is, and the task succeeds all the same.
    if (const auto hero = Hero.Value(); hero && hero->Dead()) hero->Revive(Hp);
    return TreeStatus::Success;
}

TreeStatus ReviveCountTask::OnUpdate() {
    // A hero bound to the task takes precedence over the one the task already holds. Serve gets a
    // reference, so the derived classes need no null test of their own.
    const auto hero = Hero ? Hero.Value() : _hero;
    if (!hero) return TreeStatus::Failure;
    Serve(*hero);
    return TreeStatus::Success;
}

void AddHeroAutoReviveCount::Serve(GamePlay::Hero& hero) {
    hero.AddAutoReviveCount(Count);
}

void GetHeroAutoReviveCount::Serve(GamePlay::Hero& hero) {
    Count = hero.AutoReviveCount();
}

void GetHeroRevivedCount::Serve(GamePlay::Hero& hero) {
    Count = hero.ReviveCount();
}

TreeStatus HeroStartFight::OnUpdate() {
    const Ref<SpriteRenderer> sprite = _hero ? _hero->TileSprite() : nullptr;
    if (!sprite) return TreeStatus::Failure;

    sprite->SetSortingOrder(FightingSortingOrder);
    // The scale is reset and the old punch killed before the new one starts; otherwise it would
    // begin from a scale in mid-swing, with two tweens driving one transform.
    sprite->GetTransform()->SetLocalScale(Vector3::One);
    if (_punch) _punch->Kill();
    _punch = Tweens::PunchScale(sprite->GetTransform(), Punch, PunchSeconds);
    return TreeStatus::Success;
}

TreeStatus HeroStopFight::OnUpdate() {
    const Ref<SpriteRenderer> sprite = _hero ? _hero->TileSprite() : nullptr;
    if (!sprite) return TreeStatus::Failure;
    // Only the sorting order is put back; a punch that HeroStartFight began is not stopped here.
    sprite->SetSortingOrder(IdleSortingOrder);
    return TreeStatus::Success;
}

TreeStatus AddLordEnergy::OnUpdate() {
    const Ref<LordItem> root = RootOf(_lord);
    if (!root) return TreeStatus::Success;

    // A positive InputEnergy wins, and the configured cost is looked up only without one.
    // SetEnergy takes the new total, hence the current energy in each sum. An id without a row
    // adds nothing.
    if (InputEnergy > 0) {
        root->SetEnergy(root->Energy() + InputEnergy);
    } else if (SkillValueConfigID > 0) {
        const auto row = ConfigManager::GetConfig<LordSkillValueConfigTable>()->GetRowData(SkillValueConfigID);
        if (row) root->SetEnergy(root->Energy() + row->EnergyConsumption);
    }
    return TreeStatus::Success;
}

TreeStatus GetLordEnergy::OnUpdate() {
    const Ref<LordItem> root = RootOf(_lord);
    if (!root) return TreeStatus::Failure;
    MaxEnergy = root->MaxEnergy();
    // Rounded down, so energy of 3.9 reads as 3 and a point counts only once it is full.
    Energy = Math::FloorToInt(root->Energy());
    return TreeStatus::Success;
}

TreeStatus GetLordHp::OnUpdate() {
    if (!Game()) return TreeStatus::Failure;
    const Tower& tower = *Game()->Tower();
    CurrentHp = tower.Hp();
    MaxHp = tower.MaxHp();
    // The cast comes before the division: 50 of 200 gives 0.25, where dividing whole numbers would
    // give 0.
    Percent = static_cast<float>(tower.Hp()) / tower.MaxHp();
    return TreeStatus::Success;
}

TreeStatus GetLordGameObject::OnUpdate() {
    if (!_lord) return TreeStatus::Failure;
    LordGo = _lord->GetGameObject();
    return TreeStatus::Success;
}

TreeStatus DoLordSkillCallBack::OnUpdate() {
    if (!_lord) return TreeStatus::Failure;
    // The loop doesn't stop at a match, so every skill with this index gets the callback. No match
    // still counts as success.
    for (const auto& skill : _lord->SkillsBehavior()) {
        if (SkillIndex == skill->SkillIndex()) skill->DoCallBack(Success);
    }
    return TreeStatus::Success;
}

TreeStatus CheckLordSkillFieldEvent::OnUpdate() {
    const auto wanted = UseInputValue ? static_cast<LordAttributeField>(InputFieldID.Value()) : FieldID.Value();
    // An event alone isn't enough, since its field must also be the wanted one. Only the latest
    // field is kept, so an event for another field replaces a match that hasn't been read yet.
    if (!eventReceived || _receivedField != wanted) return Wait ? TreeStatus::Running : TreeStatus::Failure;

    const Ref<LordItem> root = RootOf(_lord);
    // The value is read from the lord at this moment and not taken from the event; without a root
    // it is 0.
    const float value = root ? root->GetAttribute(wanted) : 0;
    if (IsIntValue) {
        IntValue = Math::ToInt(value);
    } else {
        FloatValue = value;
    }
    return TreeStatus::Success;
}

void CheckLordSkillFieldEvent::Listen(bool listen) {
    // ReceivedEvent is overloaded, so the cast names the version with three values, the one that
    // records the field.
    Route(listen, _eventName,
          static_cast<void (CheckLordSkillFieldEvent::*)(TreeValue, TreeValue, TreeValue)>(
              &CheckLordSkillFieldEvent::ReceivedEvent));
}

void CheckLordSkillFieldEvent::ReceivedEvent() {
    // This version carries no field, so _receivedField keeps its earlier value and is what
    // OnUpdate compares.
    eventReceived = true;
}

void CheckLordSkillFieldEvent::ReceivedEvent(TreeValue field, TreeValue, TreeValue) {
    _receivedField = field.Get<LordAttributeField>();
    eventReceived = true;
}

}  // namespace App::GamePlay::Behaviors
