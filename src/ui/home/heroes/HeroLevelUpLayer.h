// Celebrates a hero's new level.
#pragma once

#include "foundation/layers/PopupLayerContent.h"
#include "ui/home/heroes/HeroAttributes.h"
#include "ui/home/heroes/HeroItem.h"

namespace Engine {
class ParticleSystem;
}

namespace App::GamePlay::UI {
class SkillItem;
}

namespace App::UI::Hero {

/// Spends the cards, shows the new level, its values and any new skill, and only then can be closed.
class HeroLevelUpLayer : public PopupLayerContent {
public:
    static Ref<HeroLevelUpLayer> Create();

    /// `level` is the one that the hero has just left.
    void SetData(int id, int level, const Ref<HeroConfig>& config);
    void SetDemonKingUI(int heroID);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowReady(bool ready);
    /// `count` is what is left after spending `costCount`.
    void SpendCards(int count, int costCount);
    /// Without `heroNextLevelConfig` the hero is past its last level.
    void ShowNewLevel(const HeroConfig& hero, int id, int newLevel, int heroMaxLevel,
                      const Ref<HeroLevelConfig>& heroNextLevelConfig, int count);
    void ShowNewSkill(const HeroConfig& hero, int newLevel);

    Ref<Text> _textName;
    Ref<Oxbow::UI::Button> _buttonClose;
    Ref<HeroAttributes> _heroAttributes;
    Ref<HeroItemBase> _heroItem;
    Ref<Image> _imageProgress;
    Ref<Image> _imageLevelBg;
    Ref<GameObject> _nodeUpgradeProgress;
    Ref<GameObject> _nodeUpgradeProgressArrow;
    Ref<GameObject> _nodeMaxProgress;
    Ref<Text> _textGradeProgress;
    Ref<Text> _textMax_Count;
    /// Shown and hidden with its parent.
    Ref<GamePlay::UI::SkillItem> _skillItem;
    Ref<Text> _textSkillDesc;
    Ref<Animator> _itemAnimator;
    // Two effects for most heroes, and two for those of the highest quality.
    Ref<ParticleSystem> _itemParticle;
    Ref<ParticleSystem> _itemParticle2;
    Ref<ParticleSystem> _itemParticle3;
    Ref<ParticleSystem> _itemParticle4;

    Ref<GameObject> _nodeFragment;
    Ref<GameObject> _nodeCloseTip;
    Ref<GameObject> _progressNode;
};

}  // namespace App::UI::Hero
