// The pieces of the pause screen.
#pragma once

#include "ui/battle/skills/SkillItem.h"

class HeroConfig;

namespace App::UI::Hero {
class SkillCampItem;
class SkillCoreItem;
}  // namespace App::UI::Hero

namespace App::GamePlay::UI {

/// One hero, with the skills that it has learned in this battle.
class HeroSkillDetailsItem : public Component {
public:
    /// `index` is the panel's place in its row, and `action` the detail listener of its skills.
    void SetHeroSkill(int id, int level, const List<Ref<SkillValueConfig>>& skillList, int index,
                      const Action<Ref<SkillItem>>& action, bool cancelClick);
    void LoadSkillCore();
    void LoadSkillCamp();

protected:
    void Awake() override;

private:
    void ShowHero() const;
    void OnClickItem();

    Ref<Image> _heroBg;
    Ref<Image> _heroQuality;
    Ref<Image> _heroIcon;
    Ref<Image> _attributeBg;
    Ref<Image> _attributeIcon;
    Ref<Transform> _skillContent;
    Ref<SkillItem> _skillItemTemplate;
    Ref<App::UI::Hero::SkillCoreItem> _skillCoreItemTemplate;
    Ref<App::UI::Hero::SkillCampItem> _skillCampItemTemplate;
    Ref<Oxbow::UI::Button> _itemButton;
    Ref<GameObject> _coreNode;
    Ref<Material> _quelity6Material;
    Ref<GameObject> _quelity6FilowNode;

    Map<int, Ref<SkillItem>> _skillItemMap;
    List<Ref<App::UI::Hero::SkillCoreItem>> _skillCoreItemList;
    List<Ref<App::UI::Hero::SkillCampItem>> _skillCampItemList;
    int _heroID = 0;
    int _level = 0;
    List<int> _skillValueIDList;
    bool _cancelClick = false;
};

class GainSkillItem : public Component {
public:
    void FreshUI(int gainId);

private:
    Ref<App::UI::Utility::UIGrayscaleImage> _imageIcon;
};

/// For scripts: a hero with all its skills, each locked until it is filled.
class GamePauseHeroItem : public Component {
public:
    const Map<int, Ref<SkillItem>>& SkillItems() const { return _skillItems; }
    void FreshUI(const Ref<HeroConfig>& heroConfig);
    void FreshSkillItemUI(int skillId, const Ref<SkillValueConfig>& skillValueConfig);

private:
    Ref<Transform> _skillsNode;
    Ref<SkillItem> _skillItem;
    Ref<Image> _imageIcon;
    Map<int, Ref<SkillItem>> _skillItems;
};

}  // namespace App::GamePlay::UI
