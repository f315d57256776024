// Which classes carry the patch hook.
#pragma once

#include <algorithm>
#include <string_view>

namespace Reflect {

/// Their classes are patchable; those of their sub-namespaces are not.
inline constexpr std::string_view PatchableNamespaces[] = {
    "App",
    "App::Activity::ActivityChapter",
    "App::Activity::DailyChallenge",
    "App::AntiAddiction::IdentityVerify",
    "App::Arcade",
    "App::Authentication",
    "App::AutoMerge",
    "App::Bag",
    "App::Camp",
    "App::DailyBlessing",
    "App::Encryption",
    "App::Encryption::Serialization",
    "App::Extends",
    "App::Gain",
    "App::GamePlay::AutoMerge",
    "App::GamePlay::ChapterSource",
    "App::GamePlay::Rules",
    "App::GamePlay::UI",
    "App::Gifts",
    "App::GlobalTalent",
    "App::Hero",
    "App::HeroBond::UI",
    "App::Loading",
    "App::Lord",
    "App::ModuleUnlocked",
    "App::Notification",
    "App::Player",
    "App::Store",
    "App::Store::UI",
    "App::TacticalOrder",
    "App::Treasure",
    "App::UI",
    "App::Utility",
    "GameModule::SevenDaysActivity",
    "GameModule::Tutorials",
    "HttpLibrary",
    "Language",
    "LuaScript",
    "UserData",
};

inline constexpr std::string_view PatchableTree = "App::UI::";
inline constexpr std::string_view PatchableGlobalClasses[] = {"LogEvent", "LogEventLogin", "RewardItem"};

/// `outermostClass` is the class itself, or the one that it is nested in.
inline bool IsPatchable(std::string_view space, std::string_view outermostClass) {
    if (space.empty()) return std::ranges::count(PatchableGlobalClasses, outermostClass) > 0;
    return space.starts_with(PatchableTree) || std::ranges::count(PatchableNamespaces, space) > 0;
}

}  // namespace Reflect
