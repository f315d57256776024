/*
 * Switches a content's object on and off, destroys it on close, and sends close requests through
 * its layer's controller so that the controller can drop it first.
 */
#include "foundation/layers/LayerContent.h"

#include "foundation/layers/LayerManager.h"

namespace Oxbow::UI::Layer {

void LayerContent::OnShown() {
    GetGameObject()->SetActive(true);
}

void LayerContent::OnHide() {
    GetGameObject()->SetActive(false);
}

void LayerContent::OnClose() {
    Destroy(GetGameObject());
}

void LayerContent::Close() {
    if (const Ref<LayerControllerBase> controller = LayerManager::Instance()->GetLayerController(_layer)) {
        controller->CloseContent(this);
    } else {
        // No controller tracks this content, so it is closed directly.
        OnClose();
    }
}

}  // namespace Oxbow::UI::Layer
