/*
 * Shows the reward boxes of a chapter, works out which can be claimed, and sends the claim.
 * UpdateChapterBox picks and sorts the chapter's rows, hands one to each reused item and passes
 * their days on to the progress bar. An item derives its state from the player's best day and the
 * stored claims; a tap then either opens the contents popup or sends a request whose reply grants
 * the award and marks the box opened. The popup adds one icon for each reward and can unfold a
 * card-draw box into its contents.
 */
#include "ui/home/chapter/ChapterBox.h"

#include <numeric>

#include "config/ConfigManager.h"
#include "config/tables/ChapterTables.h"
#include "config/tables/ItemTables.h"
#include "data/DB.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/ui/Controls.h"
#include "foundation/extend/DictionaryExtend.h"
#include "foundation/extend/EngineExtend.h"
#include "foundation/layers/LayerManager.h"
#include "net/CommonResponseDataHandle.h"
#include "net/http/HttpManager.h"
#include "ui/common/rewards/CommonItem.h"
#include "ui/home/HomeWidgets.h"

namespace App::UI::Home {
namespace {

// Compared with the stored value for a box id. Other values, and an id without an entry, count as
// unclaimed.
constexpr int Claimed = 1;
// Three boxes make a bar 3 * 193 + 6 = 585 wide.
constexpr float BarWidthPerBox = 193;
constexpr float BarFrameWidth = 6;
/// Where the contents of a locked box stand; its template lays the panel out above that point.
constexpr float ContentsAboveChest = 188;

}  // namespace

void ChapterBoxItem::Initialize(const Ref<ChapterBoxConfig>& config, int maxDay) {
    _chapterBoxConfig = config;
    // Reaching the day is enough: with a best day of 10, the box of day 10 can be opened and that
    // of day 11 cannot. Claims are looked up only for reached days.
    if (config->Day > maxDay) {
        _state = ChapterBoxState::CannotOpen;
    } else {
        const bool claimed = DB::User->ChapterBoxes.GetOrDefault(config->Id) == Claimed;
        _state = claimed ? ChapterBoxState::Opened : ChapterBoxState::CanOpen;
    }
    FreshImageSprite();
    SetText(_text, ToText(config->Day));
}

void ChapterBoxItem::FreshImageSprite() {
    const bool claimable = _state == ChapterBoxState::CanOpen;
    SetShown(_objRedDot, claimable);
    // The state is the index into _animationName, so the enum's order and the list's must change
    // together: CanOpen plays "hint", Opened "open-idle" and CannotOpen "close". The claimable
    // animation is the one that loops.
    _skeletonGraphic->State()->SetAnimation(0, _animationName[static_cast<int>(_state)], claimable);
}

void ChapterBoxItem::OnClickBox() {
    // An opened box gives the click sound and nothing more.
    PlayClickSound();
    if (_state == ChapterBoxState::CannotOpen) ShowContents();
    if (_state == ChapterBoxState::CanOpen) Claim();
}

void ChapterBoxItem::ShowContents() const {
    const auto detail =
        LayerManager::Instance()->LoadContent<ChapterBoxDetail>(LayerId::Screen, ChapterBoxDetail::Path);
    detail->Initialize(_chapterBoxConfig);
    // The popup is first put on the chest in world space and then raised in its local units. The
    // raise reads the local position that the first step produced, so the two can't be swapped.
    detail->Content->SetPosition(_skeletonGraphic->GetTransform()->Position());
    EngineExtend::SetLocPosY(detail->Content, detail->Content->LocalPosition().y + ContentsAboveChest);
}

void ChapterBoxItem::Claim() {
    // The config is captured as it was at the tap, because UpdateChapterBox reuses items for other
    // chapters while a request is under way. The state stays CanOpen until the reply succeeds.
    const auto onSucceed = [view = Weak<ChapterBoxItem>(this), box = _chapterBoxConfig](const Json& data) {
        if (!view) return;
        if (view->_chapterBoxConfig == box) return view->OnSucceed(data);
        // Mends a wrong chest: a view rebuilt for another chapter meanwhile would mark its own box opened.
        CommonResponseDataHandle::ReceiveAward(data);
    };
    ChapterSelectHttp::Instance()->HttpGetChapterBoxByID({{"boxId", _chapterBoxConfig->Id}}, onSucceed,
                                                         BindWeak(this, &ChapterBoxItem::OnFailed));
}

void ChapterBoxItem::OnSucceed(const Json& data) {
    CommonResponseDataHandle::ReceiveAward(data);
    _state = ChapterBoxState::Opened;
    FreshImageSprite();
}

void ChapterBox::UpdateChapterBox(int chapterId) {
    auto boxes = ConfigManager::GetConfig<ChapterBoxConfigTable>()->Rows().Values().Where(
        [chapterId](const Ref<ChapterBoxConfig>& box) { return box->ChapterId == chapterId; });
    // ShowProgress subtracts each day from the next, so it needs them in ascending order.
    boxes.SortBy([](const Ref<ChapterBoxConfig>& box) { return box->Day; });
    GetGameObject()->SetActive(!boxes.IsEmpty());
    if (boxes.IsEmpty()) return;

    while (_chapterBoxItems.Count() < boxes.Count()) _chapterBoxItems.Add(Instantiate(_chapterBoxItem, GetTransform()));
    const int maxDay = DB::User->GetChapterHighestRecord(chapterId);
    // Items are kept and hidden, not destroyed. Going from a chapter with five boxes to one with
    // three leaves the last two hidden for later use.
    for (int i = 0; i < _chapterBoxItems.Count(); ++i) {
        if (boxes.HasIndex(i)) _chapterBoxItems[i]->Initialize(boxes[i], maxDay);
        SetShown(_chapterBoxItems[i], boxes.HasIndex(i));
    }
    ShowProgress(boxes.Select([](const Ref<ChapterBoxConfig>& box) { return box->Day; }), maxDay);
}

// Each box gets an equal share of the bar, however many days it spans, by scaling its gap to the
// least common multiple of the gaps. Days 5, 10 and 20 have gaps 5, 5 and 10 and a share of 10. A
// best day of 12 gives 5 * 2 + 5 * 2 + 2 * 1 = 22 out of 30.
void ChapterBox::ShowProgress(const List<int>& boxDays, int maxDay) {
    List<int> gaps;
    int stretch = 1;
    for (int i = 0; i < boxDays.Count(); ++i) {
        // The minimum of 1 keeps the divisions below away from zero when two boxes share a day or
        // the first is on day 0. For two boxes on day 5, the second counts as running from day 4
        // to 5, so both fill together.
        gaps.Add(std::max(1, boxDays[i] - (i > 0 ? boxDays[i - 1] : 0)));
        stretch = GetLeastCommonMultiple(gaps.Last(), stretch);
    }

    int value = 0;
    for (int i = 0; i < gaps.Count(); ++i)
        value += std::clamp(maxDay - (boxDays[i] - gaps[i]), 0, gaps[i]) * (stretch / gaps[i]);

    const auto count = static_cast<float>(boxDays.Count());
    // The range goes in before the value, so that the value isn't set against the range of the
    // previous chapter.
    _slider->SetMaxValue(count * static_cast<float>(stretch));
    EngineExtend::SetWidth(_slider->GetTransform(), count * BarWidthPerBox + BarFrameWidth);
    _slider->SetValue(static_cast<float>(value));
}

// For 4 and 6 this is 4 * 6 / 2 = 12. A zero on either side gives 0.
int ChapterBox::GetLeastCommonMultiple(int a, int b) {
    // Mends a crash: two zeros would divide by their divisor of 0.
    return a == 0 || b == 0 ? 0 : a * b / ShortDivision(a, b);
}

// Euclid's method: for 10 and 4 the remainder is 2, the pair becomes 4 and 2, and the next
// remainder of 0 makes 2 the answer.
int ChapterBox::ShortDivision(int a, int b) {
    int dividend = std::max(a, b);
    int divisor = std::min(a, b);
    while (true) {
        // Mends a crash and a hang: a divisor of 0, or a pair that the remainder leaves unchanged, as in (2, -4).
        if (divisor == 0) return std::gcd(a, b);
        const int remainder = dividend % divisor;
        if (remainder == 0) return divisor;
        const int larger = std::max(remainder, divisor);
        const int smaller = std::min(remainder, divisor);
        if (larger == dividend && smaller == divisor) return std::gcd(a, b);
        dividend = larger;
        divisor = smaller;
    }
}

// Icons are added to those already in the layout, so a second call extends the popup. Items with a
// count below 1 are skipped.
void ChapterBoxDetail::Initialize(const Ref<ChapterBoxConfig>& config) {
    if (config->CardNum > 0) GetItem()->FreshCardUI(config->CardNum);
    for (const auto& [itemId, count] : config->Items) {
        if (count >= 1) GetItem()->FreshItemUI(itemId, count);
    }
}

void ChapterBoxDetail::Initialize(const std::string& rewardStr, bool showBoxItem) {
    Initialize(RewardParse::Parse(rewardStr), showBoxItem);
}

void ChapterBoxDetail::Initialize(const List<Ref<RewardItem>>& rewardItems, bool showBoxItem) {
    for (const auto& reward : rewardItems) {
        // Mends a half-filled popup: an entry that holds no reward would throw in its icon.
        if (!reward) continue;
        // A box without a draw-card row is shown as the box itself; the lookup warns of it.
        const auto box =
            showBoxItem && reward->Type == RewardType::Box
                ? DictionaryExtend::Get(ConfigManager::GetConfig<DrawCardsConfigTable>()->Rows(), reward->Id)
                : nullptr;
        if (box) {
            // Passing false stops the unfolding after one level: a box found inside this one is
            // drawn as a plain reward.
            Initialize(box->ShowItem, false);
        } else {
            GetItem()->FreshRewardUI(reward);
        }
    }
}

Ref<CommonItem> ChapterBoxDetail::GetItem() {
    return AddShown(_commonItem, _layout);
}

Ref<HttpHolder> ChapterSelectHttp::HttpGetChapterBoxByID(const JsonObject& para, Action<const Json&> onSucceed,
                                                         Action<int> onFailure) {
    const auto request = HttpManager::Instance()->Command("getChapterBoxByBoxID", para)->SetMaskEnable(true);
    HttpHolderExtends::Send(request);
    // The callbacks are attached after Send, so this order counts on the reply arriving later than
    // these lines.
    request->OnSucceed = std::move(onSucceed);
    request->OnFailure = std::move(onFailure);
    return request;
}

}  // namespace App::UI::Home
