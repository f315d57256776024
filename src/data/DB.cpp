/*
 * Fills the weak model pointers of `DB` by having the data manager create the models in a fixed
 * order.
 */
#include "data/DB.h"

#include "data/store/DataManager.h"

namespace {

// The comma fold runs from left to right, so the order of the arguments is the order of creation.
template <class... Models>
void CreateInOrder(Base::Weak<Models>&... models) {
    ((models = DataManager::I()->Create<Models>()), ...);
}

}  // namespace

void DB::Init() {
    CreateInOrder(Bag, BonusBox, DailyReset, ElementTalent, Gallery, GrowthFund, Hero, Lords, ModuleUnlocked, Power,
                  Skin, Track, User, UserInfo);
}
