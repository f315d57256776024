/*
 * Ties one model to its local storage and its server plant. The constructor builds a table of the
 * model's fields with their settings, and the bulk methods walk it: `kStore` governs local writes
 * and deletion, `kPut` the exchange with the server, and `kMerge` which side wins a merge. Server
 * text becomes a separate model first, from which the `Remote` fields are then taken over. Saving
 * goes the other way, to storage first and then to the server.
 */
#include "data/store/AssembleDB.h"

#include "data/store/ServerPlant.h"
#include "engine/reflect/JsonMapping.h"

namespace Oxbow::DataCenter {

using namespace Engine;

namespace {

// "heroes.12" gives "heroes". Without a dot the whole key comes back, which is how `Save`
// recognises a whole field.
std::string FieldNameOf(const std::string& key) {
    return key.substr(0, key.find('.'));
}

/// A record, or a shared list or map: a field that a null would leave without a value of its own.
bool HoldsRecord(const Type& model, const std::string& member) {
    return std::ranges::any_of(model.Fields(), [&](const Field* field) {
        const Type& type = field->GetType();
        return field->Name() == member && (type.IsHandle() || type.IsShared());
    });
}

/// Whether `a` is at least `b`; false where the two cannot be ordered.
bool IsAtLeast(ValueRef a, ValueRef b) {
    switch (a.GetType().Kind()) {
        case TypeKind::Bool:
        case TypeKind::Integer: return a.AsInteger() >= b.AsInteger();
        case TypeKind::Float: return a.AsDouble() >= b.AsDouble();
        default: return false;
    }
}

// On a tie both `Max` and `Min` keep the local value. With 7 here and 5 received, `Max` keeps 7
// and `Min` takes 5. Values that cannot be ordered, such as text or collections, go to the remote
// side under either setting.
bool KeepsLocal(DBMergeType merge, ValueRef local, ValueRef remote) {
    switch (merge) {
        case DBMergeType::Local: return true;
        case DBMergeType::Remote: return false;
        case DBMergeType::Max: return IsAtLeast(local, remote);
        case DBMergeType::Min: return IsAtLeast(remote, local);
    }
    throw ArgumentError("unknown merge setting");
}

}  // namespace

AssembleDB::AssembleDB(const Type& type, const Ref<IDispatchServlet>& dispatch, Ref<IStoragePlant> storagePlant,
                       const std::string& name)
    : _type(type), _dbName(name.empty() ? type.Name() : name), _storagePlant(std::move(storagePlant)) {
    RawData = AssembleDB::Create();
    RawData->Assemble = this;
    _storagePlant->Initialize(_dbName);
    _serverPlant = New<ServerPlant>(dispatch, _dbName);
    for (const Field* field : type.Fields()) {
        // Public fields, and those declared outside the `DataModel` classes, stay out of the
        // table, so the bulk reads, writes and merges pass them by.
        if (field->IsPublic() || !field->Owner().IsA(TypeOf<DataModel>())) continue;
        _dictValueType.Add(std::string(field->Name()), {field, DBValueAttribute::Of(*field).valueType});
    }
}

Ref<DataModel> AssembleDB::Create() const {
    return Cast<DataModel>(_type.NewObject());
}

Ref<DataModel> ParseModel(const Type& type, const Json& document) {
    // A copy of its own, because null records are removed from it below while the caller's
    // document must stay as it is.
    Json parsed = document.IsString() ? Json::Parse(document.AsString()) : document;
    if (parsed.IsNull()) return nullptr;
    Ref<DataModel> copy = Cast<DataModel>(type.NewObject());
    if (parsed.IsObject()) {
        for (const std::string& name : parsed.AsObject().Keys()) {
            // Mends a crash: a null record or collection would leave the field empty, and the model reads through it.
            if (parsed[name].IsNull() && HoldsRecord(type, name)) parsed.Remove(name);
        }
    }
    ReadJson(parsed, ValueRef::OfObject(*copy));
    return copy;
}

void AssembleDB::SetData(const Ref<Object>& value) {
    if (!value) {
        // A model without `Remote` fields accepts an empty value and stays unchanged; otherwise
        // the first such field found raises the error.
        for (const auto& [name, field] : _dictValueType) {
            if (field.Settings.kPut == DBPutType::Remote)
                throw NullReferenceError("No " + _type.Name() + " for " + name);
        }
        return;
    }
    if (!_type.CastFrom(value.Get())) throw CastError(TypeOfObject(*value).Name() + " is not a " + _type.Name());
    CopyDataByRemote(*Cast<DataModel>(value));
}

/// A field that holds a shared list or map takes the copy's collection itself: the two are one afterwards.
void AssembleDB::CopyDataByRemote(DataModel& data) {
    for (const auto& [name, field] : _dictValueType) {
        // Each `Remote` field is assigned, even one that the server's document left out: it then
        // gets whatever the freshly made copy holds.
        if (field.Settings.kPut == DBPutType::Remote) ValueOf(field).Assign(field.Member->Of(data));
    }
}

// Goes by `kMerge` alone, so fields that are not `Remote` are merged too.
void AssembleDB::MergeDataByRemote(DataModel& data) {
    for (const auto& [name, field] : _dictValueType) {
        const ValueRef remote = field.Member->Of(data);
        if (!KeepsLocal(field.Settings.kMerge, ValueOf(field), remote)) ValueOf(field).Assign(remote);
    }
}

void AssembleDB::InitLocalData() {
    RawData->InitData();
}

void AssembleDB::ReadLocalData() {
    RawData->BeforeReadLocalData();
    // Fields with a store setting of `None` are read as well, since `SaveForced` can have written
    // them. The model's own `ReadLocalData` runs last, when the stored values have been read.
    for (const auto& [name, field] : _dictValueType) _storagePlant->Read(*RawData, *field.Member);
    RawData->ReadLocalData();
}

void AssembleDB::DelLocalData() {
    for (const auto& [name, field] : _dictValueType) {
        // `Permanent` fields keep their stored value. The loop touches storage only and leaves the
        // values in memory alone.
        if (field.Settings.kStore != DBStoreType::Permanent) _storagePlant->Del(*field.Member);
    }
    RawData->DelLocalData();
}

void AssembleDB::WriteLocalData() {
    for (const auto& [name, field] : _dictValueType) {
        if (field.Settings.kStore != DBStoreType::None) _storagePlant->Write(*field.Member, ValueOf(field));
    }
    RawData->WriteLocalData();
}

Map<std::string, Value> AssembleDB::GetLocalDataAll() const {
    Map<std::string, Value> values;
    for (const auto& [name, field] : _dictValueType) {
        if (field.Settings.kPut != DBPutType::Remote) continue;
        const ValueRef value = ValueOf(field);
        const TypeKind kind = value.GetType().Kind();
        const bool isCollection = kind == TypeKind::List || kind == TypeKind::Set || kind == TypeKind::Map;
        // A borrowed collection shows later changes of the model, while a copied value stays as it
        // was at this call.
        values.Add(name, isCollection ? Value::Borrow(value, RawData.Get()) : Value::CopyOf(value));
    }
    return values;
}

void AssembleDB::LocalToRemoteData() {
    // The fields are all handed over first, so that a single `Send` follows for the whole set.
    for (const auto& [name, value] : GetLocalDataAll()) _serverPlant->AddDataCache(name, WriteJson(value));
    _serverPlant->Send();
}

void AssembleDB::RemoteToLocalData(const std::string& sBody) {
    // Text that cannot be parsed fails before `SetData` runs, so the current model is left
    // untouched.
    SetData(ParseModel(_type, _serverPlant->GetRemoteData(sBody)));
}

void AssembleDB::Send(const std::string& key, ValueRef value) {
    const DBValueType settings = _dictValueType[key].Settings;
    if (settings.kStore != DBStoreType::None) _storagePlant->Write(key, value);
    if (settings.kPut == DBPutType::Remote) _serverPlant->Send(key, WriteJson(value));
}

void AssembleDB::Save(const std::string& key, ValueRef value) {
    const std::string name = FieldNameOf(key);
    if (name == key) return Send(key, value);
    const DataField* field = _dictValueType.Find(name);
    if (!field) return;
    // For a key such as "heroes.12", `value` is just the entry. Storage therefore gets the whole
    // field from the model, while the server gets the entry under its full key. The model must
    // already hold the change when this is called, or storage receives the old state.
    if (field->Settings.kStore != DBStoreType::None) _storagePlant->Write(*field->Member, ValueOf(*field));
    if (field->Settings.kPut == DBPutType::Remote) _serverPlant->Send(key, WriteJson(value));
}

void AssembleDB::SaveForced(const std::string& key, ValueRef value, bool putCheck) {
    _storagePlant->Write(key, value);
    // With `putCheck` off, the upload goes ahead without a look at the field's settings. With it
    // on, the part before the dot finds the field, so an entry follows the setting of its map.
    if (!putCheck || _dictValueType[FieldNameOf(key)].Settings.kPut == DBPutType::Remote) {
        _serverPlant->Send(key, WriteJson(value));
    }
}

}  // namespace Oxbow::DataCenter
