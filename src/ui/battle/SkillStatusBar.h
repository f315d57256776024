// The row of skill charges over a unit.
#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

/// Every setter redraws.
class SkillStatusBar : public Component {
public:
    int CurrentShowCount() const { return _currentShowCount; }
    void SetCurrentShowCount(int count);
    int CurrentEnableCount() const { return _currentEnableCount; }
    void SetCurrentEnableCount(int count);
    int CurrentDisableCount() const { return _currentShowCount - _currentEnableCount; }
    void SetCurrentDisableCount(int count) { SetCurrentEnableCount(_currentShowCount - count); }
    void RefreshView();

protected:
    void Awake() override;

private:
    /// Each slot has its lit icon here, and the overlay that dims it in the other list.
    List<Ref<GameObject>> _enableSkillList;
    List<Ref<GameObject>> _disabledSkillList;
    bool _isKeepHorizontalCenter = false;
    float _itemWidth = 0;
    int _currentShowCount = 0;
    int _currentEnableCount = 0;
};
