// A component whose method an animator's event can name.
#pragma once

#include "engine/scene/Component.h"

class AnimationListener : public Engine::Component {
public:
    Base::List<int> Heard;

private:
    void OnCue(int number) { Heard.Add(number); }
};
