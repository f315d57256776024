// The badge on a button or tab.
#pragma once

#include "foundation/reddot/RedDotManager.h"

namespace Engine {
class Graphic;
}

namespace Oxbow::RedDot {

/// Shows its target while the total under its path is above zero.
class RedDotView : public Component, public IRedDotSubscriber {
public:
    std::string Path() const override { return _path; }
    void SetPath(const std::string& path);
    void OnValueChanged() override { Refresh(); }

protected:
    void Awake() override;
    void OnEnable() override { Refresh(); }
    void OnDestroy() override;

private:
    void Refresh();

    std::string _path;
    Ref<Engine::Graphic> _target;
};

}  // namespace Oxbow::RedDot
