/*
 * Keeps one component per service class in a slot, claimed on waking and vacated on destruction,
 * under a shared root object that outlives scenes.
 */
#include "foundation/MonoSingleton.h"

#include "foundation/Prelude.h"

namespace Oxbow::Singleton {

namespace {

std::string SimpleName(const std::type_info& type) {
    const std::string name = Demangle(type.name());
    // Without a colon `rfind` gives `npos`, which plus 1 wraps to 0 and keeps the whole name;
    // "A::B" gives "B".
    return name.substr(name.rfind(':') + 1);
}

}  // namespace

MonoSingletonBase::~MonoSingletonBase() = default;

void MonoSingletonBase::Dispose() {
    Destroy(GetGameObject());
}

Ref<GameObject> MonoSingletonBase::MakeHost(const std::type_info& service) {
    const Ref<GameObject> host = GameObject::Create(SimpleName(service));
    host->GetTransform()->SetParent(Root()->GetTransform(), true);
    return host;
}

void MonoSingletonBase::Claim(Slot& slot) {
    if (slot) {
        if (slot != this) Log::Error("Singleton duplicated class:{0}", SimpleName(typeid(*this)));
        return;
    }
    // Recorded before `Init`, so an `Init` that asks for the instance gets this one instead of
    // making another.
    slot = this;
    GetTransform()->SetParent(Root()->GetTransform());
    Init();
}

void MonoSingletonBase::Vacate(Slot& slot) {
    // A duplicate that is destroyed must not clear the slot of the real instance.
    if (slot == this) slot = nullptr;
}

Ref<GameObject> MonoSingletonBase::Root() {
    Ref<GameObject> root = GameObject::Find(ROOT_NAME);
    if (!root) {
        root = GameObject::Create(ROOT_NAME);
        root->KeepAcrossScenes();
    }
    return root;
}

}  // namespace Oxbow::Singleton
