// What the panel of a home tab may implement.
#pragma once

#include "engine/reflect/Value.h"
#include "foundation/Prelude.h"

namespace App::UI::Common {

class INavigatorController {
public:
    virtual ~INavigatorController() = default;

    /// Once, right after the panel is made, with no argument.
    virtual void Init(const List<Engine::Value>& param) = 0;
    /// Each time its tab is selected, with one argument: the boxed int parameter of that selection.
    virtual void Show(const List<Engine::Value>& param) = 0;
};

}  // namespace App::UI::Common
