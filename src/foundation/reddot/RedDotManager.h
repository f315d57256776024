// Badge counts in a tree of slash-separated paths.
#pragma once

#include "foundation/Prelude.h"
#include "foundation/Singleton.h"
#include "foundation/reddot/RangeString.h"
#include "foundation/reddot/TrieNode.h"

namespace Oxbow::RedDot {

class IRedDotRefresher {
public:
    virtual ~IRedDotRefresher() = default;

    virtual void RefreshRedDot() = 0;
};

class IRedDotSubscriber {
public:
    virtual ~IRedDotSubscriber() = default;

    virtual std::string Path() const = 0;
    virtual void OnValueChanged() = 0;
};

/// The count of one registered path.
class RedDot : public Object, public IRedDotRefresher {
public:
    explicit RedDot(Action<> valueRefreshHandler) : _valueRefreshHandler(std::move(valueRefreshHandler)) {}

    void RefreshRedDot() override { _valueRefreshHandler(); }

    Callback<int()> ValueGetter;
    /// The count last read.
    int Value = 0;

private:
    Action<> _valueRefreshHandler;
};

class RedDotManager : public ::Singleton<RedDotManager> {
public:
    static constexpr char SplitChar = '/';

    /// Installs the count function and reads it at once. Call the refresher whenever the data behind it changes.
    Ref<IRedDotRefresher> RegisterNode(const std::string& path, Callback<int()> valueGetter);
    void RefreshValue(const std::string& path);
    /// The stored count of the path plus those of everything below it.
    int GetValue(const std::string& path);

    /// A subscriber stays, and is kept, until it unsubscribes: a view does when it is destroyed.
    void Subscribe(const Ref<IRedDotSubscriber>& subscriber);
    void Unsubscribe(const Ref<IRedDotSubscriber>& subscriber);

private:
    using Node = TrieNode<RangeString, Ref<RedDot>>;

    static RangeString NextRangeString(const PathText& source, int startIndex);
    static int TotalOf(const Node& node);

    Ref<Node> GetNode(const std::string& path);
    void RefreshValue(const std::string& fullPath, const Node& node);

    Map<RangeString, Ref<Node>> _rootNodes;
    /// In order of subscription.
    List<Ref<IRedDotSubscriber>> _subscribers;
};

}  // namespace Oxbow::RedDot
