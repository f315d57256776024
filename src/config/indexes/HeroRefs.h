// Finds a hero's quality, grade and level rows. Unknown heroes, grades and levels throw.
#pragma once

#include "config/indexes/LevelLists.h"
#include "config/tables/HeroTables.h"

namespace Engine {
class Sprite;
}

namespace App::Config::Ref {

class HeroQualityRef : public Object {
public:
    HeroQualityRef(const HeroConfigTable& heroes, const HeroQualityConfigTable& qualities);

    /// Empty when the hero's quality has no row.
    Base::Ref<HeroQualityConfig> Item(int heroID) const { return _qualityRef[heroID]; }

private:
    Map<int, Base::Ref<HeroQualityConfig>> _qualityRef;
};

class HeroGradeRef : public Object {
public:
    /// Orders the rows by `Grade`.
    class Sorter : public LevelSorter<HeroGradeConfig> {
    public:
        Sorter() : LevelSorter(&HeroGradeConfig::Grade) {}
    };

    explicit HeroGradeRef(const HeroGradeConfigTable& grades);

    Base::Ref<HeroGradeConfig> Item(int heroID, int grade) const { return _gradeRef[heroID][grade - 1]; }
    Base::Ref<HeroGradeConfig> GetHeroGradeConfig(int heroID, int grade) const { return Item(heroID, grade); }
    /// Bounded by the hero's quality and by its rows.
    int GetMaxGrade(int heroID) const;

    /// The picture of a skin that stands for a hero level: one further every two levels, never the first.
    int GetPictureNumber(int heroId, int level) const;
    /// In the skin that the hero wears.
    Base::Ref<Engine::Sprite> GetHeroSpriteByLevel(int heroId, int level) const;
    Base::Ref<Engine::Sprite> GetHeroSprite(int heroId, int level, int skinID) const;
    Base::Ref<Engine::Sprite> GetHeroSpriteByGrade(int heroId, int grade, int skinID) const;

private:
    static inline const Base::Ref<Sorter> _sorter = Base::New<Sorter>();

    LevelLists<HeroGradeConfig> _gradeRef;
};

class HeroLevelRef : public Object {
public:
    /// Orders the rows by `Level`.
    class Sorter : public LevelSorter<HeroLevelConfig> {
    public:
        Sorter() : LevelSorter(&HeroLevelConfig::Level) {}
    };

    explicit HeroLevelRef(const HeroLevelConfigTable& levels);

    Base::Ref<HeroLevelConfig> Item(int heroID, int level) const { return _levelRef[heroID][level - 1]; }
    Base::Ref<HeroLevelConfig> GetHeroLevelConfig(int heroID, int level) const { return Item(heroID, level); }
    int GetHeroMaxLevel(int heroId) const { return _levelRef[heroId].Count(); }

private:
    static inline const Base::Ref<Sorter> _sorter = Base::New<Sorter>();

    LevelLists<HeroLevelConfig> _levelRef;
};

}  // namespace App::Config::Ref
