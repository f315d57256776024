// The player database: one object of each model.
#pragma once

#include "data/models/Hero.h"
#include "data/models/Lords.h"
#include "data/models/Power.h"
#include "data/models/SmallModels.h"
#include "data/models/User.h"

/// The data manager owns the models; these are empty until `Init`.
class DB {
public:
    /// Creates the models with their initial values, reading and writing nothing. Throws the second time.
    static void Init();

    static inline Base::Weak<UserData::Bag> Bag;
    static inline Base::Weak<UserData::BonusBox> BonusBox;
    static inline Base::Weak<UserData::DailyReset> DailyReset;
    static inline Base::Weak<UserData::ElementTalent> ElementTalent;
    static inline Base::Weak<UserData::Gallery> Gallery;
    static inline Base::Weak<UserData::GrowthFund> GrowthFund;
    static inline Base::Weak<UserData::Hero> Hero;
    static inline Base::Weak<UserData::Lords> Lords;
    static inline Base::Weak<UserData::ModuleUnlocked> ModuleUnlocked;
    static inline Base::Weak<UserData::Power> Power;
    static inline Base::Weak<UserData::Skin> Skin;
    static inline Base::Weak<UserData::Track> Track;
    static inline Base::Weak<UserData::User> User;
    static inline Base::Weak<UserData::UserInfo> UserInfo;
};
