// A component whose method an animator's event can name.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"

class AnimationListener : public Engine::Component {
public:
    Base::List<int> Heard;
    /// The events given whole: "name text time".
    Base::List<std::string> Given;

private:
    void OnCue(int number) { Heard.Add(number); }
    void OnMoment(const Engine::AnimationEvent& event) {
        Given.Add(event.FunctionName + " " + event.StringParameter + " " + std::to_string(event.Time));
    }
};
