// A sequence that is produced step by step while it is walked.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

#include "base/List.h"

namespace Base {

/// Nothing is produced before the first step, and each walk starts the production afresh.
template <class T>
class LazySequence {
public:
    /// Gives the next item, or nothing at the end.
    using Next = std::function<std::optional<T>()>;
    /// Starts one walk.
    using Producer = std::function<Next()>;

    LazySequence() = default;
    explicit LazySequence(Producer producer) : _producer(std::move(producer)) {}

    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(Next next) : _next(std::move(next)) { Advance(); }

        const T& operator*() const { return *_current; }
        Iterator& operator++() {
            Advance();
            return *this;
        }
        /// Only the ends are alike.
        bool operator==(const Iterator& other) const { return !_current && !other._current; }

    private:
        void Advance() { _current = _next ? _next() : std::nullopt; }

        Next _next;
        std::optional<T> _current;
    };

    /// Walks a copy of `items`, which later changes to them do not reach.
    static LazySequence Of(List<T> items) {
        return LazySequence([shared = std::make_shared<const List<T>>(std::move(items))] {
            return Next([shared, index = 0]() mutable -> std::optional<T> {
                if (index >= shared->Count()) return std::nullopt;
                return (*shared)[index++];
            });
        });
    }

    Iterator begin() const { return _producer ? Iterator(_producer()) : Iterator(); }
    Iterator end() const { return Iterator(); }

    /// Walks the whole sequence once.
    List<T> ToList() const {
        List<T> items;
        for (const T& item : *this) items.Add(item);
        return items;
    }

private:
    Producer _producer;
};

}  // namespace Base
