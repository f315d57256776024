#include "ui/common/lists/UIPageView.h"

void UIPageView::Awake() {
    _scrollView = GetComponent<ScrollView>();
    _scrollView->Horizontal = _direction == ScrollDirection::Horizontal;
    _scrollView->Vertical = !_scrollView->Horizontal;
    // A wheel would leave the view between two pages.
    _scrollView->WheelStep = 0;
    _scrollView->OnValueChanged.AddListener(BindWeak(this, &UIPageView::OnScrolled));
    StartRoutine(LoadOnceLaidOut());
}

Routine UIPageView::LoadOnceLaidOut() {
    co_yield Wait::EndOfFrame();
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
    _motion = Motion::Idle;
    for (const int index : _shownElements.Keys()) UnloadElement(index);
    while (clearCache && !_cache.IsEmpty()) Destroy(_cache.TakeLast()->GetGameObject());
    _elementCount = _controller->GetItemCount();
    if (_elementCount < 1) return;

    const int along = Along();
    const float viewport = _scrollView->Viewport()->Size()[along];
    Vector2 size = _elementSize;
    size[along] = viewport + (_elementSize + _spacing)[along] * (_elementCount - 1);
    _scrollView->Content()->SetSizeAlong(RectTransform::Axis::Horizontal, size.x);
    _scrollView->Content()->SetSizeAlong(RectTransform::Axis::Vertical, size.y);
    _elementCountPerHalfViewport = Math::CeilToInt(std::ceil(viewport / _elementSize[along]) * 0.5f);

    SetScrollPosition(PositionOfPage(selectIndex));
    LoadElements(CenterPage());
    ScaleElements();
    Select(selectIndex);
    _loaded = true;
}

void UIPageView::ScrollTo(int index, bool animated) {
    if (index < 0 || index >= _elementCount) return;
    CurrentSelectIndex = index;
    if (!animated) {
        _motion = Motion::Idle;
        SetScrollPosition(PositionOfPage(index));
        return Select(index);
    }
    // Four times the gliding speed for each page of the way.
    const float pages = (ScrollPosition() - PositionOfPage(index)) * (_elementCount - 1);
    if (pages != 0) GlideTo(index, _bounceBackVelocity * pages * 4);
}

void UIPageView::SetScrollPosition(float position) {
    _scrollView->StopMovement();
    Along() == 0 ? _scrollView->SetHorizontalNormalizedPosition(position)
                 : _scrollView->SetVerticalNormalizedPosition(position);
}

float UIPageView::PositionOfPage(int index) const {
    return _elementCount > 1 ? static_cast<float>(index) / (_elementCount - 1) : 0;
}

int UIPageView::CenterPage() const {
    return Math::ToInt(Math::Clamp01(ScrollPosition()) * (_elementCount - 1) + 0.5f);
}

float UIPageView::OffsetOfPage(int index) const {
    const float elementCenter = (_elementCount - 1) * 0.5f;
    const float distance = _elementSize[Along()] * (index - elementCenter);
    const float gaps = _spacing[Along()] * std::abs(index - static_cast<int>(elementCenter));
    return distance + std::copysign(gaps, distance);
}

void UIPageView::OnScrolled(Vector2) {
    if (!_loaded || _elementCount < 1) return;
    if (const int centre = CenterPage(); centre != _centerIndex) {
        LoadElements(centre);
        if (_updateSelectionByScrolling && _motion == Motion::Released) Select(centre);
    }
    ScaleElements();
}

void UIPageView::LoadElements(int centerIndex) {
    const int first = std::max(centerIndex - _elementCountPerHalfViewport, 0);
    const int last = std::min(centerIndex + _elementCountPerHalfViewport, _elementCount - 1);
    for (const int index : _shownElements.Keys()) {
        if (index < first || index > last) UnloadElement(index);
    }
    for (int index = first; index <= last; ++index) {
        if (!_shownElements.ContainsKey(index)) LoadElement(index);
    }
    _centerIndex = centerIndex;
    _shownElements[centerIndex]->SetAsLastSibling();
}

void UIPageView::LoadElement(int index) {
    const auto element =
        _cache.IsEmpty() ? Instantiate(_templateCache, _scrollView->Content())->GetRectTransform() : _cache.TakeLast();
    element->GetGameObject()->SetActive(true);
    Vector2 position;
    position[Along()] = OffsetOfPage(index);
    element->SetLocalPosition(position);
    _shownElements.Add(index, element);
    _controller->OnItemShown(element, index);
}

void UIPageView::UnloadElement(int index) {
    _cache.Add(_shownElements[index]);
    _shownElements.Remove(index);
    _cache.Last()->GetGameObject()->SetActive(false);
}

void UIPageView::ScaleElements() const {
    for (const auto& [index, element] : _shownElements) {
        const float pagesAway = _elementCount > 1
                                    ? ScrollPosition() * (_elementCount - 1) - index
                                    : _scrollView->Content()->LocalPosition()[Along()] / _elementSize[Along()];
        element->SetLocalScale(Vector3::One *
                               (_elementOriginSize + _elementSelectedSize * std::max(1 - std::abs(pagesAway), 0.0f)));
    }
}

void UIPageView::Update() {
    if (_motion == Motion::Released && std::abs(_scrollView->Velocity()[Along()]) < _bounceBackThreshold) {
        const int centre = CenterPage();
        GlideTo(centre, ScrollPosition() > PositionOfPage(centre) ? _bounceBackVelocity : -_bounceBackVelocity);
        Select(centre);
    }
    if (_motion == Motion::Gliding) Glide();
}

void UIPageView::GlideTo(int index, float velocity) {
    _motion = Motion::Gliding;
    _destination = PositionOfPage(index);
    _glideVelocity = velocity;
}

// The view is moved here, not by its inertia, which could fade before the page is reached or overshoot it.
void UIPageView::Glide() {
    const float range = (_elementSize + _spacing)[Along()] * (_elementCount - 1);
    const float step = std::max(std::abs(_glideVelocity), _bounceBackVelocity) * Time::UnscaledDeltaTime();
    const float position = range > 0 ? Math::MoveTowards(ScrollPosition(), _destination, step / range) : _destination;
    SetScrollPosition(position);
    if (position != _destination) return;
    _motion = Motion::Idle;
    Select(CenterPage());
}

void UIPageView::Select(int index) {
    if (std::exchange(_selectedIndex, index) == index) return;
    _onElementSelected.Invoke(index);
    _controller->OnElementSelect(index);
}

void UIPageView::OnBeginDrag(const PointerEvent&) {
    if (!_loaded) return;
    _onDragStart.Invoke();
    _controller->OnDrag();
    _motion = Motion::Idle;
}

void UIPageView::OnEndDrag(const PointerEvent&) {
    if (!_loaded) return;
    _onDragEnd.Invoke();
    _controller->OnDragEnd();
    if (_elementCount > 0) _motion = Motion::Released;
}
