/*
 * Sets the stored hero fields to their starting values and ties each public container to its field
 * and storage name. The constructor does both; a later `InitData` resets the fields without
 * binding again.
 */
#include "data/models/BaseHero.h"

#include "data/store/ContainerBinding.h"

namespace UserData {

BaseHero::BaseHero() {
    // A virtual call made during construction stops at this class, so the `InitDataFinish` that
    // ends this step is the empty one, even if a derived model overrides it.
    BaseHero::InitData();
    BindContainer(*this, Contents, contents, "contents");
    BindContainer(*this, Appear, appear, "appear");
    BindContainer(*this, Talents, talents, "talents");
    BindContainer(*this, ViewedTalentHeroes, viewedTalentHeroes, "viewedTalentHeroes");
    BindContainer(*this, ActivityAppears, activityAppears, "activityAppears");
    BindContainer(*this, Equips, equips, "equips");
    BindContainer(*this, Skins, skins, "skins");
    BindContainer(*this, BoughtSkins, boughtSkins, "boughtSkins");
    BindContainer(*this, GuardianHero, guardianHero, "guardianHero");
    BindContainer(*this, ActivityGuardianAppears, activityGuardianAppears, "activityGuardianAppears");
}

void BaseHero::InitData() {
    Renew(contents);
    // Built from `SlotCount`, 4, and not cleared like the plain lists, as a line-up is an array of
    // slots.
    appear = List<int>(SlotCount);
    Renew(talents);
    viewedTalentHeroes.Clear();
    activityAppears.Clear();
    Renew(equips);
    Renew(skins);
    Renew(boughtSkins);
    guardianHero = List<int>(SlotCount);
    activityGuardianAppears.Clear();
    InitDataFinish();
}

}  // namespace UserData
