// Tell the tutorials that a screen has opened or closed.
#pragma once

#include "foundation/Events.h"

class DialogOpenEvent : public EventBase<std::string> {
public:
    std::string DialogName() const { return Field1(); }
};

class DialogCloseEvent : public EventBase<std::string> {
public:
    std::string DialogName() const { return Field1(); }
};
