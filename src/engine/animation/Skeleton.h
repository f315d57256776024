// One playing skeleton: its skin, and the animations on its tracks.
#pragma once

#include "base/Callback.h"
#include "base/Matrix.h"
#include "engine/animation/SkeletonData.h"

namespace Engine {

class DrawList;
class Material;

/// An animation that plays, or waits for its turn, on a track.
class TrackEntry : public Object {
public:
    /// Empty for the empty animation.
    Ref<Animation> GetAnimation() const { return _animation; }
    int TrackIndex() const { return _track; }
    float TrackTime() const { return static_cast<float>(std::max(_elapsed, 0.0)); }

    bool Loop = false;
    float TimeScale = 1;
    /// Seconds over which it takes over from the entry before it.
    float MixDuration = 0;
    /// At the end of each pass.
    Action<Ref<TrackEntry>> Complete;

private:
    friend class AnimationState;

    Ref<Animation> _animation;
    Ref<TrackEntry> _previous;
    Ref<TrackEntry> _next;
    int _track = 0;
    float _delay = 0;
    /// Negative until the first update.
    double _elapsed = -1;
};

/// Higher tracks are laid over lower ones. An animation that does not loop holds its last pose.
/// An unknown animation name throws `ArgumentError`. Handlers may change the tracks.
class AnimationState : public Object {
public:
    static constexpr float DefaultMix = 0.08f;

    /// Drops what was queued on the track.
    Ref<TrackEntry> SetAnimation(int track, const std::string& name, bool loop);
    /// Follows the last entry of the track at the end of its pass, or `delay` seconds after that one began if positive.
    Ref<TrackEntry> AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
    /// Fades the track out to the setup pose.
    Ref<TrackEntry> SetEmptyAnimation(int track, float mixDuration);
    void ClearTrack(int track);
    void ClearTracks() { _tracks.Clear(); }
    /// Empty when nothing plays there.
    Ref<TrackEntry> GetCurrent(int track) const;

    void Update(float seconds);

    float TimeScale = 1;
    /// At the end of each pass of each animation.
    Action<Ref<TrackEntry>> Complete;
    Action<Ref<TrackEntry>, std::string> Event;

private:
    friend class Skeleton;

    Ref<TrackEntry> MakeEntry(int track, const std::string& name, bool loop) const;
    void SetCurrent(const Ref<TrackEntry>& entry);
    void Advance(Ref<TrackEntry> entry, double seconds);
    void Pose(std::vector<float>& pose) const;
    void Lay(const TrackEntry& entry, std::vector<float>& pose) const;

    Ref<SkeletonData> _data;
    List<Ref<TrackEntry>> _tracks;
};

/// The pose is worked out only when it is drawn.
class Skeleton : public Object {
public:
    /// Clears the tracks, and keeps the state's handlers. `data` may be empty.
    void Load(Ref<SkeletonData> data, const std::string& skin);
    Ref<SkeletonData> Data() const { return _state->_data; }
    Ref<AnimationState> State() const { return _state; }

    /// Shows at once, with every slot as the skin sets it up. An empty name is the default skin; an unknown one
    /// throws `ArgumentError`.
    void SetSkin(const std::string& name);
    std::string SkinName() const;

    /// Where a bone stands now, in the skeleton's own space. Throws `ArgumentError` for an unknown bone.
    Vector2 BonePosition(const std::string& name) const;
    void Draw(DrawList& list, const Matrix4& localToWorld, Color tint, const Material* material) const;

    Color Tint = Color::White;

private:
    struct Posed;

    const Posed& Evaluate() const;

    Ref<AnimationState> _state = New<AnimationState>();
    int _skin = 0;
};

}  // namespace Engine
