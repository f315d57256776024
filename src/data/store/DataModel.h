// The base of every player model, and the settings that say where each of its fields is kept.
#pragma once

#include "base/Marks.h"
#include "engine/Core.h"

/// Marks a model's backing field with its `DBStoreType`, `DBPutType` and `DBMergeType`, and puts it in the JSON.
#define DB_VALUE(store, put, merge) SAVED MARK(DBValue(store, put, merge))

namespace Engine {
class Marked;
}

namespace Oxbow::DataCenter {

using namespace Base;

class IAssemble;

/// `None` is never written; `Permanent` is spared when the model's keys are deleted.
enum class DBStoreType { None = 0, Save = 1, Permanent = 2 };
/// A `Remote` field is uploaded, and replaced by the server's copy.
enum class DBPutType { Local = 0, Remote = 1 };
enum class DBMergeType { Local = 0, Remote = 1, Max = 2, Min = 3 };

struct DBValueType {
    DBStoreType kStore = DBStoreType::None;
    DBPutType kPut = DBPutType::Local;
    DBMergeType kMerge = DBMergeType::Local;
};

/// What `DB_VALUE` says about a field; the defaults for a field without it.
struct DBValueAttribute {
    static DBValueAttribute Of(const Engine::Marked& field);

    DBValueType valueType;
};

/// The fields that are not public are the model's data.
class DataModel : public Object {
public:
    DataModel() = default;
    DataModel(const DataModel&) = delete;
    DataModel& operator=(const DataModel&) = delete;

    /// Gives every field its initial value, saving nothing.
    virtual void InitData() = 0;
    virtual void BeforeReadLocalData() {}
    virtual void ReadLocalData() {}
    virtual void DelLocalData() {}
    virtual void WriteLocalData() {}

    /// Empty while the constructor runs, and in a copy that only carries the server's values.
    Weak<IAssemble> Assemble;

protected:
    void SaveField(const std::string& name);

    /// Always saves, also when the value is the same.
    template <class T>
    void Store(T& field, const T& value, const char* name) {
        field = value;
        SaveField(name);
    }
};

}  // namespace Oxbow::DataCenter
