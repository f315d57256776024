// What a layer does when a content arrives or closes.
#pragma once

#include "foundation/layers/LayerContent.h"

namespace Oxbow::UI::Layer {

class LayerManager;

/// A content leaves its controller before its `OnClose` runs, so that one may open and close others on the same layer.
class LayerControllerBase : public Object {
public:
    Ref<LayerManager> Manager() const;
    void SetManager(const Ref<LayerManager>& manager);
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    virtual void OnNewContent(Ref<LayerContent> content) = 0;
    virtual void CloseCurrent() = 0;
    virtual void CloseContent(Ref<LayerContent> content) = 0;
    virtual void CloseAll() = 0;
    virtual int ContentCount() const = 0;
    virtual Ref<LayerContent> CurrentContent() const = 0;

protected:
    void RaiseAdded(const Ref<LayerContent>& content);
    void RaiseClosed();

private:
    Ref<LayerManager> _manager;
    int _layer = 0;
};

/// Keeps one content: a new one closes the current one.
class DefaultLayerController : public LayerControllerBase {
public:
    void OnNewContent(Ref<LayerContent> content) override;
    void CloseCurrent() override;
    void CloseContent(Ref<LayerContent> content) override;
    void CloseAll() override { CloseCurrent(); }
    int ContentCount() const override { return _current ? 1 : 0; }
    Ref<LayerContent> CurrentContent() const override { return _current; }

private:
    Ref<LayerContent> _current;
};

/// A new content hides the one on top; closing the top shows the one below again. A content destroyed elsewhere
/// keeps its place and counts until the controller closes it.
class StackLayerController : public LayerControllerBase {
public:
    void OnNewContent(Ref<LayerContent> content) override;
    void CloseCurrent() override;
    void CloseContent(Ref<LayerContent> content) override;
    /// Bottom first, with one closed callback for all.
    void CloseAll() override;
    int ContentCount() const override;
    Ref<LayerContent> CurrentContent() const override;

    int CurrentContentIndex() const { return ContentCount() - 1; }
    /// Throws when the stack is empty.
    Ref<LayerContent> CurrentContentUnsafe() const { return _contentStack.Last(); }

private:
    static void CloseIfAlive(const Ref<LayerContent>& content);

    List<Ref<LayerContent>> _contentStack;
};

}  // namespace Oxbow::UI::Layer
