// Which camps heroes and lords belong to, and how many points they bring them.
#include "battle/CampUtility.h"

#include "config/ConfigManager.h"
#include "config/indexes/HeroRefs.h"
#include "config/tables/LordTables.h"
#include "foundation/extend/ListExtend.h"

namespace App::Camp {

namespace {

// Answers camp questions straight from the config tables and keeps no state of its own. The
// single-id lookups use a row without checking that it exists, so they need a valid id, while the
// two totals look rows up leniently and skip unknown ids.
const List<int>& HeroCamps(int heroId) {
    return ConfigManager::GetConfig<HeroConfigTable>()->GetRowData(heroId)->HeroCamp;
}

const List<int>& LordCamps(int lordId) {
    return ConfigManager::GetConfig<LordConfigTable>()->GetRowData(lordId)->LordCamp;
}

}  // namespace

int CampUtility::GetHeroDefaultCampId(int heroId) {
    return ListExtend::First(HeroCamps(heroId));
}

int CampUtility::GetHeroCampPoint(int heroId) {
    return ConfigManager::Instance()->HeroQualityRef()->Item(heroId)->CampPoint;
}

bool CampUtility::IsHeroInCamp(int heroId, int campId) {
    // The zero tests come first, so an empty hero slot or camp is answered without touching the
    // table.
    return heroId != 0 && campId != 0 && HeroCamps(heroId).Contains(campId);
}

int CampUtility::GetLordDefaultCampId(int lordId) {
    return ListExtend::First(LordCamps(lordId));
}

int CampUtility::GetLordCampPoint(int lordId) {
    // Points hang on the quality and not on the lord, so this takes two lookups: lord to quality,
    // then quality to points.
    const int quality = ConfigManager::GetConfig<LordConfigTable>()->GetRowData(lordId)->Quality;
    return ConfigManager::GetConfig<LordQualityConfigTable>()->GetRowData(quality)->CampPoint;
}

bool CampUtility::IsLordInCamp(int lordId, int campId) {
    return lordId != 0 && campId != 0 && LordCamps(lordId).Contains(campId);
}

Map<int, int> CampUtility::GetHeroesTotalCampPoint(const List<int>& heroIds) {
    Map<int, int> points;
    const auto heroes = ConfigManager::GetConfig<HeroConfigTable>();
    for (const int heroId : heroIds) {
        const auto hero = heroes->Rows().GetOrDefault(heroId);
        for (const int camp : hero ? hero->HeroCamp : List<int>()) {
            // Points add up per camp, and an id listed twice counts twice: a 3-point hero in camps
            // 1 and 2 and a 5-point hero in camp 2 give 3 for camp 1 and 8 for camp 2.
            if (camp != 0) points.GetOrAdd(camp) += GetHeroCampPoint(heroId);
        }
    }
    return points;
}

Map<int, int> CampUtility::GetLordsTotalCampPoint(int lordId) {
    Map<int, int> points;
    const auto lord = ConfigManager::GetConfig<LordConfigTable>()->Rows().GetOrDefault(lordId);
    if (!lord) return points;
    const int point = GetLordCampPoint(lordId);
    for (const int camp : lord->LordCamp) {
        // `TryAdd` keeps the first entry, so a camp repeated in the row does not count again.
        if (camp != 0) points.TryAdd(camp, point);
    }
    return points;
}

}  // namespace App::Camp
