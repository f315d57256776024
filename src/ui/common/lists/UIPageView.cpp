/*
 * Shows a row of pages in a scroll view and settles on one of them after a drag. When scrolling
 * changes the centre page, the pages around it are loaded and those left behind go to a cache;
 * shown pages are scaled by their distance from the centre. Once a drag has ended, Update waits
 * for the view to slow down and sends it towards the nearest page, where TestArrival stops it. An
 * animated ScrollTo ends the same way. _dragged is set when a drag ends, not while it lasts.
 */
#include "ui/common/lists/UIPageView.h"

void UIPageView::Awake() {
    _scrollView = GetComponent<ScrollView>();
    _scrollView->Horizontal = _direction == ScrollDirection::Horizontal;
    _scrollView->Vertical = !_scrollView->Horizontal;
    // A wheel would leave the view between two pages.
    _scrollView->WheelStep = 0;
    _content = _scrollView->Content();
    _scrollView->OnValueChanged.AddListener(BindWeak(this, &UIPageView::OnScrolled));
    _sqrBounceBackThreshold = _bounceBackThreshold * _bounceBackThreshold;
    StartRoutine(LoadOnceLaidOut());
}

Routine UIPageView::LoadOnceLaidOut() {
    co_yield Wait::EndOfFrame();
    _viewPortSize = _scrollView->Viewport()->Size();
    // A controller set earlier was laid out before this size was read, so its pages are laid out
    // again here, reusing their cells.
    if (_controller) ReloadContent(0, false);
}

void UIPageView::SetController(Ref<IPageViewController> controller) {
    if (controller == _controller) return;
    _controller = std::move(controller);
    _templateCache = _controller->GetItemTemplate();
    ReloadContent(0, true);
}

void UIPageView::ReloadContent(int selectIndex, bool clearCache) {
    CurrentSelectIndex = selectIndex;
    // Comes before the cache is cleared, so that shown cells are destroyed along with the spare
    // ones.
    for (const int index : ShownPages()) UnloadElement(index);
    while (clearCache && !_cache.IsEmpty()) Destroy(_cache.TakeLast()->GetGameObject());
    _elementCount = _controller->GetItemCount();
    if (_elementCount < 1) return;

    const int along = Along();
    _elementCenter = static_cast<float>(_elementCount - 1) * 0.5f;
    _elementLength = _elementSize[along];
    const float viewport = _viewPortSize[along];
    Vector2 size = _elementSize;
    // Leaves just the distance from the first page to the last to scroll. With a viewport of 300
    // and 5 pages of 200 at spacing 20, the content is 1180 and the travel 880, so page 1 stands
    // at 220 / 880 = 0.25, which matches PositionOfPage.
    size[along] = viewport + (_elementSize + _spacing)[along] * (_elementCount - 1);
    _content->SetSizeAlong(RectTransform::Axis::Horizontal, size.x);
    _content->SetSizeAlong(RectTransform::Axis::Vertical, size.y);
    _elementCountPerHalfViewport = Math::CeilToInt(std::ceil(viewport / _elementSize[along]) * 0.5f);

    if (_elementCount > 1) _elementLengthHalfNormalized = 0.5f / static_cast<float>(_elementCount - 1);
    SetScrollPosition(2 * static_cast<float>(selectIndex) * _elementLengthHalfNormalized);
    _centerIndex = -1;
    LoadElements(selectIndex);
    // Without this a reload that leaves the position as it was shows reused cells at their earlier pages' scale.
    ScaleElements();
    Select(selectIndex);
    _loaded = true;
}

void UIPageView::ScrollTo(int index, bool animated) {
    if (index < 0 || index >= _elementCount) return;
    CurrentSelectIndex = index;
    if (!animated) {
        SetScrollPosition(PositionOfPage(index));
        return Select(index);
    }
    _destination = PositionOfPage(index);
    const float current = ScrollPosition();
    if (current == _destination) return;
    if (current > 1) {
        SetScrollPosition(0.99f);
    } else if (current < 0) {
        SetScrollPosition(0.01f);
    }
    _scrollView->StopMovement();
    _dragged = _isBouncingBack = false;
    _manualScrolled = true;
    // The speed grows with the distance. With 5 pages half a step is 0.125, so going from 0 to 0.5
    // multiplies _bounceBackVelocity by -8; the sign is negative because the position has to rise.
    SetVelocity(_elementCount > 1 ? _bounceBackVelocity * ((current - _destination) / _elementLengthHalfNormalized) * 2
                                  : _bounceBackVelocity);
}

void UIPageView::SetVelocity(float velocity) {
    Vector2 motion = _scrollView->Velocity();
    motion[Along()] = velocity;
    _scrollView->SetVelocity(motion);
}

void UIPageView::SetScrollPosition(float position) {
    Along() == 0 ? _scrollView->SetHorizontalNormalizedPosition(position)
                 : _scrollView->SetVerticalNormalizedPosition(position);
}

float UIPageView::PositionOfPage(int index) const {
    // A single page would stand at 0 / 0, and the view would glide towards no position for ever.
    return _elementCount > 1 ? static_cast<float>(index) / (_elementCount - 1) : 0;
}

int UIPageView::CenterPage() const {
    const float position = ScrollPosition();
    if (position < 0 || _elementCount == 1) return 0;
    if (position > 1) return _elementCount - 1;
    // The divisor is half the step between two pages. With 5 pages it is 0.125, and position 0.4
    // gives (3.2 + 1) * 0.5 = 2.1, page 2.
    return Math::ToInt((position / _elementLengthHalfNormalized + 1) * 0.5f);
}

float UIPageView::OffsetOfPage(int index) const {
    const float distance = _elementLength * (static_cast<float>(index) - _elementCenter);
    const float gaps = _spacing[Along()] * static_cast<float>(std::abs(index - static_cast<int>(_elementCenter)));
    return distance + std::copysign(gaps, distance);
}

void UIPageView::OnScrolled(Vector2) {
    if (!_loaded || _elementCount < 1) return;
    if (const int centre = CenterPage(); centre != _centerIndex) {
        LoadElements(centre);
        // Pages passed while the pointer still drags or ScrollTo glides are not selected here, as
        // _dragged is false then.
        if (_updateSelectionByScrolling && _dragged) Select(centre);
    }
    ScaleElements();
}

void UIPageView::LoadElements(int centerIndex) {
    if (centerIndex < 0 || centerIndex >= _elementCount) return;
    const int half = _elementCountPerHalfViewport;
    // With no centre yet, the old window is placed wholly below page 0, so nothing is unloaded and
    // each page of the new window is added.
    const int oldStart = _centerIndex < 0 ? -2 * half - 1 : _centerIndex - half;
    const int oldEnd = _centerIndex < 0 ? -1 : _centerIndex + half;
    const int newStart = centerIndex - half;
    const int newEnd = centerIndex + half;
    if (newStart == oldStart) return;
    // Only the difference between the two windows is touched. With one page on each side, going
    // from centre 2 to 3 removes page 1 and adds 4, while a jump from 1 to 6 removes 0 to 2 and
    // adds 7 down to 5.
    if (newStart > oldStart) {
        for (int index = oldStart; index < newStart && index <= oldEnd; ++index) _elementsToRemove.Add(index);
        for (int index = newEnd; index >= newStart && index > oldEnd; --index) _elementsToAdd.Add(index);
    } else {
        for (int index = newStart; index <= newEnd && index < oldStart; ++index) _elementsToAdd.Add(index);
        for (int index = std::max(newEnd + 1, oldStart); index <= oldEnd; ++index) _elementsToRemove.Add(index);
    }
    const auto onPage = [this](int index) { return index >= 0 && index < _elementCount; };
    for (const int index : _elementsToRemove) {
        if (onPage(index)) UnloadElement(index);
    }
    for (const int index : _elementsToAdd) {
        if (onPage(index)) LoadElement(index);
    }
    _elementsToRemove.Clear();
    _elementsToAdd.Clear();
    _centerIndex = centerIndex;
    _shownElements[centerIndex]->SetAsLastSibling();
}

void UIPageView::LoadElement(int index) {
    const auto element =
        _cache.IsEmpty() ? Instantiate(_templateCache, _content)->GetRectTransform() : _cache.TakeLast();
    element->GetGameObject()->SetActive(true);
    Vector2 position;
    position[Along()] = OffsetOfPage(index);
    element->SetLocalPosition(position);
    _shownElements.Add(index, element);
    _controller->OnItemShown(element, index);
}

List<int> UIPageView::ShownPages() const {
    List<int> pages = _shownElements.Keys();
    // Unloading in ascending order, with the cache giving back its last cell first and
    // LoadElements adding from the highest page down, returns each page its own cell when a reload
    // shows the same pages.
    pages.Sort();
    return pages;
}

void UIPageView::UnloadElement(int index) {
    const Ref<RectTransform> element = _shownElements.GetOrDefault(index);
    if (!element) return;
    element->GetGameObject()->SetActive(false);
    _cache.Add(element);
    _shownElements.Remove(index);
}

void UIPageView::ScaleElements() const {
    for (const auto& [index, element] : _shownElements) {
        // A value of 1 is a whole page. With an original size of 0.8 and a selected size of 0.2,
        // the centred page has scale 1, one half a page away 0.9, and one a page or more away 0.8.
        const float pagesAway =
            _elementCount > 1 ? (ScrollPosition() - static_cast<float>(index) / static_cast<float>(_elementCount - 1)) /
                                    (2 * _elementLengthHalfNormalized)
                              : _content->LocalPosition()[Along()] / _elementSize[Along()];
        element->SetLocalScale(Vector3::One *
                               (_elementOriginSize + _elementSelectedSize * std::max(1 - std::abs(pagesAway), 0.0f)));
    }
}

void UIPageView::Update() {
    if (!_controller) return;
    const bool coasting = _scrollView->Velocity().SqrMagnitude() >= _sqrBounceBackThreshold;
    if (_dragged && !_isBouncingBack && !coasting) {
        const int centre = CenterPage();
        _destination = PositionOfPage(centre);
        SetVelocity(ScrollPosition() > _destination ? _bounceBackVelocity : -_bounceBackVelocity);
        _isBouncingBack = true;
        Select(centre);
    }
    if (_isBouncingBack || _manualScrolled) TestArrival();
}

// The scroll view's inertia carries the page; a positive velocity lowers the position.
void UIPageView::TestArrival() {
    const float velocity = _scrollView->Velocity()[Along()];
    const float position = ScrollPosition();
    // A page counts as reached once the view is on it or past it in the direction of travel, since
    // one frame's step can overshoot. The position is then set exactly.
    if (!((velocity > 0 && _destination >= position) || (velocity < 0 && _destination <= position))) return;
    SetScrollPosition(_destination);
    _scrollView->StopMovement();
    _isBouncingBack = _dragged = _manualScrolled = false;
    Select(CenterPage());
}

void UIPageView::Select(int index) {
    // The index is stored before the callbacks, so a listener that selects the same page again
    // causes no second round of calls.
    if (std::exchange(_selectedIndex, index) == index) return;
    _onElementSelected.Invoke(index);
    _controller->OnElementSelect(index);
}

void UIPageView::OnBeginDrag(const PointerEvent&) {
    if (!_loaded) return;
    _onDragStart.Invoke();
    _controller->OnDrag();
    _dragged = _isBouncingBack = false;
}

void UIPageView::OnEndDrag(const PointerEvent&) {
    if (!_loaded) return;
    _onDragEnd.Invoke();
    _controller->OnDragEnd();
    // With no pages the settling would select a page that does not exist.
    if (_elementCount > 0) _dragged = true;
}
