// Recycling lists and grids that hand each cell its model.
#pragma once

#include "engine/ui/RecyclingList.h"
#include "foundation/Prelude.h"

class MyListItemModel : public Object {};
class MyGridItemModel : public Object {};

/// Sits on the root of a list's cell template.
class BasicListItemView : public Component {
public:
    virtual void UpdateItem(const Ref<MyListItemModel>& model) {}
};

/// Sits on the root of a grid's cell template.
class BasicGridItemView : public Component {
public:
    virtual void UpdateItem(const Ref<MyGridItemModel>& model) {}
};

class MyListItemViewsHolder : public CellHolder {
public:
    Ref<BasicListItemView> basicListItemView;

    void CollectViews() override { basicListItemView = Root->GetComponent<BasicListItemView>(); }
    void UpdateView(const Ref<MyListItemModel>& model) const { basicListItemView->UpdateItem(model); }
};

class MyGridItemViewsHolder : public CellHolder {
public:
    Ref<BasicGridItemView> basicGridItemView;

    void CollectViews() override { basicGridItemView = Root->GetComponent<BasicGridItemView>(); }
    void UpdateView(const Ref<MyGridItemModel>& model) const { basicGridItemView->UpdateItem(model); }
};

class BasicListAdapter : public RecyclingList {
public:
    using Models = List<Ref<MyListItemModel>>;

    Ref<ItemStore> Data;
    Action<> beginDragCallback;
    /// Gets the cell nearest the middle, half a second after a drag.
    Action<Ref<Transform>> endDragCallback;

    /// Makes the adapter usable before its start. Forgets all models.
    void InitAdapter();

    void OnDataReset(const Models& models) { SetItems(models); }
    void SetItems(const Models& models);
    void AddItemsAt(int index, const Models& models);
    void RemoveItemsFrom(int index, int count) { Data->RemoveItems(index, count); }
    void OnDataRetrieved(const Models& models) { AddItemsAt(Data->Count(), models); }
    /// Appends empty models after half a second.
    void RetrieveDataAndUpdate(int count);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void EndDrag();
    void FindCenter();

protected:
    void Start() override;
    Ref<CellHolder> CreateViewsHolder(int itemIndex) override;
    void UpdateViewsHolder(const Ref<CellHolder>& holder) override;

private:
    /// Cancels the `FindCenter` that a drag end arms.
    Ref<CancellationTokenSource> _pendingFindCenter;
};

class BasicGridAdapter : public RecyclingGrid {
public:
    using Models = List<Ref<MyGridItemModel>>;

    Ref<ItemStore> Data;

    void SetItems(const Models& models);
    void AddItemsAt(int index, const Models& models);
    void RemoveItemsFrom(int index, int count) { Data->RemoveItems(index, count); }
    void OnDataRetrieved(const Models& models) { AddItemsAt(Data->Count(), models); }
    /// Appends empty models after half a second.
    void RetrieveDataAndUpdate(int count);

protected:
    void Start() override;
    Ref<CellHolder> CreateViewsHolder(int itemIndex) override;
    void UpdateViewsHolder(const Ref<CellHolder>& holder) override;
};
