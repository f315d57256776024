// Answers which heroes can be, or have been, transferred into their demon-king form.
#pragma once

#include "config/tables/HeroBondTables.h"

namespace App::Config::Ref {

/// Heroes without such a form give empty, 0 or false.
class HeroDemonKingRef : public Object {
public:
    explicit HeroDemonKingRef(const HeroDemonKingConfigTable& table);

    bool ExistTransferHero(int heroID) const { return _originHeroDic.ContainsKey(heroID); }
    Base::Ref<HeroDemonKingConfig> GetDemonKingConfigByOriginHeroID(int heroID) const;
    int GetDemonKingHeroNeedLevelByOriginHeroID(int heroID) const;
    int GetOriginHeroIDByDemonKingHeroID(int heroID) const;
    bool IsDemonKingHero(int heroID) const;

    bool HeroIsTransfered(int heroID) const;
    bool HeroCanTransfer(int heroID) const;
    /// The id under which the player owns the hero now.
    int GetHeroTransferedHeroID(int heroID) const;

private:
    Map<int, Base::Ref<HeroDemonKingConfig>> _originHeroDic;
    Map<int, int> _originHeroNeedLevelDic;
    Map<int, int> _demonKingHeroID2OriginHeroIDDic;
};

}  // namespace App::Config::Ref
