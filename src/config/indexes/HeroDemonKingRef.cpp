// Answers which heroes can be, or have been, transferred into their demon-king form.
#include "config/indexes/HeroDemonKingRef.h"

#include "base/Parse.h"
#include "base/Text.h"
#include "config/ConfigManager.h"
#include "config/indexes/PlayerFacts.h"

namespace App::Config::Ref {

// Splits each requirement into origin hero and needed level: "1001:60" files the row under hero
// 1001 with level 60. Text without two integers in front fails here, while the index is built.
HeroDemonKingRef::HeroDemonKingRef(const HeroDemonKingConfigTable& table) {
    for (const auto& [id, row] : table.Rows()) {
        const auto requirement = Strings::Split(row->Requirement, ':');
        const int origin = ParseInt(requirement[0]);
        _originHeroDic.Set(origin, row);
        _originHeroNeedLevelDic.Set(origin, ParseInt(requirement[1]));
        _demonKingHeroID2OriginHeroIDDic.Set(row->DemonHeroId, origin);
    }
}

Base::Ref<HeroDemonKingConfig> HeroDemonKingRef::GetDemonKingConfigByOriginHeroID(int heroID) const {
    return _originHeroDic.GetOrDefault(heroID);
}

int HeroDemonKingRef::GetDemonKingHeroNeedLevelByOriginHeroID(int heroID) const {
    return _originHeroNeedLevelDic.GetOrDefault(heroID);
}

int HeroDemonKingRef::GetOriginHeroIDByDemonKingHeroID(int heroID) const {
    return _demonKingHeroID2OriginHeroIDDic.GetOrDefault(heroID);
}

bool HeroDemonKingRef::IsDemonKingHero(int heroID) const {
    // Looks at the row keys of the table that the manager holds now, not at the maps filled by the
    // constructor.
    return ConfigManager::GetConfig<HeroDemonKingConfigTable>()->Rows().ContainsKey(heroID);
}

bool HeroDemonKingRef::HeroIsTransfered(int heroID) const {
    // The existence test must come first, as the lookup by index relies on an entry. A form that
    // the player does not own counts as level 0.
    return ExistTransferHero(heroID) && PlayerFacts::HeroLevel(_originHeroDic[heroID]->Id).value_or(0) > 0;
}

bool HeroDemonKingRef::HeroCanTransfer(int heroID) const {
    if (!ExistTransferHero(heroID)) return false;
    const int level = PlayerFacts::HeroLevel(heroID).value_or(0);
    // The first test refuses a hero that is not owned even where the needed level is 0.
    return level > 0 && level >= _originHeroNeedLevelDic[heroID];
}

int HeroDemonKingRef::GetHeroTransferedHeroID(int heroID) const {
    // An id that is itself a key of the demon-king table is returned unchanged, even if it is also
    // the origin of a further form.
    return HeroIsTransfered(heroID) && !IsDemonKingHero(heroID) ? _originHeroDic[heroID]->Id : heroID;
}

}  // namespace App::Config::Ref
