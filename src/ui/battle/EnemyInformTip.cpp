// The card that introduces a kind of enemy when it first shows up in a battle.
#include "ui/battle/EnemyInformTip.h"

#include "battle/units/enemies/Enemy.h"
#include "battle/units/enemies/EnemyEvents.h"
#include "config/sheets/GameViewConst.h"
#include "config/tables/EnemyTables.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonGraphic.h"
#include "ui/battle/BattleScreenSupport.h"
#include "ui/home/challenge/AttributeResistance.h"

namespace App::GamePlay::UI {

namespace {

// Both the start and the end of the slide, so it must be far enough to the right to hide the whole
// card.
constexpr float OffScreenX = 1200;

}  // namespace

void EnemyInformTip::Awake() {
    SetShown(_root, false);
    _eventSubscriber.Subscribe<NewEnemyAppearedEvent>(Bind(this, &EnemyInformTip::OnNewEnemyAppeared),
                                                      Screens::SelfGame());
}

void EnemyInformTip::OnDestroy() {
    if (_sequence) {
        // The handler is taken off before completing, so that it does not touch the card while it
        // is being destroyed.
        _sequence->OnComplete(nullptr);
        _sequence->Complete();
    }
    _eventSubscriber.Dispose();
}

void EnemyInformTip::OnNewEnemyAppeared(const NewEnemyAppearedEvent& event) {
    const auto view = ConfigManager::GetConfig<GameViewConst>();
    const Ref<EnemyConfig> config = event.Enemy()->Config();
    // A kind of enemy without a description gets no card, and a setting of 0 turns all cards off.
    if (view->EnemyInfoTipShow == 0 || config->Desc.empty()) return;

    // The previous card must finish before the next one slides in: its handler would otherwise
    // hide the new card and clear the new sequence. The local copy keeps the sequence alive while
    // that handler empties `_sequence`.
    if (const SequenceRef running = _sequence) running->Complete(true);
    ShowFigure(*event.Enemy());
    Screens::CallScript(GetComponent<LuaBehaviour>(), "SetDesc", config->Id);
    Slide(*view);
    _attributeResistance->Initialize({config, event.Wave()});
}

void EnemyInformTip::ShowFigure(const Enemy& enemy) {
    // The battle announces only kinds of enemy that have a skeleton.
    const auto figure = enemy.GetComponentInChildren<SkeletonAnimation>(true);
    // The graphic is created for the first card and reused for later ones.
    if (!_skeletonGraphic) {
        const auto object = GameObject::CreateUi("Graphic", _appearanceRoot);
        _skeletonGraphic = object->AddComponent<SkeletonGraphic>();
        _skeletonGraphic->SetMaterial(_graphicMaterial);
    }
    _skeletonGraphic->SkeletonDataAsset = figure->SkeletonDataAsset;
    _skeletonGraphic->InitialSkinName = figure->InitialSkinName;
    // Forces a rebuild; a graphic that is already initialized would otherwise keep the previous
    // enemy's skeleton.
    _skeletonGraphic->Initialize(true);
}

void EnemyInformTip::Slide(const GameViewConst& view) {
    // Placed outside before it is shown, so the card does not flash at its old position.
    _root->SetAnchoredPosition({OffScreenX, 0});
    SetShown(_root, true);
    // In, wait, out: with 0.3 s for a slide and 2 s of stay, the card takes 2.6 s. It runs on
    // unscaled time, so a change of the game's speed does not alter that.
    _sequence = Tweens::Sequence()
                    ->SetTarget(_root)
                    ->SetUnscaled()
                    ->Append(Tweens::LocalMoveX(_root, 0, view.EnemyInfoTipInOutDuration))
                    ->AppendInterval(view.EnemyInfoTipStayDuration)
                    ->Append(Tweens::LocalMoveX(_root, OffScreenX, view.EnemyInfoTipInOutDuration));
    _sequence->OnComplete(BindWeak(this, [this] {
        SetShown(_root, false);
        // An empty `_sequence` tells the next event and OnDestroy that nothing is left to finish.
        _sequence = nullptr;
    }));
}

}  // namespace App::GamePlay::UI
