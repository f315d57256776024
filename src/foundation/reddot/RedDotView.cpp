/*
 * Keeps a badge in step with the tree: subscribed from `Awake` to `OnDestroy`, it reads its total
 * again when told, enabled or given a path.
 */
#include "foundation/reddot/RedDotView.h"

#include "engine/ui/Graphic.h"

namespace Oxbow::RedDot {

void RedDotView::SetPath(const std::string& path) {
    _path = path;
    Refresh();
}

void RedDotView::Awake() {
    RedDotManager::Instance()->Subscribe(this);
}

void RedDotView::OnDestroy() {
    RedDotManager::Instance()->Unsubscribe(this);
}

void RedDotView::Refresh() {
    _target->SetEnabled(RedDotManager::Instance()->GetValue(_path) > 0);
}

}  // namespace Oxbow::RedDot
