// Plays clips that move, fade and switch the objects below it, and calls methods at their events.
#pragma once

#include "base/Vector.h"
#include "engine/animation/Timeline.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace Engine {

class Transform;

/// What a method that a clip calls may take instead of an argument: the event as the clip holds it.
struct AnimationEvent {
    std::string FunctionName;
    /// The text between the brackets of "Method(text)"; empty without one.
    std::string StringParameter;
    /// Seconds into the clip.
    float Time = 0;
};

/// The states of "Name.animator.yaml". It holds nothing that changes, so animators share it.
class AnimatorController : public Asset {
public:
    bool HasState(const std::string& name) const { return IndexOf(name) >= 0; }
    /// 0 for an unknown state.
    float LengthOf(const std::string& name) const;

private:
    friend class Animator;
    friend class AnimatorReader;

    /// A track's channel is `Channels` times its node's index, plus one of these.
    enum Channel { X, Y, Angle, AngleY, ScaleX, ScaleY, Red, Green, Blue, Alpha, Fill, Active, Channels };

    struct State {
        Timeline Clip;
        bool Loop = false;
        int Next = -1;
    };

    int IndexOf(const std::string& name) const;

    std::vector<std::string> _nodePaths;
    std::vector<State> _states;
    int _defaultState = -1;
};

/// Starts the controller's default state each time it is enabled. A state that does not loop holds its last values.
class Animator : public Component {
public:
    float Speed = 1;
    bool UnscaledTime = false;

    Ref<AnimatorController> Controller() const { return _controller; }
    void SetController(Ref<AnimatorController> controller);

    /// Plays the state from its start. An unknown one throws `ArgumentError`.
    void Play(const std::string& state);
    /// Empty when nothing plays.
    std::string CurrentState() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    /// A node that the controller names, and how it stood before it was first animated.
    struct Node {
        Weak<Transform> Target;
        Vector3 Position, Angles, Scale;
        /// Angles read back from a rotation need not be those that were written.
        Vector3 WrittenAngles;
    };

    void Enter(int state);
    void BindNodes();
    void Sample();
    static void Write(Node& node, int channel, float value);
    void Raise(const TimedEvent& event);

    Ref<AnimatorController> _controller;
    std::vector<Node> _nodes;
    int _state = -1;
    /// Changes whenever a state is entered or left, which an event's method may do.
    int _run = 0;
    double _elapsed = -1;
};

}  // namespace Engine
