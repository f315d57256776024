// Ties a model's containers to its backing fields. For the models' constructors.
#pragma once

#include "data/store/AssembleDB.h"
#include "data/store/Containers.h"

namespace Oxbow::DataCenter {

// A container is a member of its model, so its callbacks cannot outlive the model.

// A field that holds a shared list or map is followed through its handle, so the container sees whichever collection
// the field holds; it is saved as the collection it holds.

template <class Container, class Field>
void BindContainer(DataModel& model, Container& container, Field& field, const char* name) {
    container.Init(field, [&model, &field, name] { model.Assemble->Save(name, ValueRef::Of(field)); });
}

template <class K, class V, class Field>
void BindContainer(DataModel& model, DBDictionary<K, V>& container, Field& field, const char* name) {
    container.Init(
        name, field,
        [&model](const std::string& key, const V& value) { model.Assemble->Save(key, ValueRef::Of(value)); },
        [&model, &field](const std::string& key) { model.Assemble->Save(key, ValueRef::Of(field)); });
}

}  // namespace Oxbow::DataCenter
