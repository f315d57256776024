// A dialog that pops in and out.
#pragma once

#include "foundation/layers/LayerContent.h"

namespace Engine {
class Image;
class TweenSequence;
}  // namespace Engine

namespace Oxbow::UI::Layer {

class PopupLayerContent : public LayerContent {
public:
    /// The dimming behind the dialog; may be absent.
    Ref<Engine::Image> ImageMask() const { return _imageMask; }
    /// The body that scales; may be absent.
    Ref<Transform> RootTrans() const { return _rootTrans; }

    void OnShown() override;
    /// Destroys the object once it has popped out.
    void OnClose() override;

protected:
    void OnDestroy() override;

private:
    void KillSequence();

    Ref<Engine::Image> _imageMask;
    Ref<Transform> _rootTrans;
    Ref<Engine::TweenSequence> _sequence;
    float _maskAlpha = 0;
};

}  // namespace Oxbow::UI::Layer

using Oxbow::UI::Layer::PopupLayerContent;
