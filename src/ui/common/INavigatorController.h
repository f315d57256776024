// What the panel of a home tab may implement.
#pragma once

#include "foundation/Prelude.h"

namespace App::UI::Common {

class INavigatorController {
public:
    virtual ~INavigatorController() = default;

    /// Once, right after the panel is made, with no parameter.
    virtual void Init(const List<int>& param) = 0;
    /// Each time its tab is selected, with the one parameter of that selection.
    virtual void Show(const List<int>& param) = 0;
};

}  // namespace App::UI::Common
