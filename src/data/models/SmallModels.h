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
    /// The battle rules that the grades reached grant, node by node. Nothing is read before a walk starts, and each
    /// walk reads the grades as they are then; a grade without a row gives no rule.
    class RuleIdSequence {
    public:
        class NOT_REFLECTED Iterator {
        public:
            using value_type = int;
            using difference_type = std::ptrdiff_t;

            Iterator(Map<int, int>::const_iterator at, Map<int, int>::const_iterator end);
            int operator*() const { return _ruleId; }
            Iterator& operator++();
            Iterator operator++(int) {
                Iterator before = *this;
                ++*this;
                return before;
            }
            bool operator==(const Iterator& other) const { return _at == other._at; }

        private:
            /// Stops at the first entry, from here on, whose grade has a row.
            void Settle();

            Map<int, int>::const_iterator _at;
            Map<int, int>::const_iterator _end;
            int _ruleId = 0;
        };

        using value_type = int;
        using const_iterator = Iterator;

        explicit RuleIdSequence(const Ref<ElementTalent>& model) : _model(model) {}
        Iterator begin() const;
        Iterator end() const;

    private:
        Ref<ElementTalent> _model;
    };

    RuleIdSequence GetActiveRuleIds() const;
};

class Gallery : public BaseGallery {
public:
    /// Over all enemies of the gallery entry, as the database's gallery records them.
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
