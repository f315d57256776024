// A carousel: the page at the centre is enlarged, and a released view glides to the nearest page.
#pragma once

#include "engine/ui/ScrollView.h"
#include "foundation/Prelude.h"

class IPageViewController {
public:
    virtual ~IPageViewController() = default;

    virtual int GetItemCount() = 0;
    virtual Ref<GameObject> GetItemTemplate() = 0;
    virtual void OnItemShown(Ref<RectTransform> element, int index) = 0;
    virtual void OnDrag() = 0;
    virtual void OnDragEnd() = 0;
    virtual void OnElementSelect(int index) = 0;
};

/// Works the scroll view beside it, whose content has its pivot at its centre. Page 0 is the leftmost or the lowest.
/// Only the pages within about half a viewport of the centre have cells.
class UIPageView : public Component, public IDragHandler {
public:
    enum class ScrollDirection { Vertical, Horizontal };
    /// Carries the page that became selected.
    using OnElementSelected = ListenerList<int>;

    /// The page last asked for by a reload or `ScrollTo`.
    int CurrentSelectIndex = 0;
    ListenerList<> _onDragStart;
    ListenerList<> _onDragEnd;

    /// Another controller destroys all cells and shows page 0.
    void SetController(Ref<IPageViewController> controller);
    void ReloadContent(int selectIndex = 0, bool clearCache = false);
    void ScrollTo(int index, bool animated = true);

    /// Empty when the page has no cell.
    Ref<RectTransform> GetElement(int index) const { return _shownElements.GetOrDefault(index); }
    int elementCount() const { return _elementCount; }
    int selectedIndex() const { return _selectedIndex; }
    OnElementSelected& onElementSelected() { return _onElementSelected; }

    bool AcceptsDrag(Vector2 direction) const override { return _scrollView->AcceptsDrag(direction); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void Awake() override;
    void Update() override;

private:
    Routine LoadOnceLaidOut();
    /// The index into a vector of the scroll direction.
    int Along() const { return _direction == ScrollDirection::Horizontal ? 0 : 1; }
    float ScrollPosition() const { return _scrollView->NormalizedPosition()[Along()]; }
    void SetScrollPosition(float position);
    float PositionOfPage(int index) const;
    int CenterPage() const;
    float OffsetOfPage(int index) const;

    void OnScrolled(Vector2 normalizedPosition);
    void LoadElements(int centerIndex);
    void LoadElement(int index);
    void UnloadElement(int index);
    /// In the order of their indexes.
    List<int> ShownPages() const;
    void ScaleElements() const;
    void SetVelocity(float velocity);
    void TestArrival();
    void Select(int index);

    ScrollDirection _direction = ScrollDirection::Horizontal;
    /// The speed below which a released view starts to glide.
    float _bounceBackThreshold = 300;
    /// Squared at creation.
    float _sqrBounceBackThreshold = 0;
    float _bounceBackVelocity = 1500;
    /// The scale of a page, and what the page at the centre gets on top of it.
    float _elementOriginSize = 1;
    float _elementSelectedSize = 0;
    Vector2 _elementSize{100, 100};
    Vector2 _spacing;
    bool _updateSelectionByScrolling = true;
    OnElementSelected _onElementSelected;

    Ref<ScrollView> _scrollView;
    Ref<RectTransform> _content;
    /// Measured once the first frame has been laid out.
    Vector2 _viewPortSize;
    Ref<IPageViewController> _controller;
    Ref<GameObject> _templateCache;
    Map<int, Ref<RectTransform>> _shownElements;
    List<Ref<RectTransform>> _cache;
    int _elementCount = 0;
    /// (pages - 1) / 2.
    float _elementCenter = 0;
    int _elementCountPerHalfViewport = 0;
    /// The page length along the direction.
    float _elementLength = 0;
    /// Half a page in normalised scroll units; a single page keeps the value of the last reload of more.
    float _elementLengthHalfNormalized = 0;
    int _centerIndex = -1;
    int _selectedIndex = -1;
    /// Released after a drag, and not yet settled.
    bool _dragged = false;
    /// Gliding to the centre page after a release.
    bool _isBouncingBack = false;
    /// Gliding to the page of an animated `ScrollTo`.
    bool _manualScrolled = false;
    float _destination = 0;
    bool _loaded = false;
    // The pages of one window change.
    List<int> _elementsToRemove;
    List<int> _elementsToAdd;
};
