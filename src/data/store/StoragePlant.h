// Where a model's fields are kept on the device.
#pragma once

#include "data/store/DataModel.h"
#include "engine/reflect/TypeOf.h"

namespace Oxbow::DataCenter {

using Engine::Field;
using Engine::Type;
using Engine::Value;
using Engine::ValueRef;

/// A `name` or a `field` is relative to the model; a `key` is used as it stands.
class IStoragePlant {
public:
    virtual ~IStoragePlant() = default;

    virtual void Initialize(const std::string& dbName) = 0;
    /// Leaves the field alone when nothing usable is stored.
    virtual void Read(DataModel& data, const Field& field) = 0;
    virtual Value Read(const std::string& key, const Type& type) = 0;
    virtual void Write(const std::string& name, ValueRef value) = 0;
    virtual void Write(const Field& field, ValueRef value) = 0;
    virtual void Del(const Field& field) = 0;
    virtual void Del(const std::string& key) = 0;
    /// Empties the whole store, not only this model's part.
    virtual void DelAll() = 0;
    virtual bool IsHave(const std::string& key) = 0;
    virtual void Save() = 0;
};

class IPlantCreator {
public:
    virtual ~IPlantCreator() = default;

    virtual Ref<IStoragePlant> CreateStoragePlant(const std::string& dbName) = 0;
};

class DefaultPlantCreator : public Object, public IPlantCreator {
public:
    DefaultPlantCreator();

    Ref<IStoragePlant> CreateStoragePlant(const std::string& dbName) override;
};

namespace Utility {

/// One stored preference for each field, under "<model>.<field>".
class PlayerPrefsStoragePlant : public Object, public IStoragePlant {
public:
    void Initialize(const std::string& dbName) override;
    void Read(DataModel& data, const Field& field) override;
    Value Read(const std::string& key, const Type& type) override;
    void Write(const std::string& name, ValueRef value) override;
    void Write(const Field& field, ValueRef value) override;
    void Del(const Field& field) override;
    void Del(const std::string& key) override;
    void DelAll() override;
    bool IsHave(const std::string& key) override;
    void Save() override;

private:
    std::string KeyOf(std::string_view name) const;

    std::string _dbName;
};

}  // namespace Utility

}  // namespace Oxbow::DataCenter
