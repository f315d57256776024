// The base of every screen and dialog.
#pragma once

#include "foundation/Prelude.h"

namespace Oxbow::UI::Layer {

class LayerContent : public Component {
public:
    /// The number of the layer that this content was last given to.
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    /// Activates the object.
    virtual void OnShown();
    /// Deactivates the object.
    virtual void OnHide();
    /// Destroys the object.
    virtual void OnClose();

    /// Closes through the layer's controller; does nothing when that no longer holds this content.
    void Close();

private:
    int _layer = 0;
};

}  // namespace Oxbow::UI::Layer

using Oxbow::UI::Layer::LayerContent;
