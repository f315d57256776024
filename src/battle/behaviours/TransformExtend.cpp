// Distances that serve only to be compared.
#include "battle/behaviours/TransformExtend.h"

namespace App::Extends {

float TransformExtend::FastDistance(const Ref<Transform>& self, Vector3 position) {
    const Vector3 offset = self->Position() - position;
    // No root is taken, so an offset of (3, 4, 0) gives 25, not 5; a range compared with it must
    // be squared too.
    return offset.x * offset.x + offset.y * offset.y + offset.z * offset.z;
}

// Both transforms are dereferenced here, so neither may be empty.
float TransformExtend::FastDistance(const Ref<Transform>& self, const Ref<Transform>& other) {
    return FastDistance(self, other->Position());
}

}  // namespace App::Extends
