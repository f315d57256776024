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

void SkillStatusBar::RefreshView() {
    const auto place = [this](const List<Ref<GameObject>>& icons, int firstShown) {
        for (int slot = 0; slot < icons.Count(); ++slot) {
            icons[slot]->SetActive(slot >= firstShown && slot < _currentShowCount);
            if (!_isKeepHorizontalCenter || slot >= _currentShowCount) continue;
            const float x = _itemWidth * slot - (_currentShowCount - 1) * 0.5f * _itemWidth;
            icons[slot]->GetTransform()->SetLocalPosition({x, 0, 0});
        }
    };
    place(_enableSkillList, 0);
    place(_disabledSkillList, _currentEnableCount);
}
