// One reel of the skill slot machine.
#pragma once

#include "base/Curve.h"
#include "ui/common/WidgetParts.h"

class SkillValueConfig;

namespace App::GamePlay::UI {

class GameSkillSlotItem : public Component {
public:
    void Set(const Ref<SkillValueConfig>& config);

private:
    Ref<Image> _background;
    Ref<Image> _icon;
    /// By grade.
    List<Ref<Sprite>> _backgroundSprites;
};

/// A few tiles that run down over an endless strip of skills. At rest the middle one shows the target.
class GameSkillSlotReel : public Component {
public:
    enum class Status { Waiting, Rolling, Stopping };
    using Strip = List<Ref<SkillValueConfig>>;

    Status CurrentStatus() const { return _status; }
    float SpeedUpDuration() const { return _speedUpDuration; }
    float SpeedDownDuration() const { return _speedDownDuration; }
    int TileCount() const { return _tileCount; }
    /// From the lowest up.
    const List<Ref<GameSkillSlotItem>>& Tiles() const { return _tiles; }

    void Load(const Strip& skillValueConfigs);
    void StartRoll(const Strip& skillValueConfigs, int targetIndex);
    /// Runs on until the target comes round after `stopDelay`, and glides its last tile along `stopCurve`.
    void StopRoll(float stopDelay, const Curve& stopCurve);

    /// Once the strip has moved by a whole tile, takes the lowest tile to the top.
    void ShiftOffset();
    int NextCenter() const;
    Vector2 GetTilePosition(int tileIndex) const;
    Ref<SkillValueConfig> GetTileSkillValueConfig(int tileIndex) const;
    void UpdateTilePosition(const Ref<Transform>& transform, int tileIndex) const;
    void UpdateTileSprite(const Ref<GameSkillSlotItem>& skillSlotItem, int tileIndex) const;

protected:
    void Update() override;

private:
    void Run();
    void SlowDown();

    Ref<GameSkillSlotItem> _tileTemplate;
    int _tileCount = 3;
    Vector2 _tileSize{1, 1};
    /// Tiles a second.
    float _fullSpeed = 1;
    float _speedUpDuration = 1;
    float _speedDownDuration = 1;

    Strip _skillValueConfigs;
    List<Ref<GameSkillSlotItem>> _tiles;
    int _centerTileIndex = 0;
    float _speed = 0;
    float _acceleration = 0;
    /// In tiles.
    float _offset = 0;
    int _targetIndex = 0;
    float _stopDelay = 0;
    float _stopTimer = 0;
    float _speedDownTimer = 0;
    bool _slowingDown = false;
    Curve _stopCurve;
    Status _status = Status::Waiting;
};

}  // namespace App::GamePlay::UI
