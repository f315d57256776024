// How tree tasks reach the skeleton of a unit.
#pragma once

#include <string>

namespace App::GamePlay::AI {

class IElementSkeletonController {
public:
    virtual ~IElementSkeletonController() = default;

    virtual void SetAnimationName(const std::string& animName, bool loop) = 0;
    virtual void SetAnimationSkin(const std::string& skinName) = 0;
};

}  // namespace App::GamePlay::AI
