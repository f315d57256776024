// Tells which stages of the hero bonds the player has reached, and what they give in a battle.
#pragma once

#include "config/tables/HeroBondTables.h"
#include "foundation/events/EventSubscriber.h"

namespace App::GamePlay {
class Game;
}

namespace UserData {
class HeroUpdateEvent;
}

namespace App::Config::Ref {

/// Both ask that every hero of the bond is owned at the stage's level.
struct HeroBondConditionType {
    static constexpr int HeroUnlock = 1;
    static constexpr int HeroLevelReached = 2;
};

struct HeroBondEffectConditionType {
    static constexpr int AllHeroAppear = 1;
    static constexpr int InBond = 2;
};

/// Reports each stage that a level-up reaches to analytics, until it is disposed.
class HeroBondRef : public Object {
public:
    struct FieldBonus {
        int HeroId = 0;
        int FieldId = 0;
        float Value = 0;

        bool operator==(const FieldBonus&) const = default;
    };

    struct BondLevel {
        int BondId = 0;
        int Level = 0;  ///< The stage's place in its bond, from 1.

        bool operator==(const BondLevel&) const = default;
    };

    HeroBondRef(Base::Ref<HeroBondConfigTable> bonds, Base::Ref<HeroBondAssembleConfigTable> assembles);
    void Dispose();

    bool CheckCondition(int bondId, int assembleId) const;
    /// As if the player had one of the heroes at another level.
    bool CheckConditionByHeroLevel(int bondId, int assembleId, int targetHeroId, int targetHeroLevel) const;
    /// Bond id to its valid stages; bonds without any are left out.
    Map<int, List<int>> GetHeroValidAssembleIds() const;

    List<FieldBonus> GetValidFields(GamePlay::Game& game) const;
    List<FieldBonus> GetValidFieldsOf(const List<int>& appearHeroes) const;
    /// For analytics: the bonds with a valid stage to which every hero of the battle belongs.
    List<int> GetActiveBondList(GamePlay::Game& game) const;
    List<int> GetActiveBondListOf(const List<int>& appearHeroes) const;

    /// The stages that become valid as a hero rises from one level to another.
    List<BondLevel> GetLevelsReached(int heroId, int oldLevel, int level) const;
    void OnHeroUpdated(const UserData::HeroUpdateEvent& evt);

private:
    using LevelOf = std::function<std::optional<int>(int heroId)>;

    bool Holds(int bondId, int assembleId, const LevelOf& levelOf) const;

    Base::Ref<HeroBondConfigTable> _bond;
    Base::Ref<HeroBondAssembleConfigTable> _assemble;
    EventSubscriber _subscriber;
};

}  // namespace App::Config::Ref
