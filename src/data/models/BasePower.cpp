/*
 * Zeroes the power figures, renews the maps and binds the public containers to those maps at
 * construction.
 */
#include "data/models/BasePower.h"

#include "data/store/ContainerBinding.h"

namespace UserData {

BasePower::BasePower() {
    BasePower::InitData();
    BindContainer(*this, Heroes, heroes, "heroes");
    BindContainer(*this, Lords, lords, "lords");
    BindContainer(*this, LordEquips, lordEquips, "lordEquips");
}

void BasePower::InitData() {
    Renew(heroes);
    Renew(lords);
    Renew(lordEquips);
    // Assigned directly, without the `Store` call that the setters make.
    lordTalent = 0;
    globalTalent = 0;
    rune = 0;
    treasure = 0;
    InitDataFinish();
}

}  // namespace UserData
