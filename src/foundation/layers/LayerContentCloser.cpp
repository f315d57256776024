/*
 * Ties a button's click to closing the content above it, from `Awake` until the component is
 * destroyed.
 */
#include "foundation/layers/LayerContentCloser.h"

#include "engine/ui/Controls.h"
#include "foundation/layers/LayerContent.h"

namespace Oxbow::UI::Layer {

void LayerContentCloser::OnClick() {
    // Found before the callbacks run, so one that moves this button elsewhere does not change
    // which content closes.
    const Ref<LayerContent> content = GetComponentInParent<LayerContent>();
    _onClose.Invoke();
    content->Close();
}

void LayerContentCloser::Awake() {
    _button = GetComponent<StandardButton>();
    _button->OnClick.AddListener(BindWeak(this, &LayerContentCloser::OnClick));
}

void LayerContentCloser::OnDestroy() {
    _button->OnClick.RemoveListener(BindWeak(this, &LayerContentCloser::OnClick));
}

}  // namespace Oxbow::UI::Layer
