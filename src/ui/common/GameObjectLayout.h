// Places an object's children in rows of a fixed count.
#pragma once

#include "foundation/Prelude.h"

namespace App::UI::Common {

class GameObjectLayout : public Engine::Component {
public:
    /// The block is centred as if every row were full.
    void Layout();

private:
    float _spacing = 1;
    int _singleRowItemCount = 5;
};

}  // namespace App::UI::Common
