// Classes in a patchable namespace, written in the many ways that the weaver must follow.
#pragma once

#include "foundation/Prelude.h"

namespace App::Utility {

class SampleDoor : public Object {
public:
    // Virtual, so a call through a `SampleDoor` handle to a gate reaches the gate's own sound.
    virtual std::string Sound() const { return "creak"; }
};

class SampleGate : public SampleDoor {
public:
    // Takes the initialisers below: width 1 and no marks. The other constructor replaces both, and
    // starts with the marks 1 and 2.
    SampleGate() = default;
    explicit SampleGate(int width, bool leaveEarly = false);

    int Width() const { return _width; }
    void SetWidth(int width) { _width = width; }
    const std::string& Label() const;
    std::string Sound() const override;

    int Open(int turns);
    int Open(const std::string&, Callback<int(int, int)> = {});
    // The default argument holds nested braces and a comma; it is a map of one entry, so `Toll()`
    // gives 1.
    static int Toll(Map<int, int> carts = {{1, 2}});
    Task<int> Swing(int frames);
    Task<int> SwingTwice();
    Routine Rattle();

    template <class T>
    T Echo(T value) const {
        return value;
    }
    constexpr static int Hinges() { return 2; }
    bool operator<(const SampleGate& other) const { return _width < other._width; }
    // Multiplies instead of looking anything up, so there is no range to keep: index 3 at width 2
    // gives 6.
    int operator[](int index) const { return index * _width; }
    explicit operator bool() const { return _width > 0; }
    friend int operator+(int turns, const SampleGate& gate) { return turns + gate._width; }
    int Lock() noexcept { return 1; }
    int Latch(int (*pick)(int), const int (&bolts)[2]) const;
    auto Post() const -> int { return 6; }
    // The return type is deduced, so both returns must stay `int`. Width 100 gives 400, and 101
    // gives 0.
    auto Creak() const {
        if (_width > 100) return 0;
        return _width * 4;
    }
    const auto& Marks() const { return _marks; }
    // Counts the arguments at compile time and ignores their values; `Count()` gives 0.
    template <class... Carts>
    int Count(const Carts&... carts) const {
        return static_cast<int>(sizeof...(carts));
    }
    NO_SCRIPT int Paint(int coats);
    [[noreturn]] void Jam();
    ~SampleGate() override = default;

private:
    int _width{1};
    List<int> _marks;
    // The brace has no partner, so code that matches braces in this source must skip string
    // literals.
    std::string _label = "{ not a brace";
};

/// Made by the constructor that C++ gives it.
class SampleLatch : public Object {
public:
    int Turns = 1;
};

/// Plain data, made by the constructor that C++ gives it.
struct SamplePost {
    int Height = 2;
    std::string Sign = "east";
};

namespace Unhooked {

struct SampleFence {
    int Height() const { return 3; }
};

}  // namespace Unhooked

}  // namespace App::Utility
