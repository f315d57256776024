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

namespace {

int SecondsUntil(int64_t end) {
    return static_cast<int>(std::max<int64_t>(0, end - TimeManager::ServerTimeUTC()));
}

}  // namespace

void ShowCountdown(const Ref<Text>& label, int64_t end, const Action<>& onComplete) {
    const int left = SecondsUntil(end);
    // Each refresh would add a counter, and counters with different ends would write the label in turn.
    Tweens::Kill(label);
    label->SetText(TimeFormat::FormatSecToDay(left));
    // Home stays alive behind a battle, whose speed must not reach the countdown.
    TweenShortcuts::Counter(label, left, 0, static_cast<float>(left),
                            TweenShortcuts::IntFormat(&TimeFormat::FormatSecToDay))
        ->SetUnscaled(true)
        ->OnComplete(onComplete);
}

void ShowPictureOrNothing(const Ref<Image>& image, const Ref<AssetRef>& picture) {
    image->SetSprite(LoadSprite(picture));
    image->SetEnabled(static_cast<bool>(image->GetSprite()));
}

void ShowItemIcon(const Ref<Image>& image, int itemId) {
    if (const auto item = BagManager::Instance()->GetItemInfo(itemId)) SetPicture(image, item->Icon);
}

void PlayClickSound() {
    AudioManager::Instance()->PlaySound("Main_Click");
}

}  // namespace App::UI
