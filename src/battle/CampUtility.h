// Which camps heroes and lords belong to, and how many points they bring them.
#pragma once

#include "foundation/Prelude.h"

namespace App::Camp {

/// The id 0 is no camp.
class CampUtility {
public:
    static int GetHeroDefaultCampId(int heroId);
    static int GetHeroCampPoint(int heroId);
    static bool IsHeroInCamp(int heroId, int campId);

    static int GetLordDefaultCampId(int lordId);
    static int GetLordCampPoint(int lordId);
    static bool IsLordInCamp(int lordId, int campId);

    // Camp id to points. An id without a row counts for nothing.
    static Map<int, int> GetHeroesTotalCampPoint(const List<int>& heroIds);
    static Map<int, int> GetLordsTotalCampPoint(int lordId);
};

}  // namespace App::Camp
