// The class that a caller wants an asset as.
#pragma once

#include <string>
#include <typeinfo>

#include "base/List.h"
#include "base/Ref.h"

namespace Engine {

using namespace Base;

class Type;

class AssetQuery {
public:
    /// Takes anything.
    AssetQuery() = default;
    explicit AssetQuery(const Type& type) : _type(&type) {}

    template <class T>
    static AssetQuery Of() {
        AssetQuery query;
        query._test = [](Object* object) { return dynamic_cast<T*>(object) != nullptr; };
        query._typeName = typeid(T).name();
        return query;
    }

    bool Matches(Object* object) const;
    /// Those that match of `asset`, of its sub-assets and, for a template, of its top node's components.
    List<Ref<Object>> Select(const Ref<Object>& asset) const;
    std::string TypeName() const;

private:
    const Type* _type = nullptr;
    bool (*_test)(Object*) = nullptr;
    const char* _typeName = typeid(Object).name();
};

/// Absent stays absent.
template <class T>
ListRef<Ref<T>> CastAssets(const ListRef<Ref<Object>>& assets) {
    if (!assets) return nullptr;
    return NewList(assets->Select([](const Ref<Object>& asset) { return As<T>(asset); }));
}

}  // namespace Engine
