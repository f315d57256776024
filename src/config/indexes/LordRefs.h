// Finds a lord's level, star and skill rows. `GetMaxLevel` gives 0 for a key without rows; the look-ups throw.
#pragma once

#include "config/indexes/LevelLists.h"
#include "config/tables/LordTables.h"

namespace App::Config::Ref {

class LordLevelRef : public Object {
public:
    /// Orders the rows by `Level`.
    class Sorter : public LevelSorter<LordLevelConfig> {
    public:
        Sorter() : LevelSorter(&LordLevelConfig::Level) {}
    };

    explicit LordLevelRef(const LordLevelConfigTable& table);

    Base::Ref<LordLevelConfig> Item(int id, int level) const { return _levelRef[id][level - 1]; }
    Base::Ref<LordLevelConfig> GetLevelConfig(int id, int level) const { return Item(id, level); }
    int GetMaxLevel(int id) const;

private:
    static inline const Base::Ref<Sorter> _sorter = Base::New<Sorter>();

    LevelLists<LordLevelConfig> _levelRef;
};

class LordStarLevelRef : public Object {
public:
    /// Orders the rows by `Level`.
    class Sorter : public LevelSorter<LordStarLevelConfig> {
    public:
        Sorter() : LevelSorter(&LordStarLevelConfig::Level) {}
    };

    explicit LordStarLevelRef(const LordStarLevelConfigTable& table);

    Base::Ref<LordStarLevelConfig> Item(int quality, int level) const { return _levelRef[quality][level - 1]; }
    Base::Ref<LordStarLevelConfig> GetStarLevelConfig(int quality, int level) const { return Item(quality, level); }
    int GetMaxLevel(int quality) const;

private:
    static inline const Base::Ref<Sorter> _sorter = Base::New<Sorter>();

    LevelLists<LordStarLevelConfig> _levelRef;
};

class LordSkillRef : public Object {
public:
    /// Orders the rows by `SkillLevel`.
    class Sorter : public LevelSorter<LordSkillValueConfig> {
    public:
        Sorter() : LevelSorter(&LordSkillValueConfig::SkillLevel) {}
    };

    explicit LordSkillRef(const LordSkillValueConfigTable& table);

    Base::Ref<LordSkillValueConfig> Item(int skillID, int level) const { return (*_levelRef[skillID])[level - 1]; }
    Base::Ref<LordSkillValueConfig> GetSkillValueConfig(int skillID, int level) const { return Item(skillID, level); }
    int GetMaxLevel(int skillID) const;
    /// By skill level, the shared list itself: callers leave it as it is. None for a skill without rows.
    Base::ListRef<Base::Ref<LordSkillValueConfig>> GetAllSkillValueConfig(int skillID) const;

    /// The lord rule's row in force for the player's lord; none when the lord is not owned or the skill still locked.
    Base::Ref<LordSkillValueConfig> GetCurrentSkillValueConfig(int lordID, int skillID) const;
    /// The lord rule's row in force for a lord of this level and star.
    Base::Ref<LordSkillValueConfig> GetCustomerCurrentSkillValueConfig(int skillID, int level, int star) const;

private:
    static inline const Base::Ref<Sorter> _sorter = Base::New<Sorter>();

    /// Shared lists, so that what `GetAllSkillValueConfig` hands out is what the look-ups read.
    Map<int, Base::ListRef<Base::Ref<LordSkillValueConfig>>> _levelRef;
};

}  // namespace App::Config::Ref
