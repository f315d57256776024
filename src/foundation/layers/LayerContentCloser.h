// The close button of a screen or dialog.
#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class StandardButton;
}

namespace Oxbow::UI::Layer {

/// Closes the nearest content above it when the button on its object, of either kind, is clicked.
class LayerContentCloser : public Component {
public:
    using CloseAction = ListenerList<>;

    void OnClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// Runs before the content closes.
    CloseAction _onClose;
    Ref<StandardButton> _button;
};

}  // namespace Oxbow::UI::Layer
