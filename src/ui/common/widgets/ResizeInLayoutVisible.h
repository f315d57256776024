// An entry of a layout that gives up its room while it is hidden.
#pragma once

#include "foundation/Prelude.h"

class ResizeInLayoutVisible : public Component {
public:
    void Hide() { Resize({}, false); }
    void Show() { Resize(_size, true); }

protected:
    /// An override calls this first.
    /// In the terms that `SetHeight` and `SetWidth` write, so that a `Show` before any `Hide` changes nothing.
    void Awake() override { _size = GetRectTransform()->SizeDelta(); }

private:
    void Resize(Vector2 size, bool shown);

    Ref<GameObject> _rootNode;
    bool _isVertical = true;
    Vector2 _size;
};
