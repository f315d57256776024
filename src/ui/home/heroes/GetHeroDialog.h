// Celebrates a hero that has just been summoned from its cards.
#pragma once

#include "foundation/layers/PopupLayerContent.h"
#include "ui/home/heroes/HeroItem.h"

namespace Engine {
class ParticleSystem;
}

namespace App::UI::Hero {

/// Can be closed once its animation has ended.
class GetHeroDialog : public PopupLayerContent {
public:
    static void Show(const Ref<HeroConfig>& config);

    /// The bag no longer holds the cards that were spent.
    void Initialize(const Ref<HeroConfig>& config);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    /// `cards` is the count that `Initialize` took.
    void ShowSummoned(const HeroConfig& hero, int cards);
    void ShowDescription();
    void ClickClose();

    Ref<Text> _textName;
    Ref<Text> _textDes;
    Ref<Oxbow::UI::Button> _buttonClose;
    Ref<HeroItemBase> _heroItem;
    Ref<Image> _imageProgress;
    Ref<GameObject> _nodeUpgradeProgress;
    Ref<GameObject> _nodeUpgradeProgressArrow;
    Ref<GameObject> _nodeFragment;
    Ref<Text> _textGradeProgress;
    // Two effects for most heroes, and two for those of the highest quality.
    Ref<ParticleSystem> _itemParticle;
    Ref<ParticleSystem> _itemParticle2;
    Ref<ParticleSystem> _itemParticle3;
    Ref<ParticleSystem> _itemParticle4;

    Ref<Transform> _nodeDes;
    Ref<Text> _txtContinue;
};

}  // namespace App::UI::Hero
