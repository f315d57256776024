// Classes in a patchable namespace, written in the many ways that the weaver must follow.
#pragma once

#include "foundation/Prelude.h"

namespace App::Utility {

class SampleDoor : public Object {
public:
    virtual std::string Sound() const { return "creak"; }
};

class SampleGate : public SampleDoor {
public:
    SampleGate() = default;
    explicit SampleGate(int width, bool leaveEarly = false);

    int Width() const { return _width; }
    void SetWidth(int width) { _width = width; }
    const std::string& Label() const;
    std::string Sound() const override;

    int Open(int turns);
    int Open(const std::string&, Callback<int(int, int)> = {});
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

private:
    int _width{1};
    List<int> _marks;
    std::string _label = "{ not a brace";
};

namespace Unhooked {

struct SampleFence {
    int Height() const { return 3; }
};

}  // namespace Unhooked

}  // namespace App::Utility
