// The numbered layers that hold every screen and dialog.
#pragma once

#include "foundation/MonoSingleton.h"
#include "foundation/layers/LayerControllers.h"

namespace Engine {
class Canvas;
}

namespace Oxbow::UI::Layer {

/// A higher layer draws over, and takes taps before, a lower one.
namespace LayerId {
constexpr int Hud = 2;
constexpr int Home = 3;
constexpr int Screen = 5;
constexpr int Popup = 8;
constexpr int Tutorial = 9;
constexpr int Dialog = 10;
constexpr int Loading = 20;
constexpr int Transition = 25;
constexpr int Waiting = 30;
}  // namespace LayerId

class LayerManager : public ::MonoSingleton<LayerManager> {
public:
    class ContentLayer : public Object {
    public:
        int Layer() const { return Controller->Layer(); }

        Ref<Transform> Root;
        Ref<LayerControllerBase> Controller;
    };

    /// Makes the object for a path under the layer's `Root`; gives none for a path that it cannot load.
    using LayerLoader = Callback<Ref<GameObject>(std::string, Ref<ContentLayer>)>;

    void AddLayerLoader(LayerLoader loader);

    /// Empty when no loader knows the path; an object without a `LayerContent` is an error.
    Ref<LayerContent> LoadContent(int layer, const std::string& path);
    Ref<LayerContent> LoadContent(int layer, Ref<LayerContent> content);
    /// Also empty when the content is no `T`.
    template <class T>
    Ref<T> LoadContent(int layer, const std::string& path) {
        return As<T>(LoadContent(layer, path));
    }

    /// An existing layer is returned unchanged. Without a controller, the layer keeps one content.
    Ref<ContentLayer> CreateLayer(int layer, Ref<LayerControllerBase> controller = nullptr);
    Ref<ContentLayer> CreateLayer(int layer, const std::string& name, Ref<LayerControllerBase> controller = nullptr);
    /// Makes the layer when it is missing.
    Ref<ContentLayer> GetLayer(int layerIndex);
    /// Empty when the layer is missing.
    Ref<LayerControllerBase> GetLayerController(int layerIndex) const;

    void SetLayerVisible(int layerIndex, bool on);
    /// The layer is active and holds a content.
    bool IsLayerVisible(int layerIndex) const;

    Ref<Engine::Canvas> RootCanvas() const { return _rootCanvas; }
    void SetRootCanvas(Ref<Engine::Canvas> canvas) { _rootCanvas = std::move(canvas); }

    void OnContentAdded(Ref<LayerControllerBase> controller, Ref<LayerContent> content);
    void OnContentClosed(Ref<LayerControllerBase> controller);

    Action<Ref<LayerControllerBase>, Ref<LayerContent>> ContentAddedEvent;
    Action<Ref<LayerControllerBase>> ContentClosedEvent;

private:
    void Start() override;
    Ref<GameObject> MakeLayerObject(int layer, const std::string& name);
    Routine SetLayerSoringOrder(Ref<Engine::Canvas> canvas, int order);

    Map<int, Ref<ContentLayer>> _contentLayers;
    Ref<Engine::Canvas> _rootCanvas;
    List<LayerLoader> _loaders;
};

/// Closes every content of those of these layers that exist.
void CloseLayerContents(std::initializer_list<int> layers);

}  // namespace Oxbow::UI::Layer

namespace LayerId = Oxbow::UI::Layer::LayerId;
using Oxbow::UI::Layer::CloseLayerContents;
using Oxbow::UI::Layer::LayerManager;
