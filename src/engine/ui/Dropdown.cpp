// The drop-down list.
#include "engine/ui/Dropdown.h"

#include "engine/scene/Instantiate.h"
#include "engine/ui/Text.h"

namespace Engine {

// Folding also destroys rows still bound to indexes of the old options.
void Dropdown::SetOptions(List<std::string> options) {
    _options = std::move(options);
    _selected = 0;
    Fold();
}

void Dropdown::SetSelected(int index) {
    if (!_options.HasIndex(index)) throw ArgumentError("the drop-down list has no such option");
    const bool changed = std::exchange(_selected, index) != index;
    // Folds before listeners run, so they find the list closed and the caption current. Choosing
    // the same option again only folds.
    Fold();
    if (changed) OnValueChanged.Invoke(index);
}

void Dropdown::ToggleList() {
    if (_list->ActiveSelf()) return Fold();
    for (int index = 0; index < _options.Count(); ++index) {
        const Ref<StandardButton> row = Instantiate(_item, _list->GetTransform());
        // The item is kept inactive, so its copy has to be switched on.
        row->GetGameObject()->SetActive(true);
        row->GetComponentInChildren<Text>(true)->SetText(_options[index]);
        row->OnClick.AddListener(BindWeak(this, [this, index] { SetSelected(index); }));
        _rows.Add(row->GetGameObject());
    }
    _list->SetActive(true);
}

void Dropdown::Fold() {
    for (const Ref<GameObject>& row : std::exchange(_rows, {})) Destroy(row);
    _list->SetActive(false);
    // With no options, index 0 has no text and the caption goes blank.
    _caption->SetText(_options.HasIndex(_selected) ? _options[_selected] : "");
}

}  // namespace Engine
