// The banner of a newly opened chapter.
#pragma once

#include "ui/battle/BattleScreenFwd.h"

namespace App::GamePlay::UI {

/// Fades in and out, and closes itself.
class ChapterCompleterLayer : public LayerContent {
public:
    /// Empty when the template holds no banner.
    static Ref<ChapterCompleterLayer> Create(int chapter);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Ref<CanvasGroup> _canvasGroup;
    Ref<Text> _chapterIDText;
    /// Has its own key, in which {0} is the chapter.
    Ref<Text> _chapterUnlockText;
    int _chapterId = 0;
};

}  // namespace App::GamePlay::UI
