// The card that introduces a kind of enemy when it first shows up in a battle.
#pragma once

#include "foundation/Events.h"
#include "ui/battle/BattleScreenFwd.h"

namespace App::UI::Home {
class AttributeResistance;
}

namespace App::GamePlay {
class NewEnemyAppearedEvent;
}

namespace App::GamePlay::UI {

/// The script on its object fills the description in "SetDesc".
class EnemyInformTip : public Engine::Component {
public:
    void OnNewEnemyAppeared(const NewEnemyAppearedEvent& event);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowFigure(const Enemy& enemy);
    void Slide(const GameViewConst& view);

    Ref<RectTransform> _root;
    Ref<RectTransform> _appearanceRoot;
    Ref<Text> _text;
    Ref<Material> _graphicMaterial;
    Ref<App::UI::Home::AttributeResistance> _attributeResistance;
    Ref<SkeletonGraphic> _skeletonGraphic;
    SequenceRef _sequence;
    EventSubscriber _eventSubscriber;
};

}  // namespace App::GamePlay::UI
