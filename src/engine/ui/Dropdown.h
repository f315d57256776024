// A choice of one text from a list that unfolds.
#pragma once

#include "engine/ui/Controls.h"

namespace Engine {

class Text;

/// Let a button call `ToggleList`. The list gets one copy of its item for each option; keep the item itself inactive.
class Dropdown : public Component {
public:
    const List<std::string>& Options() const { return _options; }
    /// Chooses the first, without notice.
    void SetOptions(List<std::string> options);

    int Selected() const { return _selected; }
    /// Throws for an index without an option.
    void SetSelected(int index);

    void ToggleList();

    ListenerList<int> OnValueChanged;

protected:
    void Start() override { Fold(); }

private:
    void Fold();

    List<std::string> _options;
    int _selected = 0;
    Ref<Text> _caption;
    Ref<GameObject> _list;
    Ref<StandardButton> _item;
    List<Ref<GameObject>> _rows;
};

}  // namespace Engine
