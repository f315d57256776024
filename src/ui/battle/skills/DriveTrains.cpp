/*
 * Runs two reward draws: a row of cells that slides past the centre, and a ring of cells around
 * which a highlight hops. Both settle the winner in BeginDraw, before anything moves, so the
 * animation merely travels to a known result. A routine then changes the pace while Update does
 * the moving; they work together through _drawSpeedTime, _highlightIndex and _isLastDrawRound. The
 * cells must exist before a draw begins, and the row needs its skills before Start. The caller
 * hears the result through a callback, shortly after the movement has stopped.
 */
#include "ui/battle/skills/DriveTrains.h"

#include "base/Random.h"
#include "engine/tween/Tweens.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/time/TimeManager.h"
#include "startup/assets/AssetBundleManager.h"

namespace App::GamePlay::UI {

using App::UI::SetShown;

namespace {

constexpr float MiddleScale = 1.26f;
constexpr float ScaleSeconds = 0.2f;
// How far a cell's edge goes beyond the first place before the cell wraps.
constexpr float WrapMargin = 10;
// The row's speed, in units a frame.
constexpr float FirstSpeed = 10;
// Ten steps of 4 on top of the first 10 bring the row to 50 units a frame within a quarter of a
// second.
constexpr float SpeedStep = 4;
constexpr int SpeedSteps = 10;
// Taken off at each wrap of the last round. From 50, the fifth such wrap would bring the row to a
// standstill, so the reward has to reach the centre before that.
constexpr float BrakeStep = 10;

}  // namespace

bool DriveTrainBase::BeginDraw(int candidates) {
    // The exchange marks the draw as running and turns away a second click in the same step, so
    // the reward is not picked again midway.
    if (std::exchange(_isDrawing, true)) return false;
    AudioManager::Instance()->PlaySound("Main_Click");
    SetShown(_buttonStart, false);
    _rewardIndex = Random::Range(0, candidates);
    return true;
}

Ref<GameObject> DriveTrainBase::AddCell(const Ref<GameObject>& cellTemplate, int index, Vector2 size,
                                        Vector3 position) const {
    const auto cell = Instantiate(cellTemplate, Content());
    cell->SetActive(true);
    cell->SetName(Format("{0}_{1}", cell->Name(), index));
    cell->GetRectTransform()->SetSizeDelta(size);
    cell->GetTransform()->SetLocalPosition(position);
    return cell;
}

void DriveLoopTrain::CreateItems(const List<Ref<SkillValueConfig>>& retainItems, DrawEndAction action) {
    // Has to run before Start, which fills the cells from this list by index. The list therefore
    // needs at least LoopCount skills.
    _drawEndCallback = std::move(action);
    _totalRetainSkill = retainItems.Count();
    _retainSkillItems = retainItems;
}

void DriveLoopTrain::Start() {
    _middleIndex = LoopCount / 2;
    for (int i = 0; i < LoopCount; ++i) CreateItem(i);
    // Each cell counts with one gap, so a cell moved by this width lands right behind the last
    // one. With 5 cells of 100 and gaps of 20, the width is 600 and the first place is -240. The
    // boundary is then -240 - 50 - 10 = -300, and a cell that reaches it goes on at 300.
    _width = LoopCount * (_size.x + _gap.x);
    _xBoundary = GetPosition(0).x - _size.x / 2 - WrapMargin;
}

void DriveLoopTrain::CreateItem(int index) {
    const auto item =
        AddCell(_driveTrainItem->GetGameObject(), index, _size, GetPosition(index))->GetComponent<DriveTrainItem>();
    if (index == _middleIndex) item->GetTransform()->SetLocalScale(Vector3::One * MiddleScale);
    item->SetIndex(index);
    item->FreshUI(_retainSkillItems[index]);
    _trainItems.Add(item);
}

Vector3 DriveLoopTrain::GetPosition(int index) const {
    // The middle cell of the loop stands at the centre.
    const int fromMiddle = index - LoopCount / 2;
    return {fromMiddle * (_size.x + _gap.x), 0, 0};
}

void DriveLoopTrain::StartDraw() {
    if (BeginDraw(_totalRetainSkill)) StartRoutine(StartDrawAni());
}

// Speeds the row up, then waits for the highlight to come round to the reward. That wait just
// times the last round: WrapAround gives the reward to the first cell that wraps afterwards,
// whatever the highlight is by then.
Routine DriveLoopTrain::StartDrawAni() {
    _drawSpeedTime = FirstSpeed;
    for (int step = 0; step < SpeedSteps; ++step) {
        co_yield Wait::Seconds(0.025f);
        _drawSpeedTime += SpeedStep;
    }
    while (_highlightIndex != _rewardIndex) co_yield Wait::Frame();
    co_yield Wait::Seconds(0.25f);
    _isLastDrawRound = true;
}

void DriveLoopTrain::Update() {
    if (!_isDrawing) return;
    // The reward cell enters on the right, so a negative x means that it has just passed the
    // centre.
    if (_rewardDriveTrainItem && _rewardDriveTrainItem->GetTransform()->LocalPosition().x < 0) {
        SetHighlightPos(_rewardIndex, _rewardDriveTrainItem);
        // The row has overshot by part of a step; each cell is put exactly on the place of its
        // index.
        for (const auto& item : _trainItems) item->GetTransform()->SetLocalPosition(GetPosition(item->Index()));
        return;
    }
    bool wrapped = false;
    for (const auto& item : _trainItems) {
        float x = item->GetTransform()->LocalPosition().x - _drawSpeedTime;
        if (x <= _xBoundary) {
            // Adding the width, instead of setting a fixed place, keeps the overshoot and so the
            // even gaps between cells.
            x += _width;
            WrapAround(item);
            wrapped = true;
        }
        item->GetTransform()->SetLocalPosition({x, 0, 0});
    }
    // Done after the loop, when all cells have moved, so that the places change once for the whole
    // row.
    if (wrapped) ShiftPlaces();
}

void DriveLoopTrain::WrapAround(const Ref<DriveTrainItem>& item) {
    _highlightIndex = (_highlightIndex + 1) % _totalRetainSkill;
    if (_isLastDrawRound) _drawSpeedTime -= BrakeStep;
    // The first cell to wrap in the last round takes the reward. Cells that wrap after it show the
    // skills in their usual order again.
    const bool carriesResult = _isLastDrawRound && !_rewardDriveTrainItem;
    if (carriesResult) _rewardDriveTrainItem = item;
    item->FreshUI(_retainSkillItems[carriesResult ? _rewardIndex : _highlightIndex]);
}

void DriveLoopTrain::ShiftPlaces() {
    for (const auto& item : _trainItems) {
        // Each cell moves one place to the left, and the first becomes the last: with 5 cells, 3
        // turns into 2 and 0 into 4. Adding LoopCount first keeps the remainder from being
        // negative.
        item->SetIndex((item->Index() + LoopCount - 1) % LoopCount);
        if (item->Index() == _middleIndex) Tweens::Scale(item->GetTransform(), MiddleScale, ScaleSeconds);
        // The cell that has just left the middle shrinks back while the new one grows.
        if (item->Index() == _middleIndex - 1) Tweens::Scale(item->GetTransform(), 1, ScaleSeconds);
    }
}

void DriveLoopTrain::SetHighlightPos(int index, const Ref<DriveTrainItem>& driveTrainItem) {
    // Stops Update; the caller is told half a second later, when the effect has had time to show.
    _isDrawing = _isLastDrawRound = false;
    SetShown(_objEffect, true);
    TimeManager::SetupInvoke(
        0.5f, BindWeak(this, [this, index, driveTrainItem] { _drawEndCallback.InvokeSafe(index, driveTrainItem); }));
}

void DriveTrain::CreateItems() {
    // The four corners belong to both a row and a column, so they are taken off once. This needs
    // at least two rows and two columns.
    _total = 2 * _column + 2 * _row - 4;
    _width = _size.x * _column + _gap.x * (_column - 1);
    _height = _size.y * _row + _gap.y * (_row - 1);
    Content()->GetRectTransform()->SetSizeDelta({_width, _height});
    _items = List<Ref<GameObject>>(_total);
    for (int column = 0; column < _column; ++column) {
        CreateItem(column, 0, column);
        // Indices run clockwise from the top left. With 5 columns and 4 rows there are 14 cells:
        // the top is 0 to 4, the right side 5 and 6, the bottom 7 to 11 from right to left, and
        // the left side 12 and 13 going up.
        CreateItem(column, _row - 1, _row + 2 * _column - column - 3);
    }
    for (int row = 1; row < _row - 1; ++row) {
        CreateItem(0, row, _total - row);
        CreateItem(_column - 1, row, _column - 1 + row);
    }
}

void DriveTrain::CreateItem(int column, int row, int index) {
    _items[index] = AddCell(_objItem, index, _size, GetPosition(column, row));
}

Vector3 DriveTrain::GetPosition(int column, int row) const {
    // Places are measured from the centre of the content, with rows going down. For 5 columns of
    // 100 with gaps of 10 the width is 540, so column 0 lies at -220 and column 2 at 0.
    return {(column + 0.5f) * _size.x + _gap.x * column - _width / 2,
            _height / 2 - (row + 0.5f) * _size.y - _gap.y * row, 0};
}

void DriveTrain::StartDraw() {
    if (!BeginDraw(_total)) return;
    SetHighlightPos(_highlightIndex);
    StartRoutine(StartDrawAni());
}

Routine DriveTrain::StartDrawAni() {
    // Here the value is the number of seconds between two hops, so a smaller one is faster. In the
    // row it is a distance for each frame.
    _drawSpeedTime = 0.3f;
    co_yield Wait::Seconds(0.1f);
    _drawSpeedTime = 0.2f;
    co_yield Wait::Seconds(0.1f);
    _drawSpeedTime = 0.04f;
    co_yield Wait::Seconds(1);
    while (_highlightIndex != _rewardIndex) co_yield Wait::Seconds(0.001f);
    // Set while the highlight is on the reward, which has already been lit. The highlight
    // therefore goes round once more, at first quickly and then with 0.1 seconds a hop, and stops
    // when it comes back.
    _isLastDrawRound = true;
    co_yield Wait::Seconds(0.2f);
    _drawSpeedTime = 0.1f;
}

void DriveTrain::Update() {
    if (!_isDrawing) return;
    _drawTimeInterval += Time::DeltaTime();
    if (_drawTimeInterval < _drawSpeedTime) return;
    // The excess is dropped, so a long frame makes one hop and not several.
    _drawTimeInterval = 0;
    _highlightIndex = (_highlightIndex + 1) % _total;
    SetHighlightPos(_highlightIndex);
}

void DriveTrain::SetHighlightPos(int index) {
    _items[index]->GetComponent<DriveTrainItem>()->PlayParticle();
    // Passing over the reward in earlier rounds lights it like any other cell.
    if (!_isLastDrawRound || index != _rewardIndex) return;

    _isDrawing = _isLastDrawRound = false;
    Log::Info("恭喜您中奖，中奖物品索引是：{0}号", index);
    const auto effect = AssetBundleManager::Instance()->LoadAsset<GameObject>("bneffect/prefabs/vfx_ui_slot_finish_eff",
                                                                              "vfx_ui_slot_finish_eff");
    Instantiate(effect, _items[index]->GetTransform());
    // The ring gives the index alone; the second argument, which is the winning cell in the row,
    // stays empty.
    TimeManager::SetupInvoke(0.6f, BindWeak(this, [this, index] { DrawEndCallback.InvokeSafe(index, nullptr); }));
}

}  // namespace App::GamePlay::UI
