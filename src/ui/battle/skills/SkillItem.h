// The small icon of a skill, and its description.
#pragma once

#include "foundation/layers/LayerContent.h"
#include "foundation/widgets/Button.h"
#include "ui/common/WidgetParts.h"
#include "ui/common/effects/UIGrayscaleImage.h"

class SkillValueConfig;

namespace App::GamePlay::UI {

/// Describes a skill with its value in the running battle, or else with its least value and its heroes.
class SkillItemDetail : public LayerContent {
public:
    const Ref<Transform>& Content() const { return _content; }
    void Initialize(const Ref<SkillValueConfig>& config, const std::string& detailAddLockInfo);

private:
    Ref<Transform> _content;
    Ref<Text> _text;
    Ref<Transform> _contentRelation;
    Ref<Image> _imageHeadIcon;
};

class SkillItem : public Component {
public:
    /// Whether the skill's value may be shown.
    bool ShowAttribute = false;

    const Ref<::SkillValueConfig>& SkillValueConfig() const { return _skillValueConfig; }
    /// Each call counts as one more gain of the skill, for the item's whole life.
    void FreshUI(const Ref<::SkillValueConfig>& config, bool showCount);
    /// For a hero's own skill, which has one value row.
    void FreshUI(int skillId);
    void SetLocked(bool isLock);
    void SetLockLevel(bool isLocked, int level);
    void SetTipsType(int type) { _tipsType = type; }

    /// Makes a tap open the skill's dialog. `action` is only kept, for scripts.
    void SetShowDetailListener(Action<Ref<SkillItem>> action);
    void ClickShowDetail();
    /// The dialog closes by itself.
    void CloseSkillItemDetail() {}

private:
    void ShowPictures(int skillId);

    Ref<App::UI::Utility::UIGrayscaleImage> _imageBg;
    Ref<App::UI::Utility::UIGrayscaleImage> _imageIcon;
    /// By grade.
    List<Ref<Sprite>> _backgroundSprites;
    /// Also shows the level that unlocks the skill.
    Ref<Text> _textCount;
    Ref<Oxbow::UI::Button> _button;
    Ref<Text> _textAttribute;

    int _count = 0;
    Ref<::SkillValueConfig> _skillValueConfig;
    Action<Ref<SkillItem>> _actionSkillItem;
    Ref<SkillItemDetail> _skillItemDetail;
    int _tipsType = -1;
    std::string _detailAddLockInfo;
};

}  // namespace App::GamePlay::UI
