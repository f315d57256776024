#include "meta/tutorials/TutorialsNodes.h"

#include "meta/tutorials/TutorialsManager.h"

namespace GameModule::Tutorials {

using namespace App;

namespace {

Ref<Transform> Listed(const List<TutorialInfo>& infos, const std::string& key) {
    const auto found = std::ranges::find(infos, key, &TutorialInfo::Key);
    return found != infos.end() ? found->Node : nullptr;
}

}  // namespace

Ref<Transform> TutorialsNodeData::GetNode(const std::string& key) const {
    return Listed(_infos, key);
}

Ref<Transform> TutorialsNodeRegister::GetNode(const std::string& key) const {
    const auto listed = Listed(_infos, key);
    return listed ? listed : GetTransform()->Find(key);
}

void TutorialsNodeRegister::Awake() {
    if (_name.empty()) _name = GetGameObject()->Name();
    TutorialsManager::DataHandlers().Set(_name, this);
}

void TutorialsNodeRegister::OnDestroy() {
    TutorialsManager::DataHandlers().Remove(_name);
}

SaveTransform::SaveTransform(const Ref<Transform>& node, const Ref<Transform>& parent)
    : _root(node), _sibling(node->SiblingIndex()), _parent(node->Parent()) {
    node->SetParent(parent, true);
}

void SaveTransform::Pop() {
    // A node destroyed while it was lifted would fail the move back.
    if (!_root) return;
    // Mends a control lifted from a screen closed since outliving that screen at the scene's root.
    if (_parent.Get() && !_parent) return Destroy(_root->GetGameObject());
    _root->SetParent(_parent, true);
    _root->SetSiblingIndex(_sibling);
}

SaveSpriteRenderer::SaveSpriteRenderer(const Ref<SpriteRenderer>& renderer, int order)
    : _renderer(renderer), _order(renderer->SortingOrder()) {
    renderer->SetSortingOrder(order);
}

void SaveSpriteRenderer::Pop() {
    // A renderer destroyed meanwhile would fail the restore.
    if (_renderer) _renderer->SetSortingOrder(_order);
}

void SaveHandler::Dispose() {
    for (const auto& handle : _handles) handle->Pop();
    _handles.Clear();
}

}  // namespace GameModule::Tutorials
