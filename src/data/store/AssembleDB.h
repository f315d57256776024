// Moves one model's fields between memory, local storage and the server.
#pragma once

#include "base/Json.h"
#include "data/store/StoragePlant.h"

namespace Oxbow::DataCenter {

class IDispatchServlet;
class ServerPlant;

/// A `key` is a field's name, or "<field>.<entry>" for one entry of a map.
class IAssemble {
public:
    virtual ~IAssemble() = default;

    virtual const std::string& DBName() const = 0;
    virtual const Type& DataType() const = 0;
    virtual Ref<DataModel> GetData() const = 0;
    /// A new model that is not registered.
    virtual Ref<DataModel> Create() const = 0;
    /// Takes over the `Remote` fields of `value`, saving nothing. An empty `value` fails when the model has any.
    virtual void SetData(const Ref<Object>& value) = 0;

    virtual void InitLocalData() = 0;
    virtual void ReadLocalData() = 0;
    virtual void DelLocalData() = 0;
    virtual void WriteLocalData() = 0;
    /// The current values of the `Remote` fields by name. A list or map is the model's own, not a copy.
    virtual Map<std::string, Value> GetLocalDataAll() const = 0;

    virtual Ref<ServerPlant> GetServer() const = 0;
    virtual Ref<IStoragePlant> GetStorage() const = 0;
    virtual void LocalToRemoteData() = 0;
    /// Applies the server's text with the changes that still wait for upload laid over it.
    virtual void RemoteToLocalData(const std::string& sBody) = 0;

    /// Saves one whole field.
    virtual void Send(const std::string& key, ValueRef value) = 0;
    virtual void Save(const std::string& key, ValueRef value) = 0;
    /// Writes whatever the store setting says, and uploads unless `putCheck` finds the field `Local`.
    virtual void SaveForced(const std::string& key, ValueRef value, bool putCheck = false) = 0;
};

/// The server's document, or its text, as a new model of `type`: null gives no model, and a null record counts as
/// missing.
Ref<DataModel> ParseModel(const Type& type, const Json& document);

class AssembleDB : public Object, public IAssemble {
public:
    /// An empty `name` stands for the simple name of `type`.
    AssembleDB(const Type& type, const Ref<IDispatchServlet>& dispatch, Ref<IStoragePlant> storagePlant,
               const std::string& name);

    const std::string& DBName() const override { return _dbName; }
    const Type& DataType() const override { return _type; }
    Ref<DataModel> GetData() const override { return RawData; }
    Ref<DataModel> Create() const override;
    void SetData(const Ref<Object>& value) override;

    void InitLocalData() override;
    void ReadLocalData() override;
    void DelLocalData() override;
    void WriteLocalData() override;
    Map<std::string, Value> GetLocalDataAll() const override;

    Ref<ServerPlant> GetServer() const override { return _serverPlant; }
    Ref<IStoragePlant> GetStorage() const override { return _storagePlant; }
    void LocalToRemoteData() override;
    void RemoteToLocalData(const std::string& sBody) override;

    void Send(const std::string& key, ValueRef value) override;
    void Save(const std::string& key, ValueRef value) override;
    void SaveForced(const std::string& key, ValueRef value, bool putCheck = false) override;

    /// Combines the server's copy with the model field by field, by each field's merge setting.
    void MergeDataByRemote(DataModel& data);

    Ref<DataModel> RawData;

private:
    struct DataField {
        const Field* Member;
        DBValueType Settings;
    };

    void CopyDataByRemote(DataModel& data);
    ValueRef ValueOf(const DataField& field) const { return field.Member->Of(*RawData); }

    const Type& _type;
    std::string _dbName;
    Map<std::string, DataField> _dictValueType;
    Ref<IStoragePlant> _storagePlant;
    Ref<ServerPlant> _serverPlant;
};

}  // namespace Oxbow::DataCenter

using Oxbow::DataCenter::ParseModel;
