// The reward boxes of a main chapter, each bound to one of its days.
#pragma once

#include "base/Json.h"
#include "config/RewardItem.h"
#include "foundation/MonoSingleton.h"
#include "foundation/layers/PopupLayerContent.h"

class ChapterBoxConfig;
namespace Engine {
class SkeletonGraphic;
class Slider;
class Text;
}  // namespace Engine
namespace HttpLibrary {
class HttpHolder;
}
namespace App::UI::Common {
class CommonItem;
}

namespace App::UI::Home {

enum class ChapterBoxState { CanOpen, Opened, CannotOpen };

class ChapterBoxItem : public Component {
public:
    /// `maxDay` is the player's best day in the box's chapter.
    void Initialize(const Ref<ChapterBoxConfig>& config, int maxDay);
    ChapterBoxState State() const { return _state; }
    void FreshImageSprite();

    /// Claims the box, or shows what a locked one holds.
    void OnClickBox();
    void OnSucceed(const Json& data);
    /// The request layer has told the player, and the box stays claimable.
    void OnFailed(int code) {}

private:
    void ShowContents() const;
    void Claim();

    Ref<SkeletonGraphic> _skeletonGraphic;
    Ref<Text> _text;
    Ref<GameObject> _objRedDot;
    ChapterBoxState _state = ChapterBoxState::CannotOpen;
    Ref<ChapterBoxConfig> _chapterBoxConfig;
    /// By state.
    List<std::string> _animationName = {"hint", "open-idle", "close"};
    int _index = 0;
};

/// The row of boxes. Each owns an equal stretch of the bar, however many days lead up to it.
class ChapterBox : public Component {
public:
    /// A chapter without boxes hides the row.
    void UpdateChapterBox(int chapterId);

    static int GetLeastCommonMultiple(int a, int b);
    /// The greatest common divisor.
    static int ShortDivision(int a, int b);

private:
    void ShowProgress(const List<int>& boxDays, int maxDay);

    Ref<ChapterBoxItem> _chapterBoxItem;
    Ref<Slider> _slider;
    List<Ref<ChapterBoxItem>> _chapterBoxItems;
};

/// Shows what a box holds.
class ChapterBoxDetail : public PopupLayerContent {
public:
    static constexpr const char* Path = "ui/home_levelpanel/ChapterBoxDetail";

    /// The caller moves it next to what was tapped.
    Ref<Transform> Content;

    void Initialize(const Ref<ChapterBoxConfig>& config);
    /// With `showBoxItem`, a card-draw box is replaced by what it shows.
    void Initialize(const std::string& rewardStr, bool showBoxItem);
    void Initialize(const List<Ref<RewardItem>>& rewardItems, bool showBoxItem);
    /// Adds an icon.
    Ref<Common::CommonItem> GetItem();
    void OnClickClose() { Close(); }

private:
    Ref<Transform> _layout;
    Ref<Common::CommonItem> _commonItem;
};

class ChapterSelectHttp : public MonoSingleton<ChapterSelectHttp> {
public:
    /// Claims a box. Either callback may be empty.
    Ref<HttpLibrary::HttpHolder> HttpGetChapterBoxByID(const JsonObject& para, Action<const Json&> onSucceed,
                                                       Action<int> onFailure);
};

}  // namespace App::UI::Home
