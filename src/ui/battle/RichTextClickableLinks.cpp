// Makes the links of a label answer taps.
#include "ui/battle/RichTextClickableLinks.h"

#include "engine/host/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/layers/LayerManager.h"

void RichTextClickableLinks::Awake() {
    _label = GetComponent<RichText>();
}

void RichTextClickableLinks::OnPointerClick(const PointerEvent& event) {
    // Leaves early for a label without links, so such taps do not reach the camera check and its
    // warning.
    if (!_label || std::ranges::empty(_label->GetTextInfo().Links)) return;
    const auto canvas = LayerManager::Instance()->RootCanvas();
    if (!canvas || !canvas->WorldCamera) return Log::Warning("无法获取相机，链接点击功能不可用。{0}", _label->Name());

    const auto& info = _label->GetTextInfo();
    // Links are looked up in the label's own space, so the tap is converted from screen
    // coordinates with the canvas camera. A tap beside the links fails the index check below.
    const int index =
        info.FindLink(RectUtility::ScreenToLocalPoint(_label->GetTransform(), event.Position, canvas->WorldCamera));
    const auto& links = info.Links;
    if (!links.HasIndex(index)) return;
    const std::string id = links[index].Id;
    if (id.starts_with("http://") || id.starts_with("https://")) {
        Application::OpenUrl(id);
    } else if (!id.empty()) {
        HandleCustomLink(id);
    }
}

void RichTextClickableLinks::HandleCustomLink(const std::string& linkId) {
    Log::Info("点击了链接，ID为: {0}", linkId);
}
