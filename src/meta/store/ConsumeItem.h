// One item of a price, from a table or from the server.
#pragma once

#include <string_view>

#include "foundation/Prelude.h"

namespace App::Store {

class ConsumeItem : public Object {
public:
    /// "id:count"; empty for other text.
    static Ref<ConsumeItem> Parse(std::string_view text);

    int id = 0;
    int count = 0;
};

}  // namespace App::Store
