/*
 * Connects recycling lists and grids to a store of models. Callers change the store through the
 * adapter; the base class asks for holders by item index, and each holder passes the model at its
 * index to the view on its cell. Models are stored as plain objects and cast back to their own
 * type when a cell is updated. The list also reports the cell nearest the middle some time after a
 * drag.
 */
#include "ui/common/lists/BasicAdapters.h"

namespace {

constexpr float RetrieveSeconds = 0.5f;
constexpr float SettleSeconds = 0.5f;

// A list of derived references does not convert to a list of base references, so each reference is
// converted singly.
template <class Model>
List<Ref<Object>> Stored(const List<Ref<Model>>& models) {
    return models.Select([](const Ref<Model>& model) { return Ref<Object>(model); });
}

/// Into the store that the adapter holds when the wait ends.
template <class Adapter>
Routine AppendEmptyModels(Ref<Adapter> adapter, int count) {
    co_yield Wait::Seconds(RetrieveSeconds);
    List<Ref<Object>> models;
    // An empty model is a null reference, not a blank object.
    for (int i = 0; i < count; ++i) models.Add(nullptr);
    adapter->Data->InsertItemsAtEnd(models);
}

/// Holds the adapter weakly: it may be destroyed during the wait.
Task<> FindCenterAfter(float seconds, Action<> findCenter, CancellationToken token) {
    co_await Delay(seconds, token);
    findCenter();
}

template <class Holder>
Ref<CellHolder> MakeCell(const RecyclingList& list, int itemIndex) {
    const auto holder = New<Holder>();
    holder->Init(list.ItemTemplate, list.Content(), itemIndex);
    return holder;
}

}  // namespace

// A second call replaces the store but does not initialize the list again.
void BasicListAdapter::InitAdapter() {
    Data = New<ItemStore>(this);
    if (!IsInitialized()) Init();
}

void BasicListAdapter::Start() {
    // Keeps the store of an earlier `InitAdapter`, and with it the models set before the start.
    if (!Data) Data = New<ItemStore>(this);
    RecyclingList::Start();
}

void BasicListAdapter::SetItems(const Models& models) {
    Data->ResetItems(Stored(models));
}

void BasicListAdapter::AddItemsAt(int index, const Models& models) {
    Data->InsertItems(index, Stored(models));
}

void BasicListAdapter::RetrieveDataAndUpdate(int count) {
    StartRoutine(AppendEmptyModels(Ref(this), count));
}

Ref<CellHolder> BasicListAdapter::CreateViewsHolder(int itemIndex) {
    return MakeCell<MyListItemViewsHolder>(*this, itemIndex);
}

// The casts rely on `CreateViewsHolder` making this holder type and on `SetItems` and `AddItemsAt`
// taking this model type. The template's root must carry a `BasicListItemView`, which the holder
// calls unchecked.
void BasicListAdapter::UpdateViewsHolder(const Ref<CellHolder>& holder) {
    As<MyListItemViewsHolder>(holder)->UpdateView(As<MyListItemModel>(Data->Items[holder->ItemIndex]));
}

void BasicListAdapter::OnBeginDrag(const PointerEvent& event) {
    RecyclingList::OnBeginDrag(event);
    beginDragCallback.Invoke();
}

void BasicListAdapter::OnEndDrag(const PointerEvent& event) {
    RecyclingList::OnEndDrag(event);
    EndDrag();
}

void BasicListAdapter::EndDrag() {
    if (!endDragCallback) return;
    // A new drag end restarts the wait: ends at 0 s and 0.3 s lead to one search, at 0.8 s.
    if (_pendingFindCenter) std::exchange(_pendingFindCenter, nullptr)->Cancel();
    _pendingFindCenter = New<CancellationTokenSource>();
    FindCenterAfter(SettleSeconds, BindWeak(this, &BasicListAdapter::FindCenter), _pendingFindCenter->Token()).Forget();
}

void BasicListAdapter::FindCenter() {
    // The middle is where the position's main coordinate is 0. Of cells at -120, 15 and 140, the
    // one at 15 is reported; of equally near ones, the first child.
    const auto offCentre = [this](const Ref<Transform>& cell) { return std::abs(cell->Position()[MainAxis()]); };
    const auto cells = Content()->Children();
    if (!cells.IsEmpty()) endDragCallback.Invoke(*std::ranges::min_element(cells, {}, offCentre));
}

void BasicGridAdapter::Start() {
    // The grid makes its store nowhere else, so `SetItems` and `AddItemsAt`, which use it
    // unchecked, have to wait for the start.
    Data = New<ItemStore>(this);
    RecyclingGrid::Start();
}

void BasicGridAdapter::SetItems(const Models& models) {
    Data->ResetItems(Stored(models));
}

void BasicGridAdapter::AddItemsAt(int index, const Models& models) {
    Data->InsertItems(index, Stored(models));
}

void BasicGridAdapter::RetrieveDataAndUpdate(int count) {
    StartRoutine(AppendEmptyModels(Ref(this), count));
}

Ref<CellHolder> BasicGridAdapter::CreateViewsHolder(int itemIndex) {
    return MakeCell<MyGridItemViewsHolder>(*this, itemIndex);
}

void BasicGridAdapter::UpdateViewsHolder(const Ref<CellHolder>& holder) {
    As<MyGridItemViewsHolder>(holder)->UpdateView(As<MyGridItemModel>(Data->Items[holder->ItemIndex]));
}
