// Picks the renderers of a view and puts them in order.
#include "engine/render/DrawOrder.h"

#include <unordered_set>

#include "engine/host/Guard.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

// Chooses the renderers that a view draws directly and submits them from back to front.
// TopLevelRenderers goes through all renderers twice, because the hosts must be known before the
// others can be tested against them. A renderer below a host is left to that host, unless it sorts
// alone. SubmitInOrder then sorts by a key.
bool IsHosted(const Renderer& renderer, const std::unordered_set<const Transform*>& hosts) {
    if (hosts.empty() || renderer.SortsAlone()) return false;
    // A host is in the set itself, so its search starts at the parent, or it would find itself and
    // never be chosen.
    Ref<Transform> above = renderer.DrawsDescendants() ? renderer.GetTransform()->Parent() : renderer.GetTransform();
    while (above && !hosts.contains(above.Get())) above = above->Parent();
    return static_cast<bool>(above);
}

}  // namespace

std::vector<Renderer*> TopLevelRenderers(const Camera* camera) {
    std::unordered_set<const Transform*> hosts;
    for (const Renderer* renderer : Renderer::All()) {
        if (renderer->DrawsDescendants()) hosts.insert(renderer->GetTransform().Get());
    }
    std::vector<Renderer*> chosen;
    for (Renderer* renderer : Renderer::All()) {
        if (renderer->IsDrawnBy(camera) && !IsHosted(*renderer, hosts)) chosen.push_back(renderer);
    }
    return chosen;
}

void SubmitInOrder(const std::vector<Renderer*>& renderers, DrawList& list) {
    using Key = std::tuple<int, int, float, float, int>;
    // A z of 5 becomes -5 and sorts before a z of 1. NaN has no place in an order and would upset
    // the sort, so it counts as 0.
    const auto farFirst = [](float coordinate) { return std::isnan(coordinate) ? 0 : -coordinate; };
    std::vector<std::pair<Key, Renderer*>> sorted;
    sorted.reserve(renderers.size());
    for (Renderer* renderer : renderers) {
        const Vector3 position = renderer->GetTransform()->Position();
        const Key key{SortingLayer::ValueOf(renderer->SortingLayerName()), renderer->SortingOrder(),
                      farFirst(position.z), farFirst(position.y), renderer->InstanceId()};
        sorted.emplace_back(key, renderer);
    }
    std::ranges::sort(sorted);

    const DrawState state = list.State;
    for (const auto& [key, renderer] : sorted) {
        Guard([&] { renderer->Submit(list); });
        // Drops whatever clip, stencil or tint the renderer left behind.
        list.State = state;
    }
}

}  // namespace Engine
