// Asks the store to show one of its sections.
#pragma once

#include <string>

#include "foundation/Events.h"

namespace App::UI::Home {

enum class StorePageType { Normal, Gift };

class StoreSwitchTargetEvent : public EventBase<StorePageType, std::string> {
public:
    StorePageType PageType() const { return Field1(); }
    /// The name of the section's object.
    std::string Target() const { return Field2(); }
};

}  // namespace App::UI::Home
