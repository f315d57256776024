/*
 * Gives the lord fields their starting values and binds the three containers to them, values
 * first.
 */
#include "data/models/BaseLords.h"

#include "data/store/ContainerBinding.h"

namespace UserData {

BaseLords::BaseLords() {
    BaseLords::InitData();
    BindContainer(*this, Lords, lords, "lords");
    BindContainer(*this, Equips, equips, "equips");
    BindContainer(*this, ActivityLordAppear, activityLordAppear, "activityLordAppear");
}

void BaseLords::InitData() {
    curLord = 0;
    Renew(lords);
    maxId = 0;
    Renew(equips);
    // A fresh record instead of a null reference, so `Talent()` has an object to return after a
    // reset.
    talent = New<App::Lord::LordTalent>();
    activityLordAppear.Clear();
    InitDataFinish();
}

}  // namespace UserData
