// The log: the console, the log file and listeners.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/Format.h"

namespace Engine {

using namespace Base;

enum class LogType { Error, Assert, Warning, Log, Exception };

/// A message with arguments is a composite format; one without is written as it stands.
class Log {
public:
    using Listener = Action<LogType, const std::string&>;

    static void Info(std::string_view message) { Write(LogType::Log, message); }
    static void Warning(std::string_view message) { Write(LogType::Warning, message); }
    static void Error(std::string_view message) { Write(LogType::Error, message); }
    static void Exception(const std::exception& error);
    static void Exception(std::exception_ptr error);

    template <class First, class... Rest>
    static void Info(std::string_view format, const First& first, const Rest&... rest) {
        Info(Format(format, first, rest...));
    }
    template <class First, class... Rest>
    static void Warning(std::string_view format, const First& first, const Rest&... rest) {
        Warning(Format(format, first, rest...));
    }
    template <class First, class... Rest>
    static void Error(std::string_view format, const First& first, const Rest&... rest) {
        Error(Format(format, first, rest...));
    }

    static void Write(LogType type, std::string_view message);
    /// Ignores the switch.
    static void WriteDirect(LogType type, std::string_view message);
    static bool IsFailure(LogType type) { return type != LogType::Log && type != LogType::Warning; }

    /// The switch. Off, it drops plain messages and warnings; failures are always written.
    static bool Enabled();
    static void SetEnabled(bool enabled);
    /// Overrides the switch and shows every message on the console, which otherwise gets failures only.
    static void SetVerbose(bool verbose);
    static void SetConsoleEnabled(bool enabled);

    /// Starts a new file and keeps the last one beside it as "<path>.previous".
    static void OpenFile(const std::string& path);
    static void CloseFile();

    /// Gives the number that removes it. What a listener itself logs does not come back to listeners.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
};

}  // namespace Engine
