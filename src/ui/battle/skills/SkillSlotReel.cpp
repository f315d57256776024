/*
 * Rolls a strip of skills past a few tiles and brings it to rest on a given row. StartRoll loads
 * the strip and sets the reel going, and StopRoll, which should follow it, lets it run on to the
 * target. Update then moves the tiles by an offset counted in tiles, while ShiftOffset reuses the
 * lowest tile at the top.
 */
#include "ui/battle/skills/SkillSlotReel.h"

#include "ui/battle/skills/SkillRows.h"

namespace App::GamePlay::UI {

void GameSkillSlotItem::Set(const Ref<SkillValueConfig>& config) {
    _icon->SetSprite(App::UI::LoadSprite(SkillOf(*config)->Icon));
    // Grades count from 1, so grade 1 takes the first sprite.
    _background->SetSprite(_backgroundSprites[config->Grade - 1]);
}

void GameSkillSlotReel::Load(const Strip& skillValueConfigs) {
    _skillValueConfigs = skillValueConfigs;
    // The list is emptied before the loop below, which finds each new tile by its index.
    for (const auto& tile : std::exchange(_tiles, {})) Destroy(tile->GetGameObject());
    for (int i = 0; i < _tileCount; ++i) {
        _tiles.Add(Instantiate(_tileTemplate, GetTransform()));
        App::UI::SetShown(_tiles[i], true);
        UpdateTilePosition(_tiles[i]->GetTransform(), i);
        UpdateTileSprite(_tiles[i], i);
    }
}

void GameSkillSlotReel::StartRoll(const Strip& skillValueConfigs, int targetIndex) {
    Load(skillValueConfigs);
    // SmoothDamp keeps its own state in _acceleration between frames, so it starts afresh with the
    // speed.
    _speed = _acceleration = 0;
    _targetIndex = targetIndex;
    _status = Status::Rolling;
}

void GameSkillSlotReel::StopRoll(float stopDelay, const Curve& stopCurve) {
    _stopCurve = stopCurve;
    _stopDelay = stopDelay;
    _stopTimer = _speedDownTimer = 0;
    _slowingDown = false;
    _status = Status::Stopping;
}

void GameSkillSlotReel::ShiftOffset() {
    if (_offset < 1) return;
    // The other tiles keep their pictures, because their index falls by one as the centre rises by
    // one. With three tiles, tile 2 at centre 3 shows row 5, and so does tile 1 at centre 4.
    _tiles.Add(_tiles.TakeFirst());
    _offset -= 1;
    _centerTileIndex = NextCenter();
    UpdateTileSprite(_tiles.Last(), _tileCount - 1);
}

int GameSkillSlotReel::NextCenter() const {
    return _skillValueConfigs.IsEmpty() ? _centerTileIndex + 1 : (_centerTileIndex + 1) % _skillValueConfigs.Count();
}

Vector2 GameSkillSlotReel::GetTilePosition(int tileIndex) const {
    const int middle = _tileCount / 2;
    return {0, (tileIndex - middle - _offset) * _tileSize.y};
}

// The middle tile shows the row after the centre: with three tiles and centre 3, tile 1 gives 1 -
// 1 + 3 + 1, row 4.
Ref<SkillValueConfig> GameSkillSlotReel::GetTileSkillValueConfig(int tileIndex) const {
    const int count = _skillValueConfigs.Count();
    if (count == 0) return nullptr;
    // With more tiles than the strip has rows the sum can be negative, which would index before the strip.
    return _skillValueConfigs[((tileIndex - _tileCount / 2 + _centerTileIndex + 1) % count + count) % count];
}

void GameSkillSlotReel::UpdateTilePosition(const Ref<Transform>& transform, int tileIndex) const {
    transform->SetLocalPosition({0, GetTilePosition(tileIndex).y, 0});
}

void GameSkillSlotReel::UpdateTileSprite(const Ref<GameSkillSlotItem>& skillSlotItem, int tileIndex) const {
    // An empty strip has no row for the tile, and a tile cannot show none.
    if (const auto skill = GetTileSkillValueConfig(tileIndex)) skillSlotItem->Set(skill);
}

void GameSkillSlotReel::Update() {
    if (_status == Status::Waiting) return;
    // _slowingDown counts only while stopping, so a flag left from an earlier stop does not
    // disturb a new roll.
    _status == Status::Stopping&& _slowingDown ? SlowDown() : Run();
    for (int i = 0; i < _tiles.Count(); ++i) UpdateTilePosition(_tiles[i]->GetTransform(), i);
}

void GameSkillSlotReel::Run() {
    const float step = Time::DeltaTime();
    const bool stopping = _status == Status::Stopping;
    if (stopping) {
        _stopTimer += step;
    } else {
        _speed = Math::SmoothDamp(_speed, _fullSpeed, _acceleration, _speedUpDuration, INFINITY, step);
    }
    _offset += step * _speed;
    // A long frame can cover several tiles: an offset of 2.3 shifts twice and leaves 0.3.
    while (_offset >= 1) {
        ShiftOffset();
        // The next centre is the row in the middle tile, so this is true once the target is there.
        // The break keeps further shifts from carrying it past.
        _slowingDown = stopping && _stopDelay <= _stopTimer && NextCenter() == _targetIndex;
        if (_slowingDown) break;
    }
}

void GameSkillSlotReel::SlowDown() {
    if (_speedDownTimer < _speedDownDuration) {
        _speedDownTimer += Time::DeltaTime();
        // As the curve goes from 0 to 1 the offset goes from -1 to 0, and the target glides down
        // from one tile above the middle.
        _offset = _stopCurve.Evaluate(_speedDownTimer / _speedDownDuration) - 1;
        return;
    }
    // Sets the exact end, which the last step along the curve may miss. Update still places the
    // tiles in this frame.
    _offset = 0;
    _status = Status::Waiting;
    _centerTileIndex = _targetIndex;
}

}  // namespace App::GamePlay::UI
