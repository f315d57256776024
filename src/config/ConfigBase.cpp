// The base of every configuration table and constants sheet.
#include "config/ConfigBase.h"

#include "engine/host/Log.h"

namespace Oxbow::CSVConfig {

void ConfigBase::WriteToLog(std::string errorInfo) {
    Log::WriteDirect(LogType::Warning, errorInfo);
}

void ConfigBase::LogParseError(const std::string& errorInfo, std::string_view place) {
    if (!(ErrorLogger == Callback<void(std::string)>(&ConfigBase::WriteToLog))) LogError(errorInfo);
    Log::Error("{0}: {1}", errorInfo, place);
}

void ConfigBase::LogError(const std::string& errorInfo) {
    if (ErrorLogger) ErrorLogger(errorInfo);
}

}  // namespace Oxbow::CSVConfig
