#include "foundation/layers/LayerControllers.h"

#include "foundation/layers/LayerManager.h"

namespace Oxbow::UI::Layer {

Ref<LayerManager> LayerControllerBase::Manager() const {
    return _manager;
}

void LayerControllerBase::SetManager(const Ref<LayerManager>& manager) {
    _manager = manager;
}

void LayerControllerBase::RaiseAdded(const Ref<LayerContent>& content) {
    _manager->OnContentAdded(this, content);
}

void LayerControllerBase::RaiseClosed() {
    _manager->OnContentClosed(this);
}

void DefaultLayerController::OnNewContent(Ref<LayerContent> content) {
    CloseCurrent();
    // Closing may have opened a follow-up, which would otherwise stay on screen with nobody to close it.
    CloseCurrent();
    _current = content;
    content->OnShown();
    RaiseAdded(content);
}

void DefaultLayerController::CloseCurrent() {
    const Ref<LayerContent> closing = std::exchange(_current, nullptr);
    if (!closing) return;
    closing->OnClose();
    RaiseClosed();
}

void DefaultLayerController::CloseContent(Ref<LayerContent> content) {
    if (content == _current) CloseCurrent();
}

void StackLayerController::OnNewContent(Ref<LayerContent> content) {
    // Mends a crash: hiding a top content destroyed elsewhere would work on its dead object.
    if (const Ref<LayerContent> covered = CurrentContent()) covered->OnHide();
    _contentStack.Add(content);
    content->OnShown();
    RaiseAdded(content);
}

void StackLayerController::CloseCurrent() {
    if (_contentStack.IsEmpty()) return;
    CloseIfAlive(_contentStack.TakeLast());
    RaiseClosed();

    // The new top is shown also when the closed content opened it itself, which shows it a second time.
    // Mends a crash: showing a new top destroyed elsewhere would work on its dead object.
    if (const Ref<LayerContent> uncovered = CurrentContent()) uncovered->OnShown();
}

void StackLayerController::CloseContent(Ref<LayerContent> content) {
    const int index = _contentStack.IndexOf(content);
    if (index < 0) return;
    if (index == CurrentContentIndex()) {
        CloseCurrent();
        return;
    }
    CloseIfAlive(_contentStack.TakeAt(index));
    RaiseClosed();
}

void StackLayerController::CloseAll() {
    if (_contentStack.IsEmpty()) return;
    // Mends a screen left open for good: one opened while the others close stays, as the stack is emptied first.
    for (const Ref<LayerContent>& content : std::exchange(_contentStack, {})) CloseIfAlive(content);
    RaiseClosed();
}

int StackLayerController::ContentCount() const {
    return _contentStack.Count();
}

Ref<LayerContent> StackLayerController::CurrentContent() const {
    return _contentStack.IsEmpty() ? nullptr : _contentStack.Last();
}

void StackLayerController::CloseIfAlive(const Ref<LayerContent>& content) {
    // A content destroyed elsewhere has no object left to close: closing it again would work on a dead screen.
    if (content) content->OnClose();
}

}  // namespace Oxbow::UI::Layer
