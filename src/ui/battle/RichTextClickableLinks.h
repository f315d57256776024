// Makes the links of a label answer taps.
#pragma once

#include "engine/ui/PointerEvents.h"
#include "foundation/Prelude.h"

namespace Engine {
class RichText;
}

/// Sits beside a `RichText` that is a hit target. Web addresses open in the browser.
class RichTextClickableLinks : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;
    /// For a link that is no web address.
    void HandleCustomLink(const std::string& linkId);

protected:
    void Awake() override;

private:
    Ref<RichText> _label;
};
