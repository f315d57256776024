// The base of every configuration table and constants sheet.
#pragma once

#include <string>
#include <string_view>

#include "foundation/Prelude.h"

namespace Oxbow::CSVConfig {

class ConfigBase : public Object {
public:
    /// Receives the complaints of parses and look-ups, which are dropped while it is empty.
    static inline Callback<void(std::string)> ErrorLogger;

    /// The hook that start-up sets: each complaint as a warning in the game's log.
    static void WriteToLog(std::string errorInfo);

    /// Fills the object from the whole text of its file. Throws on a bad number or a repeated key.
    virtual void ParseConfigure(std::string_view text) = 0;

protected:
    static void LogError(const std::string& errorInfo);
    /// For a line that ends the parse. The hook hears `errorInfo` as scripts know it, and the log has it once, as an
    /// error followed by `place`, also when no hook is set: the start-up hook would only write it a second time.
    static void LogParseError(const std::string& errorInfo, std::string_view place);
    template <class... Args>
    static void LogError(std::string_view errorInfo, const Args&... objects) {
        LogError(Format(errorInfo, objects...));
    }
};

}  // namespace Oxbow::CSVConfig
