// The player's lords, their equipment and their talents, as the database keeps them. No setter here saves.
#pragma once

#include "base/Json.h"
#include "base/List.h"
#include "base/Marks.h"

namespace App::Lord {

/// A lord's worn list as the store and the server write it: an array of unique ids.
class WornEquipsJsonConverter {
public:
    static Base::Json Write(const Base::ListRef<int>& equips);
    static Base::ListRef<int> Read(const Base::Json& json);
};

class Lord : public Base::Object {
public:
    Lord() = default;
    // Copied, not moved: a script that patches the constructor is handed the same arguments.
    Lord(int star, int lv, Base::ListRef<int> equips) : _lordEquips(equips), _star(star), _level(lv) {}

    /// The unique ids of what the lord wears.
    const Base::ListRef<int>& LordEquips() const { return _lordEquips; }
    int Star() const { return _star; }
    int Level() const { return _level; }

    /// Keeps the list it is given, which its giver may go on changing.
    void UpdateEquips(Base::ListRef<int> equips) { _lordEquips = std::move(equips); }
    void UpdateStar(int star) { _star = star; }
    void UpdateLevel(int lv) { _level = lv; }

private:
    // Mends a crash: a lord sent without "equips" wears an empty list, never none, when worn lists are compared.
    SAVED_AS("equips") ENCODED_BY(WornEquipsJsonConverter) Base::ListRef<int> _lordEquips = Base::NewList<int>();
    SAVED_AS("star") int _star = 0;
    SAVED_AS("lv") int _level = 0;
};

class LordEquip : public Base::Object {
public:
    LordEquip() = default;
    LordEquip(int configId, int level) : _configId(configId), _level(level) {}

    int ConfigId() const { return _configId; }
    int Level() const { return _level; }

    void UpdateEquipConfigId(int configId) { _configId = configId; }
    void UpdateEquipLevel(int level) { _level = level; }

private:
    SAVED_AS("confId") int _configId = 0;
    SAVED_AS("lv") int _level = 0;
};

/// Shared by all lords.
class LordTalent : public Base::Object {
public:
    int NormalLevel() const { return _normalLevel; }
    int SkillLevel() const { return _skillLevel; }

    void SetNormalLevel(int level) { _normalLevel = level; }
    void SetSkillLevel(int level) { _skillLevel = level; }

private:
    SAVED_AS("normal") int _normalLevel = 0;
    SAVED_AS("skill") int _skillLevel = 0;
};

}  // namespace App::Lord
