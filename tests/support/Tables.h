// Configuration tables written inline, naming only the columns that a test cares about.
#pragma once

#include "config/ConfigManager.h"

/// A line of the table `configName` from "Id=1 Skills=1:101|5:102"; the other cells stay empty.
std::string TableLine(const std::string& configName, std::string_view cells);

template <class Table>
Ref<Table> MakeTable(std::initializer_list<std::string_view> rows) {
    std::string text;
    for (const std::string_view row : rows) text += TableLine(Table::ConfigName(), row) + "\n";
    auto table = New<Table>();
    table->ParseConfigure(text);
    return table;
}

/// Also puts it in place of the registered table. The indexes follow at the next `BuildRefs`.
template <class Table>
Ref<Table> InstallTable(std::initializer_list<std::string_view> rows) {
    auto table = MakeTable<Table>(rows);
    ConfigManager::Register(table);
    return table;
}

/// Collects what tables and sheets report while it lives.
class ConfigReports {
public:
    ConfigReports();
    ~ConfigReports();

    List<std::string> Take() { return std::exchange(_reports, {}); }

private:
    List<std::string> _reports;
};
