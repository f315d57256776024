// The lottery after a main chapter, which keeps one of its skills for the next.
#pragma once

#include "foundation/layers/LayerContent.h"
#include "ui/battle/skills/DriveTrains.h"
#include "ui/battle/skills/SkillSelectCard.h"

namespace App::GamePlay::UI {

/// The template enables one of its two trains.
class RetainSkillsLayer : public LayerContent {
public:
    /// The cells of the ring.
    static constexpr int TotalCount = 18;

    static Ref<RetainSkillsLayer> Create();
    /// Repeats or drops candidates of `retainSkills` itself at random until they fill the train. `callback` runs
    /// after closing. An empty list changes nothing.
    void SetRetainSkills(const ListRef<Ref<SkillValueConfig>>& retainSkills, Action<> callback);
    /// Stores the result, and shows it.
    void DrawEnd(int index, Ref<DriveTrainItem> driveTrainItem);

    void OnClose() override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    bool UsesLoopTrain() const { return _driveLoopTrain && _driveLoopTrain->Enabled(); }
    bool UsesGridTrain() const { return !UsesLoopTrain() && _driveTrain && _driveTrain->Enabled(); }

    Ref<Oxbow::UI::Button> _buttonClose;
    Ref<SkillSelectCard> _skillSelectCard;
    Ref<DriveTrain> _driveTrain;
    Ref<DriveLoopTrain> _driveLoopTrain;
    Ref<GameObject> _objMask;
    Ref<Transform> _transformTitle;
    Ref<Image> _imageRootNodeBg;
    Ref<GameObject> _imageHighlight;
    Ref<GameObject> _imageArrow;

    /// The opener's list, changed in place.
    ListRef<Ref<SkillValueConfig>> _retainSkills;
    Action<> _closeCallback;
};

}  // namespace App::GamePlay::UI
