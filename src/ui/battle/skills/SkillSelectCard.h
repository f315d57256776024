// The large card of one skill on offer.
#pragma once

#include "battle/BattleFwd.h"
#include "foundation/widgets/Button.h"
#include "ui/common/WidgetParts.h"

class SkillConfig;
class SkillValueConfig;

namespace App::GamePlay {

class SkillSelectCard : public Component {
public:
    const Ref<Oxbow::UI::Button>& Button() const { return _button; }
    void SetContent(const Ref<SkillValueConfig>& valueConfig, float value, const Ref<Game>& game);
    void SetRecommend(bool show) { App::UI::SetShown(_recommendIcon, show); }

protected:
    void Awake() override { _backgroundImage = _button->GetComponent<Image>(); }

private:
    /// False when the skill counts a hero's weapons but belongs to no hero.
    bool ShowCountTip(const SkillConfig& skill, int grade) const;
    void ShowTacticalOrder(const SkillConfig& skill) const;

    Ref<Text> _nameText;
    Ref<Oxbow::UI::Button> _button;
    Ref<Image> _imageIcon;
    Ref<Image> _imageBg;
    // By grade.
    List<Ref<Sprite>> _backgroundSprites;
    List<Ref<Sprite>> _skillBgSprites;
    Ref<Text> _textAttribute;
    Ref<GameObject> _recommendIcon;

    // How many of a hero's weapons lie on the board.
    Ref<Image> _countTip;
    Ref<Image> _countTipIcon;
    Ref<Text> _countTipText;
    List<Color> _tipColors;

    // By skill type.
    List<Ref<Sprite>> _tacticalOrderIconBgs;
    List<Ref<Sprite>> _tacticalOrderDescBgs;
    Ref<Image> _tacticalOrderIconBg;
    Ref<Image> _tacticalOrderDescBg;
    Ref<Image> _tacticalOrderIcon;
    Ref<Text> _tacticalOrderNumber;

    Ref<Image> _backgroundImage;
    Weak<Game> _game;
};

}  // namespace App::GamePlay
