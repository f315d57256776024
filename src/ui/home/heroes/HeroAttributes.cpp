/*
 * Fills the rows that list a hero's attributes, each with its current value and the change the
 * next level brings. AttributeValues pairs the current level's row with the next one and writes
 * the differences into HeroAttributeItem, which picks the layout. SetAttribute stores the hero and
 * reveals the fixed rows one by one, then the optional ones.
 */
#include "ui/home/heroes/HeroAttributes.h"

#include "engine/animation/Animator.h"
#include "ui/home/heroes/HeroScreenSupport.h"

namespace App::UI::Hero {
namespace {

// The gap between one row and the next, and also the wait before the first.
constexpr float RowSeconds = 0.1f;

/// Drops the noise that the difference of two floats has in its last digits.
float Tidy(float value) {
    // Rounds to four decimals, in double so that the scaling adds no float error of its own. For
    // example, 1.3f - 1.2f is about 0.0999999 and becomes 0.1.
    return static_cast<float>(std::round(static_cast<double>(value) * 1e4) / 1e4);
}

}  // namespace

void HeroAttributeItem::SetTextTitleByKey(const std::string& key) {
    SetTextKey(_textTitle, key);
}

// For an attribute that is words rather than a number: only the plain text is shown, without a
// change or animation.
void HeroAttributeItem::SetTextValueByKey(const std::string& key) {
    SetShown(_txtDec, true);
    SetShown(_textBaseValue, false);
    SetShown(_animator, false);
    SetTextKey(_txtDec, key);
    SetTextKey(_textBaseValue, key);
}

// Chooses between three layouts. With 100 and a change of 20, the animated one shows 100 and 120,
// and the inline one shows 100 followed by +20. A change of 0 shows just 100, even when animation
// was asked for.
void HeroAttributeItem::SetTextValue(float current, float add, bool playAnimation) {
    SetShown(_txtDec, add == 0);
    SetShown(_textBaseValue, add != 0);
    SetShown(_animator, add != 0 && playAnimation);
    if (add == 0) {
        SetText(_txtDec, Format("{0}", current));
    } else if (playAnimation) {
        SetText(_textBaseValue, Format("{0}", current));
        SetText(_textNextValue, Format("{0}", Tidy(current + add)));
        _animator->Play("add");
    } else {
        // A negative number brings its own minus sign, so only a gain needs one added.
        SetText(_textBaseValue,
                Format("{0} <color #26d518><size=40>{1}{2}</size></color>", current, add > 0 ? "+" : "", Tidy(add)));
    }
}

void HeroAttributeItem::SetImage(const Ref<Sprite>& sprite) {
    SetPicture(_imageIcon, sprite);
}

namespace Detail {

// The parameters have been moved from by the time _next is set, so it reads the members, which
// relies on _hero and _row being declared before it. At the highest level _next is the same row,
// which makes every difference 0.
AttributeValues::AttributeValues(Ref<HeroConfig> hero, Ref<HeroLevelConfig> row, int level, int maxLevel)
    : _hero(std::move(hero)),
      _row(std::move(row)),
      _next(level < maxLevel ? ConfigManager::Instance()->HeroLevelRef()->Item(_hero->Id, level + 1) : _row) {}

// The index is the row's place in the list: attack description, damage, interval, then health for
// anything else. A damage of 100 now and 120 next is passed on as 100 with a change of 20.
void AttributeValues::FillFixed(HeroAttributeItem& item, int index, bool levelUp) const {
    const auto show = [&](auto column) {
        item.SetTextValue(static_cast<float>((*_row).*column), static_cast<float>((*_next).*column - (*_row).*column),
                          levelUp);
    };
    switch (index) {
        case 0: return item.SetTextValueByKey(_hero->AttackDescription);
        case 1: return show(&HeroLevelConfig::AttackDamage);
        // The interval comes from a different column depending on whether the level-up view or the
        // plain one is being filled.
        case 2: return show(levelUp ? &HeroLevelConfig::AttackInterval : &HeroLevelConfig::AttackIntervalShow);
        default: return show(&HeroLevelConfig::Hp);
    }
}

// The two item references are in-out: a row is created from the original the first time a hero
// needs it, then kept by the caller and reused. The result tells whether at least one of the two
// values is above 0.
bool AttributeValues::FillOptional(Ref<HeroAttributeItem>& duration, Ref<HeroAttributeItem>& extra,
                                   const Ref<HeroAttributeItem>& original, const Ref<Transform>& parent) const {
    const auto fill = [&](Ref<HeroAttributeItem>& item, float HeroLevelConfig::* column, const std::string& title,
                          const Ref<AssetRef>& icon) {
        const float value = (*_row).*column;
        if (value > 0 && !item) item = Instantiate(original, parent);
        // Mends a stale row: a hero without that value would still show the last hero's.
        SetShown(item, value > 0);
        if (value <= 0) return;
        item->SetTextTitleByKey(title);
        // Optional rows always use the inline form: 2.5 now and 3 next reads 2.5 followed by +0.5.
        item->SetTextValue(value, (*_next).*column - value, false);
        item->SetImage(LoadSprite(icon));
    };
    fill(duration, &HeroLevelConfig::EffectDuration, _hero->EffectDurationDescription, _hero->EffectDurationIcon);
    fill(extra, &HeroLevelConfig::ExtraAttributeValue, _hero->ExtraAttributeDescription, _hero->ExtraAttributeIcon);
    return _row->EffectDuration > 0 || _row->ExtraAttributeValue > 0;
}

}  // namespace Detail

// Covers only the fixed rows; FillOptional shows or hides the optional ones itself.
void HeroAttributes::HideAttributeNodes() {
    for (const auto& item : _normalAttributeItems) SetShown(item, false);
}

void HeroAttributes::SetAttribute(int heroId, int currentLevel, int heroMaxLevel, const Ref<HeroConfig>& heroConfig,
                                  const Ref<HeroLevelConfig>& heroLevelConfig) {
    _heroId = heroId;
    _currentLevel = currentLevel;
    _heroMaxLevel = heroMaxLevel;
    _heroConfig = heroConfig;
    _heroLevelConfig = heroLevelConfig;

    const Detail::AttributeValues values(_heroConfig, _heroLevelConfig, _currentLevel, _heroMaxLevel);
    float delay = RowSeconds;
    // With four rows the delays are 0.1, 0.2, 0.3 and 0.4 seconds, and the optional rows follow at
    // 0.5.
    for (int i = 0; i < _normalAttributeItems.Count(); ++i, delay += RowSeconds) {
        // Each callback holds its own copies of the values and the item, so a later SetAttribute
        // does not alter what a pending one writes.
        InvokeAfter(delay, [values, item = _normalAttributeItems[i], i] {
            SetShown(item, true);
            values.FillFixed(*item, i, true);
        });
    }
    // Needs the panel itself, unlike the callbacks above, because FillOptional may store newly
    // created rows in its fields.
    InvokeAfter(delay, BindWeak(this, [this, values] {
                    values.FillOptional(_durationAttributeItem, _specialAttributeItem, _heroAttributeItem,
                                        _nodeContent);
                }));
}

}  // namespace App::UI::Hero
