// Sorts the player into a segment, whose rule swaps configuration files.
#pragma once

#include "foundation/labels/UserLabels.h"

namespace Oxbow::UserLabel {

/// Selects a rule for the players who pass all of its included filters and none of its excluded ones.
class UserGroup : public Object {
public:
    const List<std::string>& IncludedFilters() const { return _includedFilters; }
    const List<std::string>& ExcludedFilters() const { return _excludedFilters; }
    void AddIncludedFilter(const std::string& filter) { _includedFilters.Add(filter); }
    void AddExcludedFilter(const std::string& filter) { _excludedFilters.Add(filter); }

    int Priority = 0;
    std::string RuleName;

private:
    List<std::string> _includedFilters;
    List<std::string> _excludedFilters;
};

class UserRule : public Object {
public:
    explicit UserRule(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    /// Throws when `origin` has an entry already.
    void AddReplacement(const std::string& origin, std::optional<std::string> replace);
    std::optional<std::string> GetReplacement(const std::string& origin) const;

private:
    std::string _name;
    Map<std::string, std::optional<std::string>> _stringReplacements;
};

/// Names the function that gives one label its value.
struct UserLabelGetterAttribute {
    std::string Field;
    Callback<Value()> Getter;
};

class UserLabelManager : public Object {
public:
    static Ref<UserLabelManager> Instance();

    const Map<std::string, Ref<IUserLabelFilter>>& Filters() const { return _filters; }
    const Map<std::string, Ref<UserRule>>& Rules() const { return _rules; }
    const List<Ref<UserGroup>>& Groups() const { return _groups; }
    const LabelMap& Labels() const { return _labels.Labels(); }
    /// May be empty.
    Ref<UserRule> MatchedRule() const { return _matchedRule; }

    // A filter or rule whose name is taken throws.
    void AddFilter(const Ref<IUserLabelFilter>& filter) { _filters.Add(filter->Name(), filter); }
    void AddRule(const Ref<UserRule>& rule) { _rules.Add(rule->Name(), rule); }
    void AddGroup(const Ref<UserGroup>& group) { _groups.Add(group); }
    /// Keeps the matched rule until the next `RefreshMatchedRule`.
    void Clear();

    void FetchLabels(const List<UserLabelGetterAttribute>& getters);
    void SetLabel(const std::string& field, Value value) { _labels.SetValue(field, std::move(value)); }
    Value GetFieldValue(const std::string& field) const { return _labels.GetLabel(field); }
    template <class T>
    T GetFieldValue(const std::string& field) const {
        T value{};
        _labels.TryGetLabel(field, value);
        return value;
    }

    /// An unknown filter name means no match.
    bool CheckMatch(const List<std::string>& includeFilters, const List<std::string>& excludeFilters) const;
    /// Takes the rule of the matching group with the highest priority; of several, the first.
    void RefreshMatchedRule();
    /// The path to load in the place of `origin`, which is `origin` itself unless the matched rule replaces it.
    std::string GetReplacement(const std::string& origin) const;

private:
    Map<std::string, Ref<IUserLabelFilter>> _filters;
    Map<std::string, Ref<UserRule>> _rules;
    List<Ref<UserGroup>> _groups;
    UserLabels _labels;
    Ref<UserRule> _matchedRule;
};

}  // namespace Oxbow::UserLabel
