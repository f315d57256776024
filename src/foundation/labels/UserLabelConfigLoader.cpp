#include "foundation/labels/UserLabelConfigLoader.h"

#include "base/Parse.h"
#include "foundation/JsonAsset.h"
#include "foundation/labels/UserLabelManager.h"

namespace Oxbow::UserLabel {

namespace {

template <class T>
const T& Required(const std::optional<T>& member, const char* key) {
    if (!member) throw FormatError(Format("UserGroupConfig: \"{0}\" is missing", key));
    return *member;
}

Ref<IUserLabelFilter> MakeFilter(const UserLabelConfigLoader::Filter& filter) {
    const std::string& name = Required(filter.Name, "name");
    const List<std::string>& targets = Required(filter.Targets, "targets");
    if (filter.Type == "String") return New<StringLabelFilter>(name, filter.Field, targets, filter.Method);
    const auto numbers = targets.Select([](const std::string& target) { return ParseInt64(target); });
    return New<IntegerLabelFilter>(name, filter.Field, numbers, filter.Method);
}

Ref<UserGroup> MakeGroup(const UserLabelConfigLoader::Group& entry) {
    const auto group = New<UserGroup>();
    group->RuleName = entry.Rule;
    group->Priority = entry.Priority;
    for (const auto& filter : Required(entry.FiltersRequired, "filters-required")) group->AddIncludedFilter(filter);
    for (const auto& filter : Required(entry.FiltersExcluded, "filters-excluded")) group->AddExcludedFilter(filter);
    return group;
}

Ref<UserRule> MakeRule(const UserLabelConfigLoader::Rule& entry) {
    const auto rule = New<UserRule>(Required(entry.Name, "name"));
    for (const auto& [origin, replace] : Required(entry.Replacements, "replacements")) {
        rule->AddReplacement(origin, replace);
    }
    return rule;
}

}  // namespace

void UserLabelConfigLoader::LoadConfig() {
    Register(LoadJson<JsonConfig>("UserGroupConfig"));
}

void UserLabelConfigLoader::Register(const JsonConfig& config) {
    const Ref<UserLabelManager> manager = UserLabelManager::Instance();
    try {
        for (const Filter& filter : Required(config.Filters, "filters")) manager->AddFilter(MakeFilter(filter));
        for (const Group& group : Required(config.Groups, "groups")) manager->AddGroup(MakeGroup(group));
        for (const Rule& rule : Required(config.Rules, "rules")) manager->AddRule(MakeRule(rule));
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
}

}  // namespace Oxbow::UserLabel
