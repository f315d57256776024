// Configuration tables written inline, naming only the columns that a test cares about.
#include "tests/support/Tables.h"

#include "base/Text.h"
#include "engine/reflect/Type.h"

using Oxbow::CSVConfig::ConfigBase;

// Cells may come in any order but are written in the order of the row's fields. With the fields
// Id, Name and Skills, "Skills=1:101 Id=1" gives "1,,1:101". Spaces separate cells, so a value
// cannot contain one.
std::string TableLine(const std::string& configName, std::string_view cells) {
    const Type* row = FindType(configName);
    if (!row) throw ArgumentError("there is no table " + configName);
    const auto columns = List<const Field*>::From(row->Fields());
    List<std::string> line(columns.Count());
    for (const std::string& cell : Strings::SplitNonEmpty(cells, " ")) {
        // Splits at the first equals sign, so a value may contain more of them.
        const std::size_t equals = cell.find('=');
        const int column = columns.IndexOf(row->FindField(cell.substr(0, equals)));
        if (column < 0) throw ArgumentError(configName + " has no column for " + cell);
        line[column] = cell.substr(equals + 1);
    }
    return Strings::Join(",", line);
}

ConfigReports::ConfigReports() {
    // There is one logger for all tables, so a second collector would take over from the first.
    ConfigBase::ErrorLogger = [this](std::string report) { _reports.Add(std::move(report)); };
}

ConfigReports::~ConfigReports() {
    // The logger holds this object's address and must not outlive it.
    ConfigBase::ErrorLogger = nullptr;
}
