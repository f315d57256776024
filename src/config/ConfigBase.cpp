// The base of every configuration table and constants sheet.
#include "config/ConfigBase.h"

namespace Oxbow::CSVConfig {

void ConfigBase::LogError(const std::string& errorInfo) {
    if (ErrorLogger) ErrorLogger(errorInfo);
}

}  // namespace Oxbow::CSVConfig
