// One item of a price, from a table or from the server.
#include "meta/store/ConsumeItem.h"

#include "base/Parse.h"
#include "base/Text.h"

namespace App::Store {

Ref<ConsumeItem> ConsumeItem::Parse(std::string_view text) {
    const auto parts = Strings::Split(text, ':');
    if (parts.Count() != 2) return nullptr;
    const auto id = TryParseInt(parts[0]);
    const auto count = TryParseInt(parts[1]);
    if (!id || !count) {
        Log::Info("\"{0}\" is not an item id and a count", text);
        return nullptr;
    }
    auto item = New<ConsumeItem>();
    item->id = *id;
    item->count = *count;
    return item;
}

}  // namespace App::Store
