#include "ui/home/HomeWidgets.h"

#include "config/tables/ItemTables.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/extend/TweenShortcuts.h"
#include "foundation/language/LanguageExtend.h"
#include "foundation/time/TimeManager.h"
#include "foundation/time/TimeUtil.h"
#include "meta/progression/BagManager.h"
#include "ui/common/effects/UIGrayscaleImage.h"

namespace App::UI {

void ShowInEveryLanguage(const Ref<Text>& label, const std::string& key, const List<FormatArg>& arguments) {
    // Mends lost values: a change of language would put back the label's bare text, without its arguments.
    const auto show = BindWeak(
        label.Get(), [text = label.Get(), key, arguments] { LanguageExtendRichText::SetLang(text, key, arguments); });
    LanguageExtendRichText::OnLangEvent(label, show);
    LanguageExtendRichText::SetLang(label, key, arguments);
}

void SetAvailable(const Ref<Oxbow::UI::Button>& button, const Ref<Utility::UIGrayscaleImage>& image, bool available) {
    button->SetInteractable(available);
    image->SetGrayscale(!available);
    image->SetAmount(available ? 0 : 1);
}

void SetGreyAmount(const Ref<Oxbow::UI::Button>& button, const Ref<Utility::UIGrayscaleImage>& image, bool available) {
    button->SetInteractable(available);
    image->SetAmount(available ? 0 : 1);
}

void ShowCountdown(const Ref<Text>& label, int64_t end, const Action<>& onComplete) {
    const auto left = static_cast<int>(end - TimeManager::ServerTimeUTC());
    // Each refresh would add a counter, and counters with different ends would write the label in turn.
    Tweens::Kill(label);
    TweenShortcuts::Counter(label, left, 0, static_cast<float>(left),
                            TweenShortcuts::IntFormat(&TimeFormat::FormatSecToDay))
        ->OnComplete(onComplete);
}

void ShowPictureOrNothing(const Ref<Image>& image, const Ref<AssetRef>& picture) {
    image->SetSprite(LoadSprite(picture));
    image->SetEnabled(static_cast<bool>(image->GetSprite()));
}

void ShowItemIcon(const Ref<Image>& image, int itemId) {
    // Mends a half-built screen: an item without a row would throw midway through the caller's refresh.
    if (const auto item = BagManager::Instance()->GetItemInfo(itemId)) ReplacePicture(image, item->Icon);
}

void PlayClickSound() {
    AudioManager::Instance()->PlaySound("Main_Click");
}

}  // namespace App::UI
