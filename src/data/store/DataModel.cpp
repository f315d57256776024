/*
 * Turns a field's DBValue mark into storage settings, and saves a model's field by name through
 * its assembly.
 */
#include "data/store/DataModel.h"

#include "data/store/AssembleDB.h"
#include "engine/reflect/Enums.h"

namespace Oxbow::DataCenter {

using Engine::ParseEnum;

DBValueAttribute DBValueAttribute::Of(const Engine::Marked& field) {
    const List<std::string> settings = field.MarkArguments("DBValue");
    // An unmarked field keeps the defaults, so its store type is None and it is never written.
    if (settings.IsEmpty()) return {};
    return {
        {ParseEnum<DBStoreType>(settings[0]), ParseEnum<DBPutType>(settings[1]), ParseEnum<DBMergeType>(settings[2])}};
}

void DataModel::SaveField(const std::string& name) {
    Assemble->Save(name, ValueRef::OfObject(*this).Member(name));
}

}  // namespace Oxbow::DataCenter
