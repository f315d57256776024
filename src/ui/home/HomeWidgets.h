// What the screens of the home layer do to their widgets again and again.
#pragma once

#include "base/Marks.h"
#include "foundation/Prelude.h"
#include "foundation/widgets/Button.h"
#include "ui/common/WidgetParts.h"

namespace App::UI::Utility {
class UIGrayscaleImage;
}

namespace App::UI {

/// Shows the text of `key`, and again after each change of language if the label has a `LanguageBase`.
NO_SCRIPT void ShowInEveryLanguage(const Ref<Text>& label, const std::string& key,
                                   const List<FormatArg>& arguments = {});

/// A button that is not available is grey and takes no taps.
void SetAvailable(const Ref<Oxbow::UI::Button>& button, const Ref<Utility::UIGrayscaleImage>& image, bool available);
/// Sets only how grey the image is: it turns grey where the template has its grey drawing on.
void SetGreyAmount(const Ref<Oxbow::UI::Button>& button, const Ref<Utility::UIGrayscaleImage>& image, bool available);

/// Counts down on scaled time to the Unix time `end` on the server's clock, in place of any countdown that the label
/// has. The label keeps its text until the counter writes its first value.
void ShowCountdown(const Ref<Text>& label, int64_t end, const Action<>& onComplete);

/// Without a picture the image draws nothing.
void ShowPictureOrNothing(const Ref<Image>& image, const Ref<AssetRef>& picture);
void ShowItemIcon(const Ref<Image>& image, int itemId);

void PlayClickSound();

/// Copies a template that may be hidden, and shows the copy.
template <class T>
Ref<T> AddShown(const Ref<T>& original, const Ref<Transform>& parent) {
    const Ref<T> copy = Instantiate(original, parent);
    SetShown(copy, true);
    return copy;
}

}  // namespace App::UI
