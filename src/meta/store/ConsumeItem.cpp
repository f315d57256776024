// One item of a price, from a table or from the server.
#include "meta/store/ConsumeItem.h"

#include <cstdio>

#include "base/Format.h"
#include "base/Parse.h"
#include "base/Text.h"

namespace App::Store {

Ref<ConsumeItem> ConsumeItem::Parse(std::string_view text) {
    const auto parts = Strings::Split(text, ':');
    if (parts.Count() != 2) return nullptr;
    const auto id = TryParseInt(parts[0]);
    const auto count = TryParseInt(parts[1]);
    if (!id || !count) {
        // Written to standard output, not to the engine's log, which start-up switches off.
        std::fputs(Format("\"{0}\" is not an item id and a count\n", text).c_str(), stdout);
        std::fflush(stdout);
        return nullptr;
    }
    auto item = New<ConsumeItem>();
    item->id = *id;
    item->count = *count;
    return item;
}

}  // namespace App::Store
