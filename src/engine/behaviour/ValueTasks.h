// The stock tasks that set, compare and compute variables, and read and move objects.
#pragma once

#include "engine/behaviour/TreeTask.h"

namespace Engine::Trees::Stock {

/// `Result` := `Value`, converted to the variable's type.
class Copy : public ActionTask {
public:
    SharedVariable Result, Value;

    TreeStatus OnUpdate() override;
};

enum class Comparison { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

/// Any two values can be equal; only numbers have an order.
class Compare : public ConditionalTask {
public:
    SharedVariable A;
    Comparison Is = Comparison::Equal;
    SharedVariable B;

    TreeStatus OnUpdate() override;
};

/// Holds for true, a number other than 0 and a living object.
class If : public ConditionalTask {
public:
    SharedVariable Value;

    TreeStatus OnUpdate() override;
};

class Chance : public ConditionalTask {
public:
    SharedFloat Probability = 0.5f;

    TreeStatus OnUpdate() override;
};

/// `Result` := `A` with `B`; without a `Result`, `A` receives it. Two integers give an integer, unless the result is
/// a float variable; a vector works
/// axis by axis with a vector or a number.
class Arithmetic : public ActionTask {
public:
    SharedVariable A, B, Result;

    TreeStatus OnUpdate() override;

private:
    /// A double holds every integer and float, and rounds their sum or product back to the same float.
    virtual double Apply(double a, double b) const = 0;
};

// clang-format off
class Add : public Arithmetic { double Apply(double a, double b) const override { return a + b; } };
class Subtract : public Arithmetic { double Apply(double a, double b) const override { return a - b; } };
class Multiply : public Arithmetic { double Apply(double a, double b) const override { return a * b; } };
class Divide : public Arithmetic { double Apply(double a, double b) const override { return a / b; } };
class Modulo : public Arithmetic { double Apply(double a, double b) const override { return std::fmod(a, b); } };
class Least : public Arithmetic { double Apply(double a, double b) const override { return a < b ? a : b; } };
class Greatest : public Arithmetic { double Apply(double a, double b) const override { return a > b ? a : b; } };
// clang-format on

/// A float in [`Min`, `Max`], or for two integers one in [`Min`, `Max`).
class RandomNumber : public ActionTask {
public:
    SharedVariable Result, Min, Max;

    TreeStatus OnUpdate() override;
};

class MakeVector : public ActionTask {
public:
    SharedVariable Result;
    SharedFloat X, Y;

    TreeStatus OnUpdate() override;
};

class SplitVector : public ActionTask {
public:
    SharedVariable Vector;
    SharedFloat X, Y, Length;
    /// Of length 1.
    SharedVariable Direction;

    TreeStatus OnUpdate() override;
};

class OwnObject : public ActionTask {
public:
    SharedGameObject Result;

    TreeStatus OnUpdate() override;
};

/// `Target` is an object or any component; without one, the tree's own object. Fails when it holds nothing.
class PositionOf : public ActionTask {
public:
    SharedVariable Result, Target;

    TreeStatus OnUpdate() override;
};

/// Puts `Target`, taken as for `PositionOf`, at a world position.
class PlaceAt : public ActionTask {
public:
    SharedVariable Position, Target;

    TreeStatus OnUpdate() override;
};

}  // namespace Engine::Trees::Stock
