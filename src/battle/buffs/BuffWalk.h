// A step-by-step walk of the buffs in a live table.
#pragma once

#include "foundation/Prelude.h"

namespace App::GamePlay::Buff {

/// A walk of buffs that has begun cannot begin again.
class NotSupportedError : public Error {
public:
    using Error::Error;
};

/// Walks a live table of buffs step by step, in table order, yielding those that pass its test. It begins once:
/// beginning it again, or `Reset`, is refused. The table must not gain or lose buffs while it is walked.
template <class T>
class BuffWalk {
public:
    using Table = Map<std::int64_t, Ref<T>>;
    /// Given each buff with the walk's two numbers.
    using Test = bool (*)(const T& buff, int first, int second);

    BuffWalk(const Table& table, Test test, int first, int second = 0)
        : _table(&table), _position(table.begin()), _test(test), _first(first), _second(second) {}

    /// Steps to the next buff that passes; false once the table is walked. The first call begins the walk.
    bool MoveNext() {
        if (_begun && _position != _table->end()) ++_position;
        _begun = true;
        while (_position != _table->end() && !_test(*_position->Value, _first, _second)) ++_position;
        _current = _position != _table->end() ? _position->Value : nullptr;
        return static_cast<bool>(_current);
    }
    /// Empty before the first step and after the last.
    const Ref<T>& Current() const { return _current; }
    [[noreturn]] void Reset() { throw NotSupportedError("a walk of buffs cannot begin again"); }

    struct End {};
    class Step {
    public:
        explicit Step(BuffWalk& walk) : _walk(&walk) {}
        const Ref<T>& operator*() const { return _walk->Current(); }
        Step& operator++() {
            _walk->MoveNext();
            return *this;
        }
        bool operator==(End) const { return !_walk->Current(); }

    private:
        BuffWalk* _walk;
    };
    Step begin() {
        if (_begun) Reset();
        MoveNext();
        return Step(*this);
    }
    End end() const { return {}; }

private:
    const Table* _table;
    typename Table::const_iterator _position;
    Test _test;
    int _first;
    int _second;
    bool _begun = false;
    Ref<T> _current;
};

}  // namespace App::GamePlay::Buff
