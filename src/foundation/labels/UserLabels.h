// The named values that describe a player, and the filters that test them.
#pragma once

#include "engine/reflect/TypeOf.h"
#include "foundation/Prelude.h"

namespace Oxbow::UserLabel {

/// A value may be of any kind, or empty.
using LabelMap = Map<std::string, Value>;

class IReadonlyUserLabels {
public:
    virtual ~IReadonlyUserLabels() = default;

    virtual const LabelMap& Labels() const = 0;

    /// False, with a default `output`, unless the label holds exactly a `T`.
    template <class T>
    bool TryGetLabel(const std::string& field, T& output) const {
        const Value* value = Labels().Find(field);
        const bool fits = value && value->GetType() == TypeOf<T>();
        output = fits ? value->As<T>() : T();
        return fits;
    }
};

class UserLabels : public Object, public IReadonlyUserLabels {
public:
    const LabelMap& Labels() const override { return _labels; }
    Value GetLabel(const std::string& field) const { return _labels.GetOrDefault(field); }
    void SetValue(const std::string& field, Value value) { _labels.Set(field, std::move(value)); }
    void Clear() { _labels.Clear(); }

private:
    LabelMap _labels;
};

class IUserLabelFilter {
public:
    virtual ~IUserLabelFilter() = default;

    virtual std::string Name() const = 0;
    virtual bool CheckPass(const IReadonlyUserLabels& labels) const = 0;
};

/// Compares the label `Field` with its targets.
template <class T>
class UserLabelFilter : public Object, public IUserLabelFilter {
public:
    std::string Name() const override { return _name; }
    const std::string& Field() const { return _field; }
    const List<T>& Targets() const { return _targets; }

    virtual std::string FilterMethod() const = 0;
    /// Takes a method's exact name or its number; anything else is method 0.
    virtual void SetFilterMethod(const std::string& method) = 0;

protected:
    UserLabelFilter(std::string name, std::string field, List<T> targets)
        : _name(std::move(name)), _field(std::move(field)), _targets(std::move(targets)) {}

private:
    std::string _name;
    std::string _field;
    List<T> _targets;
};

/// Sees only 64-bit labels.
class IntegerLabelFilter final : public UserLabelFilter<int64_t> {
public:
    /// `Between` leaves out both ends.
    enum class CheckMethod : uint8_t { Equal, Between, Greater, Less };

    IntegerLabelFilter(std::string name, std::string field, List<int64_t> targets, const std::string& method);

    bool CheckPass(const IReadonlyUserLabels& labels) const override;
    std::string FilterMethod() const override;
    void SetFilterMethod(const std::string& method) override;

private:
    CheckMethod _method = CheckMethod::Equal;
};

/// Ignores letter case. An empty label never passes.
class StringLabelFilter final : public UserLabelFilter<std::string> {
public:
    enum class CheckMethod : uint8_t {
        Full,
        LabelContainTarget,
        TargetContainLabel,
        LabelStartWithTarget,
        TargetStartWithLabel,
    };

    StringLabelFilter(std::string name, std::string field, List<std::string> targets, const std::string& method);

    bool CheckPass(const IReadonlyUserLabels& labels) const override;
    std::string FilterMethod() const override;
    void SetFilterMethod(const std::string& method) override;

private:
    bool Matches(const std::string& label, const std::string& target) const;

    CheckMethod _method = CheckMethod::Full;
};

}  // namespace Oxbow::UserLabel
