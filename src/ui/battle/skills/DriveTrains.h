// The two ways in which the lottery shows its draw: a row that runs past, and a ring around which a light runs.
#pragma once

#include "engine/render/ParticleSystem.h"
#include "ui/battle/skills/SkillItem.h"

namespace App::GamePlay::UI {

class DriveTrainItem : public Component {
public:
    int Index() const { return _index; }
    void SetIndex(int index) { _index = index; }
    void FreshUI(const Ref<SkillValueConfig>& skillValueConfig) { _skillItem->FreshUI(skillValueConfig, false); }
    void PlayParticle() { _particle->Play(); }

private:
    Ref<SkillItem> _skillItem;
    Ref<ParticleSystem> _particle;
    int _index = 0;
};

/// Gets the candidate that was drawn and, from the row, the item that shows it.
using DrawEndAction = Action<int, Ref<DriveTrainItem>>;

/// What both trains share: one draw, which a button starts and a last round ends.
class DriveTrainBase : public Component {
protected:
    /// False while a draw runs.
    bool BeginDraw(int candidates);
    Ref<Transform> Content() const { return _content ? _content : GetTransform(); }
    Ref<GameObject> AddCell(const Ref<GameObject>& cellTemplate, int index, Vector2 size, Vector3 position) const;

    Ref<Transform> _content;
    Ref<Oxbow::UI::Button> _buttonStart;

    bool _isDrawing = false;
    bool _isLastDrawRound = false;
    int _highlightIndex = 0;
    int _rewardIndex = 0;
};

class DriveLoopTrain : public DriveTrainBase {
public:
    static constexpr int LoopCount = 7;

    /// Needs at least `LoopCount` candidates, before the train starts.
    void CreateItems(const List<Ref<SkillValueConfig>>& retainItems, DrawEndAction action);
    void CreateItem(int index);
    Vector3 GetPosition(int index) const;

    void StartDraw();
    Routine StartDrawAni();
    /// Ends the draw.
    void SetHighlightPos(int index, const Ref<DriveTrainItem>& driveTrainItem);

protected:
    void Start() override;
    void Update() override;

private:
    void WrapAround(const Ref<DriveTrainItem>& item);
    void ShiftPlaces();

    Vector2 _size{190, 190};
    Vector2 _gap{50, 0};
    Ref<DriveTrainItem> _driveTrainItem;
    Ref<GameObject> _objEffect;

    List<Ref<SkillValueConfig>> _retainSkillItems;
    List<Ref<DriveTrainItem>> _trainItems;
    int _middleIndex = LoopCount / 2;
    float _xBoundary = 0;
    Ref<DriveTrainItem> _rewardDriveTrainItem;
    int _totalRetainSkill = 0;
    float _width = 0;
    /// Units a frame.
    float _drawSpeedTime = 1;
    DrawEndAction _drawEndCallback;
};

class DriveTrain : public DriveTrainBase {
public:
    DrawEndAction DrawEndCallback;

    /// Clockwise from the top left corner.
    const List<Ref<GameObject>>& Items() const { return _items; }
    void CreateItems();
    void CreateItem(int column, int row, int index);
    Vector3 GetPosition(int column, int row) const;

    void StartDraw();
    Routine StartDrawAni();
    /// Lights a cell. In the last round, the drawn one ends the draw.
    void SetHighlightPos(int index);

protected:
    void Update() override;

private:
    int _column = 6;
    int _row = 5;
    Vector2 _size{138, 142};
    Vector2 _gap{9, 12};
    Ref<GameObject> _objItem;
    Ref<Transform> _highlight;

    List<Ref<GameObject>> _items;
    int _total = 0;
    float _width = 0;
    float _height = 0;
    /// Since the last step.
    float _drawTimeInterval = 0;
    /// Seconds a step.
    float _drawSpeedTime = 0.8f;
};

}  // namespace App::GamePlay::UI
