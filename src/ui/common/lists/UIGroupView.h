// A recycling view of groups, each a title followed by a grid.
#pragma once

#include "ui/common/lists/CellScrollView.h"

namespace App::UI::Utility {

class IGroupViewController {
public:
    virtual ~IGroupViewController() = default;

    virtual int GetGroupCount() = 0;
    virtual Ref<GameObject> GetTitleTemplate() = 0;
    virtual void OnTitleShown(Ref<RectTransform> title, int groupIndex) = 0;
    virtual Ref<GameObject> GetItemTemplate() = 0;
    /// `itemIndex` counts within the group.
    virtual void OnItemShown(Ref<RectTransform> item, int groupIndex, int itemIndex) = 0;
    virtual int GetItemCount(int groupIndex) = 0;
};

struct GroupInfo {
    Vector2 TitleSize;
    /// Between groups.
    Vector2 Spacing;
    RectOffset Padding;
};

/// Only what lies in the viewport has a cell. The counts must not change between reloads.
/// Groups stand one below the other and scroll up and down; with lines that run downwards they stand side by side.
class UIGroupView : public CellScrollView {
public:
    /// A span along the scroll axis, in the content's own space with y growing upwards: from its upper coordinate
    /// down to its lower one, or, for groups side by side, from its left coordinate to its right one.
    struct PosInfo {
        float Start = 0;
        float End = 0;
        /// Of the title or the group that fills the span.
        Vector2 Size;
    };

    const Ref<IGroupViewController>& Controller() const { return _controller; }
    void SetController(Ref<IGroupViewController> controller);

    void ReloadContent(bool resetPosition = false);
    /// `itemIndex` counts across all groups.
    Vector2 GetItemPosition(int itemIndex) const;

protected:
    void Awake() override;
    void OnScrolled(Vector2 normalizedPosition) override;

private:
    /// True when the groups stand one below the other.
    bool Stacked() const { return _itemInfo.StartAxis == Axis::Horizontal; }
    void LayOutGroups();
    /// The group that holds the item, and the item's index within it.
    std::pair<int, int> Locate(int itemIndex) const;
    PosInfo ItemSpan(int itemIndex) const;
    bool Shows(const PosInfo& span) const;
    void UpdateTitles();
    std::pair<int, int> ItemRange() const;
    void UpdateItems();
    void DestroyAllItems();
    /// A spare cell, the first that was queued, or a new one pinned by its `corner` at `size`.
    Ref<RectTransform> TakeCell(List<Ref<RectTransform>>& queue, const Ref<GameObject>& cellTemplate, Vector2 corner,
                                Vector2 size) const;
    /// The cell at `slot` is queued, switched off, and the slot is emptied.
    static void QueueCell(List<Ref<RectTransform>>& slots, int slot, List<Ref<RectTransform>>& queue);

    ItemAdpter _itemAdapter = ItemAdpter::FixedSize;
    GroupInfo _groupInfo;
    ItemInfo _itemInfo;

    Ref<IGroupViewController> _controller;
    /// One slot for each group; empty where the title is not shown.
    List<Ref<RectTransform>> _visibleTitle;
    Ref<GameObject> _titleTemplateCache;
    /// One slot for each item of all groups; empty where it has no cell.
    List<Ref<RectTransform>> _visibleItems;
    Ref<GameObject> _templateCache;
    int _groupCountCache = 0;
    int _totalItemCountCache = 0;
    Map<int, int> _itemCountDict;
    List<PosInfo> _groupPosInfos;
    List<PosInfo> _titlePosInfos;
    /// Spare cells and titles, taken in the order in which they were queued.
    List<Ref<RectTransform>> _itemQueue;
    List<Ref<RectTransform>> _titleQueue;
};

}  // namespace App::UI::Utility
