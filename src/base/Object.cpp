#include "base/Object.h"

#include <limits>

namespace Base {

Object::~Object() {
    CutWeakLink();
    --_liveCount;
}

void Object::Free() {
    // A destructor may make handles to `this`; they must not free it a second time.
    _references = std::numeric_limits<int>::max() / 2;
    CutWeakLink();
    delete this;
}

void Object::CutWeakLink() {
    if (!_weakLink) return;
    _weakLink->Target = nullptr;
    _weakLink->Release();
    _weakLink = nullptr;
}

WeakHandle::WeakHandle(Object* object) {
    if (!object) return;
    if (!object->_weakLink) object->_weakLink = new Detail::WeakLink{object, 1};
    _link = object->_weakLink;
    ++_link->Holders;
}

}  // namespace Base
