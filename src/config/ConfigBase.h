// The base of every configuration table and constants sheet.
#pragma once

#include <string>
#include <string_view>

#include "foundation/Prelude.h"

namespace Oxbow::CSVConfig {

class ConfigBase : public Object {
public:
    /// Receives the complaints of parses and look-ups, which are dropped while it is empty. Nothing in the game sets
    /// it; a script may.
    static inline Callback<void(std::string)> ErrorLogger;

    /// Fills the object from the whole text of its file. Throws on a bad number or a repeated key.
    virtual void ParseConfigure(std::string_view text) = 0;

protected:
    static void LogError(const std::string& errorInfo);
    /// Formats also when no hook is set.
    template <class... Args>
    static void LogError(std::string_view errorInfo, const Args&... objects) {
        LogError(Format(errorInfo, objects...));
    }
};

}  // namespace Oxbow::CSVConfig
