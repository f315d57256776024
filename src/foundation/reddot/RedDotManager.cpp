/*
 * Keeps counts in a tree of path segments and tells subscribers when one is read anew.
 * Registering, refreshing and reading all reach their node through `GetNode`, which adds the nodes
 * that are missing. A refresh stores only the path's own count; sums are made on reading, so
 * nothing has to be carried up to the parents.
 */
#include "foundation/reddot/RedDotManager.h"

#include "base/Text.h"

namespace Oxbow::RedDot {

Ref<IRedDotRefresher> RedDotManager::RegisterNode(const std::string& path, Callback<int()> valueGetter) {
    const Ref<Node> node = GetNode(path);
    // Registering a path again keeps its `RedDot`, so refreshers handed out earlier go on working
    // and use the new getter.
    if (!node->Value) node->Value = New<RedDot>(BindWeak(this, [this, path] { RefreshValue(path); }));
    node->Value->ValueGetter = std::move(valueGetter);
    RefreshValue(path, *node);
    return node->Value;
}

void RedDotManager::RefreshValue(const std::string& path) {
    RefreshValue(path, *GetNode(path));
}

int RedDotManager::GetValue(const std::string& path) {
    return path.empty() ? 0 : TotalOf(*GetNode(path));
}

void RedDotManager::Subscribe(const Ref<IRedDotSubscriber>& subscriber) {
    _subscribers.Add(subscriber);
}

void RedDotManager::Unsubscribe(const Ref<IRedDotSubscriber>& subscriber) {
    _subscribers.Remove(subscriber);
}

RangeString RedDotManager::NextRangeString(const PathText& source, int startIndex) {
    // Without a further separator the range runs to the end of the text: "Shop/Gift" gives 0 to 3,
    // then 5 to 8.
    const std::size_t end = std::min(source->find(SplitChar, startIndex), source->size());
    return {source, startIndex, static_cast<int>(end) - 1};
}

int RedDotManager::TotalOf(const Node& node) {
    int total = node.Value ? node.Value->Value : 0;
    for (const auto& child : node.Children) total += TotalOf(*child.Value);
    return total;
}

Ref<RedDotManager::Node> RedDotManager::GetNode(const std::string& path) {
    // The keys made on the way share this one text, and keep it for the tree.
    const auto text = New<Boxed<std::u16string>>(Base::Strings::ToUtf16(path));
    RangeString segment = NextRangeString(text, 0);
    Ref<Node> node = _rootNodes.GetOrDefault(segment);
    if (!node) {
        node = New<Node>(segment, nullptr, nullptr);
        _rootNodes.Add(node->Key, node);
    }
    // The next segment starts two past the inclusive end, beyond the separator. "Shop/" has size 5
    // and end 3, so the loop stops and the path shares the node of "Shop". The cast keeps the
    // subtraction signed for texts shorter than two units.
    while (segment.EndIndex() < static_cast<int>(text->size()) - 2) {
        segment = NextRangeString(text, segment.EndIndex() + 2);
        const Ref<Node> child = node->GetChild(segment);
        node = child ? child : node->AddChild(segment, nullptr);
    }
    return node;
}

void RedDotManager::RefreshValue(const std::string& fullPath, const Node& node) {
    const Ref<RedDot> dot = node.Value;
    if (!dot) return;
    dot->Value = dot->ValueGetter ? dot->ValueGetter() : 0;

    // Mends an error on a view that another's refresh destroyed: the walk tells only those still subscribed.
    const List<Ref<IRedDotSubscriber>> snapshot = _subscribers;
    for (const Ref<IRedDotSubscriber>& subscriber : snapshot) {
        const std::string watched = subscriber->Path();
        // A refresh of "Shop/Gift" also concerns a subscriber to "Shop", whose total includes it.
        const bool concerned = !watched.empty() && fullPath.starts_with(watched);
        if (concerned && _subscribers.Contains(subscriber)) subscriber->OnValueChanged();
    }
}

}  // namespace Oxbow::RedDot
