// The banner of a newly opened chapter.
#include "ui/battle/ChapterCompleterLayer.h"

#include "engine/ui/Canvas.h"
#include "foundation/language/LanguageExtend.h"
#include "ui/battle/BattleScreenSupport.h"

namespace App::GamePlay::UI {

namespace {

// Shows a chapter's banner for 2.5 seconds: half a second to fade in, 1.5 to stay and half to fade
// out, after which it closes. Create stores the chapter that Start writes into both texts.
constexpr float FadeSeconds = 0.5f;
constexpr float StaySeconds = 1.5f;

}  // namespace

Ref<ChapterCompleterLayer> ChapterCompleterLayer::Create(int chapter) {
    const auto banner = LayerManager::Instance()->LoadContent<ChapterCompleterLayer>(
        LayerId::Dialog, "ui/gameplay/ChapterCompleterLayer");
    if (banner) banner->_chapterId = chapter;
    return banner;
}

void ChapterCompleterLayer::Start() {
    // The fade runs from the current alpha, so the banner has to start out transparent.
    _canvasGroup->SetAlpha(0);
    Tweens::Sequence()
        ->SetTarget(_canvasGroup)
        ->Append(Tweens::FadeGroup(_canvasGroup, 1, FadeSeconds))
        ->AppendInterval(StaySeconds)
        ->Append(Tweens::FadeGroup(_canvasGroup, 0, FadeSeconds))
        ->OnComplete(BindWeak(this, &ChapterCompleterLayer::Close));
    SetText(_chapterIDText, Format("{0}", _chapterId));
    LanguageExtendRichText::SetLangBy(_chapterUnlockText, _chapterId);
    AudioManager::Instance()->PlaySound("Settle_Unlock");
}

void ChapterCompleterLayer::OnDestroy() {
    // Finds the sequence by the target set in Start, so a banner closed early leaves no tween on a
    // destroyed group.
    Tweens::Kill(_canvasGroup);
}

}  // namespace App::GamePlay::UI
