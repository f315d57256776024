// The icons of a hero's core and camp skills.
#pragma once

#include <optional>

#include "ui/common/effects/UIGrayscaleImage.h"
#include "ui/home/HomeWidgets.h"

namespace App::UI::Hero {

class HeroSkillIcon : public Component {
public:
    /// An id without a row leaves the picture as it is.
    virtual void SetData(int skillID) = 0;
    void SetLocked(bool isLock);
    virtual void OnClickShowDetail() = 0;

protected:
    void Awake() override;

    Ref<Utility::UIGrayscaleImage> _skillBg;
    Ref<Utility::UIGrayscaleImage> _skillIcon;
    Ref<Oxbow::UI::Button> _button;
    int _skillID = 0;
};

class SkillCoreItem : public HeroSkillIcon {
public:
    void SetData(int skillID) override;
    void OnClickShowDetail() override;
};

class SkillCampItem : public HeroSkillIcon {
public:
    void SetData(int skillID) override;
    void OnClickShowDetail() override;
};

/// Shows one of `items` for each id and hides the rest. Missing items are copied from `original`. Without `locked`
/// each item keeps the look it has.
template <class Item>
void ShowSkillIcons(List<Ref<Item>>& items, const Ref<Item>& original, const Ref<Transform>& parent,
                    const List<int>& ids, std::optional<bool> locked) {
    while (items.Count() < ids.Count()) items.Add(AddShown(original, parent));
    for (int i = 0; i < items.Count(); ++i) {
        SetShown(items[i], ids.HasIndex(i));
        if (!ids.HasIndex(i)) continue;
        items[i]->SetData(ids[i]);
        if (locked) items[i]->SetLocked(*locked);
    }
}

}  // namespace App::UI::Hero
