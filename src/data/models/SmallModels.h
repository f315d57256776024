// The player models that add little or nothing to their stored fields.
#pragma once

#include "data/models/BaseSmallModels.h"
#include "data/models/BaseTrack.h"
#include "data/models/BaseUserInfo.h"
#include "foundation/Events.h"

class EnemyConfig;

namespace UserData {

class Bag : public BaseBag {};
class GrowthFund : public BaseGrowthFund {};
class ModuleUnlocked : public BaseModuleUnlocked {};
class UserInfo : public BaseUserInfo {};

class BonusBox : public BaseBonusBox {
public:
    /// Does not save.
    void UpdateBonus(int id, int count);
};

class DailyReset : public BaseDailyReset {
public:
    /// Does not save.
    void SetAutoMergeData(int key, int value);
};

class ElementTalent : public BaseElementTalent {
public:
    /// The battle rules that the grades reached grant.
    List<int> GetActiveRuleIds() const;
};

class Gallery : public BaseGallery {
public:
    /// Over all enemies of the gallery entry.
    int GetKillCount(int galleryId) const;
    Ref<EnemyConfig> GetFirstEnemyConfig(int galleryId) const;
};

class Skin : public BaseSkin, public GlobalEventSender {
public:
    bool HeroSkinBought(int id) const;
    void NotifyUpdateSkin();
};

class Track : public BaseTrack {
public:
    /// A new region has the user labels resolved again.
    void SetRegion(const std::string& value) override;
};

}  // namespace UserData
