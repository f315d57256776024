#include "foundation/labels/UserLabelManager.h"

#include "foundation/Static.h"

namespace Oxbow::UserLabel {

void UserRule::AddReplacement(const std::string& origin, std::optional<std::string> replace) {
    _stringReplacements.Add(origin, std::move(replace));
}

std::optional<std::string> UserRule::GetReplacement(const std::string& origin) const {
    return _stringReplacements.GetOrDefault(origin);
}

Ref<UserLabelManager> UserLabelManager::Instance() {
    static Static<Ref<UserLabelManager>> instance;
    if (!*instance) *instance = New<UserLabelManager>();
    return *instance;
}

void UserLabelManager::Clear() {
    _labels.Clear();
    _filters.Clear();
    _rules.Clear();
    _groups.Clear();
}

void UserLabelManager::FetchLabels(const List<UserLabelGetterAttribute>& getters) {
    for (const UserLabelGetterAttribute& label : getters) _labels.SetValue(label.Field, label.Getter());
}

bool UserLabelManager::CheckMatch(const List<std::string>& includeFilters,
                                  const List<std::string>& excludeFilters) const {
    const auto passes = [this](const std::string& filter) { return _filters[filter]->CheckPass(_labels); };
    try {
        return includeFilters.All(passes) && !excludeFilters.Any(passes);
    } catch (const std::exception&) {
        return false;
    }
}

void UserLabelManager::RefreshMatchedRule() {
    Ref<UserGroup> winner;
    for (const Ref<UserGroup>& group : _groups) {
        if (!CheckMatch(group->IncludedFilters(), group->ExcludedFilters())) continue;
        if (!winner || group->Priority > winner->Priority) winner = group;
    }
    _matchedRule = winner ? _rules.GetOrDefault(winner->RuleName) : nullptr;
}

std::string UserLabelManager::GetReplacement(const std::string& origin) const {
    return _matchedRule ? _matchedRule->GetReplacement(origin).value_or(origin) : origin;
}

}  // namespace Oxbow::UserLabel
