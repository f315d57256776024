// The list of enabled renderers, sorting layers and sorting groups.
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawOrder.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

/// Never freed, as renderers that statics hold leave it at exit.
auto& enabledRenderers = *new std::vector<Renderer*>;

/// An inner group or canvas stands for everything below it.
void CollectMembers(const Transform& at, const Renderer& group, std::vector<Renderer*>& members) {
    // Marks where this object's own renderers begin, so that they can be taken back.
    const std::size_t before = members.size();
    for (const Ref<Component>& component : at.GetGameObject()->Components()) {
        auto* renderer = dynamic_cast<Renderer*>(component.Get());
        if (!renderer || renderer == &group || !renderer->IsActiveAndEnabled()) continue;
        if (renderer->DrawsDescendants()) {
            // Renderers of this object that came before the inner group are dropped, as that group
            // submits them itself.
            members.resize(before);
            // Without the second test, two groups on one object would submit each other without
            // end.
            if (!renderer->SortsAlone() && &at != group.GetTransform().Get()) members.push_back(renderer);
            return;
        }
        if (!renderer->SortsAlone()) members.push_back(renderer);
    }
    for (const Ref<Transform>& child : at.Children()) CollectMembers(*child, group, members);
}

}  // namespace

int SortingLayer::ValueOf(const std::string& name) {
    constexpr std::pair<std::string_view, int> Values[] = {
        {"Default", 0}, {"Background", -2}, {"Board", -1}, {"Unit", 1}, {"Effect", 2}, {"Damage", 3}, {"UI", 4}};
    for (const auto& [layer, value] : Values) {
        if (layer == name) return value;
    }
    return 0;
}

Renderer::~Renderer() {
    // An object destroyed while still listed would otherwise leave a dangling pointer behind.
    Unlist();
}

bool Renderer::IsDrawnBy(const Camera* camera) const {
    return camera && (camera->CullingMask & Layers::MaskOf(GetGameObject()->Layer())) != 0;
}

Ref<Material> Renderer::GetMaterial() {
    // Also true after `SetMaterial` brought in another material, so that one is cloned before the
    // caller can change it. Further calls return the same copy.
    if (!_material || _ownMaterial != _material) {
        _material = _material ? _material->Clone() : New<Material>();
        _ownMaterial = _material;
    }
    return _material;
}

void Renderer::SetMaterial(Ref<Material> material) {
    _material = std::move(material);
}

std::span<Renderer* const> Renderer::All() {
    return enabledRenderers;
}

void Renderer::OnEnable() {
    // Enabling twice must not list the renderer twice.
    Unlist();
    _listSlot = static_cast<int>(enabledRenderers.size());
    enabledRenderers.push_back(this);
}

void Renderer::OnDisable() {
    Unlist();
}

void Renderer::Unlist() {
    // An unlisted renderer's -1 turns into the largest index and fails the range test below.
    const auto slot = static_cast<std::size_t>(std::exchange(_listSlot, -1));
    // A clone carries the slot of its original.
    if (slot >= enabledRenderers.size() || enabledRenderers[slot] != this) return;
    // The last entry fills the gap, so removal takes constant time but changes the order: A, B, C
    // without A becomes C, B, and C gets slot 0.
    Renderer* last = enabledRenderers.back();
    enabledRenderers[slot] = last;
    enabledRenderers.pop_back();
    // When this renderer is itself the last, it must keep the -1 set above.
    if (last != this) last->_listSlot = static_cast<int>(slot);
}

void SortingGroup::Submit(DrawList& list) {
    std::vector<Renderer*> members;
    CollectMembers(*GetTransform(), *this, members);
    SubmitInOrder(members, list);
}

}  // namespace Engine
