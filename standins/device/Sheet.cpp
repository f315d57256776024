/*
 * Creates a sheet from its template and ties each button to the caller's answer of the same name.
 */
#include "standins/device/Sheet.h"

#include "engine/assets/Resources.h"
#include "foundation/Prelude.h"
#include "foundation/widgets/Button.h"

namespace Device {

Ref<GameObject> ShowSheet(const std::string& name, const Map<std::string, Action<>>& answers) {
    const Ref<GameObject> sheet = Instantiate(Resources::LoadShared<GameObject>("ui/device/" + name));
    sheet->KeepAcrossScenes();
    for (const auto& button : sheet->GetComponentsInChildren<Oxbow::UI::Button>()) {
        // A name without an answer yields an empty action, which hides the button.
        const Action<> answer = answers.GetOrDefault(button->GetGameObject()->Name());
        button->GetGameObject()->SetActive(static_cast<bool>(answer));
        // The weak reference keeps the button from holding its own sheet.
        button->AddClick([shown = Weak<GameObject>(sheet), answer] {
            Destroy(shown.Lock());
            answer.Invoke();
        });
    }
    return sheet;
}

}  // namespace Device
