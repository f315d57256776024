// The row of skill charges over a unit.
#include "ui/battle/SkillStatusBar.h"

void SkillStatusBar::SetCurrentShowCount(int count) {
    _currentShowCount = count;
    RefreshView();
}

void SkillStatusBar::SetCurrentEnableCount(int count) {
    _currentEnableCount = count;
    RefreshView();
}

void SkillStatusBar::Awake() {
    for (const auto& icon : _enableSkillList) icon->SetActive(false);
    for (const auto& overlay : _disabledSkillList) overlay->SetActive(false);
}

void SkillStatusBar::RefreshView() {
    const auto place = [this](const Ref<GameObject>& icon, int slot) {
        const float x = _itemWidth * slot - (_currentShowCount - 1) * 0.5f * _itemWidth;
        icon->GetTransform()->SetLocalPosition({x, 0, 0});
    };
    for (int slot = 0; slot < _enableSkillList.Count(); ++slot) {
        _enableSkillList[slot]->SetActive(slot < _currentShowCount);
        if (_isKeepHorizontalCenter && slot < _currentShowCount) place(_enableSkillList[slot], slot);
    }
    // Overlays beyond the shown count keep their state, so a shorter row leaves them as they were.
    for (int slot = 0; slot < _currentShowCount; ++slot) {
        _disabledSkillList[slot]->SetActive(slot >= _currentEnableCount);
        if (_isKeepHorizontalCenter) place(_disabledSkillList[slot], slot);
    }
}
