// The rows that show a hero's values at one level, and what the next level adds.
#pragma once

#include "ui/home/HomeWidgets.h"

class HeroConfig;
class HeroLevelConfig;

namespace Engine {
class Animator;
}

namespace App::UI::Hero {

class HeroAttributeItem : public Component {
public:
    void SetTextTitleByKey(const std::string& key);
    void SetTextValueByKey(const std::string& key);
    /// With `playAnimation` the new value slides in; without, the increase stands beside the present one.
    void SetTextValue(float current, float add, bool playAnimation);
    void SetImage(const Ref<Sprite>& sprite);

private:
    Ref<Image> _imageIcon;
    Ref<Text> _textTitle;
    Ref<Text> _textBaseValue;
    Ref<Animator> _animator;
    Ref<Text> _textNextValue;
    Ref<Text> _txtDec;
};

namespace Detail {

/// Fills rows from a level of a hero.
class AttributeValues {
public:
    AttributeValues(Ref<HeroConfig> hero, Ref<HeroLevelConfig> row, int level, int maxLevel);

    /// The fixed rows are the attack, its damage, its interval and the hit points.
    void FillFixed(HeroAttributeItem& item, int index, bool levelUp) const;
    /// Makes the two rows when they are first needed. False when the hero has neither value.
    bool FillOptional(Ref<HeroAttributeItem>& duration, Ref<HeroAttributeItem>& extra,
                      const Ref<HeroAttributeItem>& original, const Ref<Transform>& parent) const;

private:
    Ref<HeroConfig> _hero;
    Ref<HeroLevelConfig> _row;
    /// `_row` again at the highest level.
    Ref<HeroLevelConfig> _next;
};

}  // namespace Detail

/// Reveals its rows one after another.
class HeroAttributes : public Component {
public:
    void HideAttributeNodes();
    void SetAttribute(int heroId, int currentLevel, int heroMaxLevel, const Ref<HeroConfig>& heroConfig,
                      const Ref<HeroLevelConfig>& heroLevelConfig);

private:
    Ref<Transform> _nodeContent;
    Ref<HeroAttributeItem> _heroAttributeItem;
    List<Ref<HeroAttributeItem>> _normalAttributeItems;
    Ref<HeroAttributeItem> _durationAttributeItem;
    Ref<HeroAttributeItem> _specialAttributeItem;
    int _heroId = 0;
    int _currentLevel = 0;
    int _heroMaxLevel = 0;
    Ref<HeroConfig> _heroConfig;
    Ref<HeroLevelConfig> _heroLevelConfig;
};

}  // namespace App::UI::Hero
