// Tells the tutorials that a screen has opened.
#pragma once

#include "foundation/Events.h"

class DialogOpenEvent : public EventBase<std::string> {
public:
    std::string DialogName() const { return Field1(); }
};
