/*
 * Resizes only the axis chosen by `_isVertical` and leaves the other alone, then switches the
 * content.
 */
#include "ui/common/widgets/ResizeInLayoutVisible.h"

#include "foundation/extend/EngineExtend.h"

void ResizeInLayoutVisible::Resize(Vector2 size, bool shown) {
    _isVertical ? EngineExtend::SetHeight(GetRectTransform(), size.y)
                : EngineExtend::SetWidth(GetRectTransform(), size.x);
    _rootNode->SetActive(shown);
}
