// Finds a hero's quality, grade and level rows.
#include "config/indexes/HeroRefs.h"

#include "config/ConfigManager.h"
#include "config/indexes/PlayerFacts.h"
#include "engine/render/Sprite.h"
#include "startup/assets/AssetRef.h"

namespace App::Config::Ref {

namespace {

// Half a grade per level, rounded up, so that two levels share a grade.
constexpr float GradesPerLevel = 0.5f;
constexpr int FirstPictureGrade = 2;

// A skin whose `ResourceName` is "hero" and number 3 give the asset "hero_3".
Base::Ref<Sprite> LoadPicture(const HeroSkinConfig& skin, int number) {
    return AssetRef::Parse(Format("{0}_{1}", skin.ResourceName, number))->Load<Sprite>();
}

}  // namespace

HeroQualityRef::HeroQualityRef(const HeroConfigTable& heroes, const HeroQualityConfigTable& qualities) {
    // Each hero gets an entry, an empty one if its quality is missing, so `Item` throws only for
    // an unknown hero.
    for (const auto& [id, hero] : heroes.Rows()) _qualityRef.Add(id, qualities.GetRowData(hero->Quality));
}

// `Item` reads grade n at place n - 1, so the sorted rows of a hero must run from grade 1 without
// gaps.
HeroGradeRef::HeroGradeRef(const HeroGradeConfigTable& grades)
    : _gradeRef(GroupByLevel(grades.Rows(), &HeroGradeConfig::HeroId, *_sorter)) {}

int HeroGradeRef::GetMaxGrade(int heroID) const {
    const auto hero = ConfigManager::GetConfig<HeroConfigTable>()->GetRowData(heroID);
    const auto quality = ConfigManager::GetConfig<HeroQualityConfigTable>()->GetRowData(hero->Quality);
    // A quality that allows 6 grades gives 5 for a hero with only five grade rows.
    return std::min(quality->MaxGrade, _gradeRef[heroID].Count());
}

int HeroGradeRef::GetPictureNumber(int heroId, int level) const {
    const int maxGrade = GetMaxGrade(heroId);
    // Levels 1 and 2 give grade 2 and so picture 1; levels 3 and 4 give grade 3 and picture 2.
    // With a maximum grade of 5, level 20 comes to 11, is cut to 5 and gives picture 4.
    const int grade = Math::CeilToInt(static_cast<float>(level) * GradesPerLevel) + 1;
    if (grade < FirstPictureGrade) return FirstPictureGrade - 1;
    return (grade > maxGrade ? maxGrade : grade) - 1;
}

// The hero's rows are read before the skin's, so that a missing hero is the error told.
Base::Ref<Sprite> HeroGradeRef::GetHeroSpriteByLevel(int heroId, int level) const {
    const int number = GetPictureNumber(heroId, level);
    return LoadPicture(*PlayerFacts::WornSkin(heroId), number);
}

Base::Ref<Sprite> HeroGradeRef::GetHeroSprite(int heroId, int level, int skinID) const {
    const int number = GetPictureNumber(heroId, level);
    // The skin is looked up by its own id alone; the hero only decides the number.
    return LoadPicture(*PlayerFacts::SkinOf(skinID), number);
}

Base::Ref<Sprite> HeroGradeRef::GetHeroSpriteByGrade(int /*heroId*/, int grade, int skinID) const {
    // Takes the grade as given, without the cap of `GetPictureNumber`: grade 3 is picture 2 for
    // any hero.
    return LoadPicture(*PlayerFacts::SkinOf(skinID), grade - 1);
}

// As with grades, `Item` counts on levels that run from 1 without gaps, and `GetHeroMaxLevel`
// takes the number of rows as the highest level.
HeroLevelRef::HeroLevelRef(const HeroLevelConfigTable& levels)
    : _levelRef(GroupByLevel(levels.Rows(), &HeroLevelConfig::HeroId, *_sorter)) {}

}  // namespace App::Config::Ref
