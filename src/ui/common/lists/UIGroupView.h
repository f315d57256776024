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
class UIGroupView : public CellScrollView {
public:
    /// One group's place along the scroll axis, and its items in the numbering across all groups.
    struct PosInfo {
        float Start = 0;
        float End = 0;
        int FirstItem = 0;
        int ItemCount = 0;
    };

    /// The cells of one kind: those shown by their index, and the spare ones.
    struct Cells {
        Ref<GameObject> Template;
        Map<int, Ref<RectTransform>> Shown;
        List<Ref<RectTransform>> Spare;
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
    void LayOutGroups();
    int GroupOf(int itemIndex) const;
    /// From the content's upper left corner, with y growing downwards.
    Vector2 PlaceOf(const PosInfo& group, int localIndex) const;
    bool Shows(float start, float end) const;
    void UpdateTitles();
    bool ItemShows(const PosInfo& group, int localIndex) const;
    std::pair<int, int> ItemRange() const;
    void UpdateItems();

    Ref<RectTransform> Take(Cells& cells, int index, Vector2 corner, Vector2 size, Vector2 position);
    /// Moves the cells not wanted to the spare ones, in the order of their indexes, and returns them.
    static List<Ref<RectTransform>> Queue(Cells& cells, const List<int>& wanted);
    static void KeepOnly(Cells& cells, const List<int>& wanted);
    static void DestroyAll(Cells& cells);

    ItemAdpter _itemAdapter = ItemAdpter::FixedSize;
    GroupInfo _groupInfo;
    ItemInfo _itemInfo;

    Ref<IGroupViewController> _controller;
    List<PosInfo> _groupPosInfos;
    Cells _titles;
    Cells _items;
};

}  // namespace App::UI::Utility
