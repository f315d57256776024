/*
 * Sets children out in a grid around the parent's origin, filling rows from left to right and from
 * the top down.
 */
#include "ui/common/GameObjectLayout.h"

namespace App::UI::Common {

void GameObjectLayout::Layout() {
    const auto& children = GetTransform()->Children();
    if (children.Count() < 1) return;
    // Rounds up: seven children at five a row make two rows, at half a spacing above and below the
    // origin.
    const int rows = Math::Divide(children.Count() + _singleRowItemCount - 1, _singleRowItemCount);
    for (int i = 0; i < children.Count(); ++i) {
        const int column = i % _singleRowItemCount;
        const int row = i / _singleRowItemCount;
        children[i]->SetLocalPosition({_spacing * column - _spacing * (_singleRowItemCount - 1) * 0.5f,
                                       (rows - 1) * _spacing * 0.5f - _spacing * row});
    }
}

}  // namespace App::UI::Common
