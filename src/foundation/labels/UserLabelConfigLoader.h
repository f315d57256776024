// Reads the rule file of the player segments.
#pragma once

#include "base/Marks.h"
#include "engine/Core.h"

namespace Oxbow::UserLabel {

class UserLabelConfigLoader {
public:
    using Names = std::optional<Base::List<std::string>>;

    struct Filter {
        SAVED_AS("name") std::optional<std::string> Name;
        SAVED_AS("field") std::string Field;
        /// "String", or anything else for an integer filter.
        SAVED_AS("type") std::string Type;
        SAVED_AS("method") std::string Method;
        SAVED_AS("targets") Names Targets;
    };

    struct Rule {
        SAVED_AS("name") std::optional<std::string> Name;
        SAVED_AS("replacements") std::optional<Base::Map<std::string, std::optional<std::string>>> Replacements;
    };

    struct Group {
        SAVED_AS("filters-required") Names FiltersRequired;
        SAVED_AS("filters-excluded") Names FiltersExcluded;
        SAVED_AS("priority") int Priority = 0;
        SAVED_AS("rule") std::string Rule;
    };

    struct JsonConfig {
        SAVED_AS("filters") std::optional<Base::List<Filter>> Filters;
        SAVED_AS("rules") std::optional<Base::List<Rule>> Rules;
        SAVED_AS("groups") std::optional<Base::List<Group>> Groups;
    };

    /// Registers "UserGroupConfig" with the manager. Throws when the file is missing or cannot be read.
    static void LoadConfig();
    /// The first faulty entry is logged and ends the registration; what came before it stays.
    static void Register(const JsonConfig& config);
};

}  // namespace Oxbow::UserLabel
