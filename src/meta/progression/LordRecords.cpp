#include "meta/progression/LordRecords.h"

#include "engine/reflect/JsonMapping.h"

namespace App::Lord {

using namespace Base;

Json WornEquipsJsonConverter::Write(const ListRef<int>& equips) {
    return Engine::ToJson(equips);
}

ListRef<int> WornEquipsJsonConverter::Read(const Json& json) {
    // Mends a crash: a lord sent with null "equips" wears an empty list, as one sent without them does.
    return json.IsNull() ? NewList<int>() : Engine::FromJson<ListRef<int>>(json);
}

}  // namespace App::Lord
