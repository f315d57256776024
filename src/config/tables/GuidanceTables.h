// Tutorials, module unlocks and local notifications.
#pragma once

#include "config/ConfigTable.h"

class AssetRef;

class TutorialsConfig : public Object {
public:
    std::string Id;
    Ref<AssetRef> Asset;  ///< The steps, as JSON.
};

class TutorialsConfigTable : public PostProcessedConfigTable<TutorialsConfig, std::string> {
public:
    static constexpr int __col_count = 2;
};

/// Keyed by the module's name.
class ModuleUnlockedConfig : public Object {
public:
    std::string Id;
    std::string Tutorial1;  ///< Played before the popup.
    Ref<AssetRef> Asset;    ///< Shown in the popup; none for no popup.
    std::string Desc;
    std::string Tutorial2;  ///< Played after the popup.
    std::string PreKey;     ///< A module that must unlock first.
};

class ModuleUnlockedConfigTable : public PostProcessedConfigTable<ModuleUnlockedConfig, std::string> {
public:
    static constexpr int __col_count = 6;
};

class NotificationConfig : public Object {
public:
    int Id = 0;
    int Type = 0;
    int Time = 0;      ///< Minutes after local midnight.
    List<int> Period;  ///< Weekdays, 0 being Sunday; empty for all.
    std::string MaxLimit;
    int Interval = 0;
    int Priority = 0;
    std::string Remarks;
};

class NotificationConfigTable : public ConfigTable<NotificationConfig> {
public:
    static constexpr int __col_count = 8;
};

class NotificationMessageConfig : public Object {
public:
    int Id = 0;
    int NotificationId = 0;
    std::string Title;
    std::string Message;
};

class NotificationMessageConfigTable : public ConfigTable<NotificationMessageConfig> {
public:
    static constexpr int __col_count = 4;
};
