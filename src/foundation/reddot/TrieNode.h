// One node of a tree whose children are found by key.
#pragma once

#include "base/Map.h"
#include "base/Ref.h"

namespace Oxbow::RedDot {

template <class TK, class TV>
class TrieNode : public Base::Object {
public:
    TrieNode(TK key, TV value, Base::Weak<TrieNode> parent)
        : Key(std::move(key)), Value(std::move(value)), Parent(std::move(parent)) {}

    /// Throws when the key is taken.
    Base::Ref<TrieNode> AddChild(const TK& key, TV value) {
        auto child = Base::New<TrieNode>(key, std::move(value), this);
        Children.Add(key, child);
        return child;
    }
    Base::Ref<TrieNode> RemoveChild(const TK& key) {
        auto child = GetChild(key);
        Children.Remove(key);
        return child;
    }
    Base::Ref<TrieNode> GetChild(const TK& key) const { return Children.GetOrDefault(key); }
    bool IsEnd() const { return Children.IsEmpty(); }

    TK Key;
    TV Value;
    Base::Weak<TrieNode> Parent;
    Base::Map<TK, Base::Ref<TrieNode>> Children;
};

}  // namespace Oxbow::RedDot
