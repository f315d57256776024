/*
 * Keeps the numbered layers, each with a root object, a canvas and a controller, and brings
 * contents onto them. A load finds or creates the layer, puts the content under its root and hands
 * it to the controller, which decides what happens to the contents already there. Controllers
 * report back through `OnContentAdded` and `OnContentClosed`, which pass the news on to the
 * events.
 */
#include "foundation/layers/LayerManager.h"

#include "base/Text.h"
#include "engine/ui/Canvas.h"

namespace Oxbow::UI::Layer {

void LayerManager::Start() {
    GetTransform()->SetParent(nullptr);
    GetGameObject()->SetName("LayerManager");
    _rootCanvas = GetComponent<Canvas>();
}

void LayerManager::AddLayerLoader(LayerLoader loader) {
    _loaders.Add(std::move(loader));
}

Ref<LayerContent> LayerManager::LoadContent(int layer, const std::string& path) {
    const Ref<ContentLayer> contentLayer = GetLayer(layer);
    // Loaders are asked in the order they were added, and the first that returns an object ends
    // the search. The layer exists afterwards even if none does.
    for (const LayerLoader& loader : _loaders) {
        const Ref<GameObject> object = loader(path, contentLayer);
        if (object) return LoadContent(layer, object->GetComponent<LayerContent>());
    }
    return nullptr;
}

Ref<LayerContent> LayerManager::LoadContent(int layer, Ref<LayerContent> content) {
    const Ref<ContentLayer> contentLayer = GetLayer(layer);
    const Ref<Transform> transform = content->GetTransform();
    if (transform->Parent() != contentLayer->Root) transform->SetParent(contentLayer->Root, false);
    // Set before the controller gets the content, because `Close` finds the controller by this
    // number and `OnShown` may already call it.
    content->SetLayer(layer);
    if (const Ref<LayerControllerBase> controller = contentLayer->Controller) controller->OnNewContent(content);
    return content;
}

Ref<LayerManager::ContentLayer> LayerManager::CreateLayer(int layer, Ref<LayerControllerBase> controller) {
    return CreateLayer(layer, "", std::move(controller));
}

Ref<LayerManager::ContentLayer> LayerManager::CreateLayer(int layer, const std::string& name,
                                                          Ref<LayerControllerBase> controller) {
    // For an existing layer the name and controller passed in are ignored, so a layer that needs
    // its own controller must be created before anything is loaded into it.
    if (const Ref<ContentLayer>* existing = _contentLayers.Find(layer)) return *existing;

    const auto contentLayer = New<ContentLayer>();
    contentLayer->Root = MakeLayerObject(layer, name)->GetTransform();
    contentLayer->Controller = controller ? controller : New<DefaultLayerController>();
    // The controller reports to its manager on every content it adds, so this must be set before
    // the layer can be used.
    contentLayer->Controller->SetManager(this);
    contentLayer->Controller->SetLayer(layer);
    _contentLayers.Add(layer, contentLayer);
    StartRoutine(SetLayerSoringOrder(contentLayer->Root->GetComponent<Canvas>(), layer));
    return contentLayer;
}

// Creates a missing layer with a default controller. The lookups below leave a missing layer
// uncreated.
Ref<LayerManager::ContentLayer> LayerManager::GetLayer(int layerIndex) {
    return CreateLayer(layerIndex);
}

Ref<LayerControllerBase> LayerManager::GetLayerController(int layerIndex) const {
    const Ref<ContentLayer> layer = _contentLayers.GetOrDefault(layerIndex);
    return layer ? layer->Controller : nullptr;
}

void CloseLayerContents(std::initializer_list<int> layers) {
    for (const int layer : layers) {
        // The order given matters. With {1, 2}, a content that closing layer 1 opens on layer 2 is
        // closed too; with {2, 1} it stays open.
        if (const auto controller = LayerManager::Instance()->GetLayerController(layer)) controller->CloseAll();
    }
}

void LayerManager::SetLayerVisible(int layerIndex, bool on) {
    if (const Ref<ContentLayer> layer = _contentLayers.GetOrDefault(layerIndex)) {
        layer->Root->GetGameObject()->SetActive(on);
    }
}

bool LayerManager::IsLayerVisible(int layerIndex) const {
    const Ref<ContentLayer> layer = _contentLayers.GetOrDefault(layerIndex);
    // An active layer without contents counts as not visible.
    return layer && layer->Root->GetGameObject()->ActiveSelf() && layer->Controller->ContentCount() > 0;
}

void LayerManager::OnContentAdded(Ref<LayerControllerBase> controller, Ref<LayerContent> content) {
    ContentAddedEvent.Invoke(controller, content);
}

// Carries no content, since a stack's `CloseAll` raises it once for several. When a stack closes
// its top, this runs before the content below is shown again.
void LayerManager::OnContentClosed(Ref<LayerControllerBase> controller) {
    ContentClosedEvent.Invoke(controller);
}

Ref<GameObject> LayerManager::MakeLayerObject(int layer, const std::string& name) {
    // Layer 3 without a name becomes "Layer:3(*)", and with the name "Dialogs" it becomes
    // "Layer:3(Dialogs)".
    const std::string label = Format("Layer:{0}({1})", layer, Strings::IsBlank(name) ? "*" : name);
    const Ref<GameObject> object = GameObject::CreateUi(label, GetTransform());
    object->SetLayer(Layers::Ui);
    object->GetRectTransform()->Stretch();
    object->AddComponent<Canvas>();
    object->AddComponent<HitTester>();
    return object;
}

Routine LayerManager::SetLayerSoringOrder(Ref<Canvas> canvas, int order) {
    // The layer number becomes the sorting order only at the end of the frame, so code that runs
    // right after `CreateLayer` cannot rely on it yet.
    co_yield Wait::EndOfFrame();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
}

}  // namespace Oxbow::UI::Layer
