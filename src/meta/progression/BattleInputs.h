// The bonuses that scripts put aside for the battles to come. Nothing here is stored.
#pragma once

#include "battle/modes/PropertyData.h"
#include "foundation/Prelude.h"
#include "foundation/Singleton.h"

namespace App::Gain {

enum class GainType { GamePlayX3Speed = 1, GamePlayDamageIncreaseRatio = 2, GamePlayAttackSpeedIncreaseRatio = 3 };

struct Gain {
    std::string Src;
    int Type = 0;
    float Value = 0;
};

/// One value for each source and type.
class GainManager : public Singleton<GainManager> {
public:
    /// True when it replaced a value.
    bool AddGain(const std::string& src, int type, float value);
    void RemoveGain(const std::string& src);
    void RemoveGain(const std::string& src, int type);
    /// The sum over all sources.
    float GetGain(int type) const;

private:
    List<Gain> _gains;
};

}  // namespace App::Gain

namespace App::Treasure {

class TreasureWarpData : public Singleton<TreasureWarpData> {
public:
    /// Treasure id to star level.
    Map<int, int>& Treasures() { return _treasures; }
    void SetTreasure(int id, int star) { _treasures.Set(id, star); }
    void ClearTreasures() { _treasures.Clear(); }
    List<Ref<GamePlay::ChapterSource::PropertyData>> GetTreasureProperties() const;

private:
    Map<int, int> _treasures;
};

}  // namespace App::Treasure

namespace App::GlobalTalent {

class GlobalTalentData : public Singleton<GlobalTalentData> {
public:
    List<int>& GlobalTalentValueConfigIds() { return *_globalTalentValueConfigIds; }
    List<int>& GlobalTalentConfigIds() { return _globalTalentConfigIds; }

    void AddGlobalTalentValue(int valueId);
    void RemoveGlobalTalentValue(int valueId);
    void SetGlobalTalentConfigId(int talentId);
    void ClearConfigList();

    /// An id below 1 asks for no talent, and so is always met.
    bool CheckGlobalTalentID(int talentId) const;
    /// The values that the mode does not forbid. For mode 0 the holder's own list, which a change to the result
    /// changes.
    ListRef<int> GetGlobalTalentValueListByMode(int mode) const;

private:
    ListRef<int> _globalTalentValueConfigIds = NewList<int>();
    List<int> _globalTalentConfigIds;
};

}  // namespace App::GlobalTalent

namespace App::TacticalOrder {

class TacticalOrderData : public Singleton<TacticalOrderData> {
public:
    static constexpr int NoSkill = -1;

    void SetTacticalOrderData(int pageId, int slot, int skillId);
    int GetSkillId(int pageId, int slot) const;

private:
    Map<int, Map<int, int>> _tacticalOrder;
};

}  // namespace App::TacticalOrder
