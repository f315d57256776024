// Distances that serve only to be compared.
#pragma once

#include "foundation/Prelude.h"

namespace App::Extends {

class TransformExtend {
public:
    /// The square of the distance in world space.
    static float FastDistance(const Ref<Transform>& self, Vector3 position);
    static float FastDistance(const Ref<Transform>& self, const Ref<Transform>& other);
};

}  // namespace App::Extends
