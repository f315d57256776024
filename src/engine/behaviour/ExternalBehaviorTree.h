// A tree file, "Name.tree.yaml", read and checked once and shared by all who run it.
#pragma once

#include <memory>

#include "engine/assets/Asset.h"

namespace Engine::Trees {

struct TreePlan;

class ExternalBehaviorTree : public Asset {
public:
    int TaskCount() const;

private:
    friend class TreeInstance;
    friend class TreeReader;

    std::shared_ptr<const TreePlan> _plan;
};

}  // namespace Engine::Trees
