// The scene's root objects and the frame loop that drives them.
#pragma once

#include "engine/Core.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Where the engine's modules join the frame, in order. What the scene itself does stands between them.
enum class FramePhase {
    Host,  ///< Messages from outside: replies, the device, finished loads.
    // Components start. Then for each fixed step: their fixed updates, `Physics`, routines that wait for it.
    Physics,
    Input,
    // Tasks resume, components update, routines resume.
    Tweens,
    Animation,
    // Components update late.
    Layout,
    // Tasks and routines that wait for the end of the frame resume, then objects are destroyed.
    SceneLoad,
    /// Not part of a frame: `World::Reset` has destroyed every object, and the module forgets its state.
    Reset,
};

class World {
public:
    /// Runs one frame that took `seconds` of real time. Does not move the clock, and draws nothing.
    static void Step(float seconds);
    /// Returns true, so that a module can join while initialising a static.
    static bool AddStep(FramePhase phase, void (*step)());

    static const List<Ref<GameObject>>& Roots();
    /// Destroys at once every root that is not kept across scenes, and starts the fixed steps afresh: the next scene
    /// meets its fixed steps on the same frames, whenever it is loaded.
    static void UnloadScene();

    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    static void NotifyQuit();

    /// Destroys everything, templates included, and returns to the state before the first frame.
    static void Reset();

private:
    friend class Component;
    friend class GameObject;
    friend class Transform;
    friend void Destroy(const Ref<SceneObject>& target);

    static void AddRoot(GameObject& object);
    static void RemoveRoot(GameObject& object);
    static void AddRunning(Component& component);
    static void RemoveRunning(Component& component);
    static void QueueDestruction(const Ref<SceneObject>& target);
    /// Its handles are dropped at the end of the frame.
    static void Bury(const Ref<Component>& component);

    static void AdvanceTime(float seconds);
    static void RunFixedSteps();
    static void StartComponents();
    static void UpdateComponents(void (Component::*handler)());
    static void CompactRunning();
    static void FinishDestruction();
    static void Broadcast(const Action<Component&>& notice);
};

}  // namespace Engine
