// The log: the console, the log file and listeners.
#include "engine/host/Log.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "base/Map.h"

namespace Engine {

namespace {

// Sends each message through one path: `Write` applies the switch, then `WriteDirect` hands it to
// the console, the file and the listeners in that order. The file replaces itself when it grows
// too large. Errors of listeners come back in as messages of their own, and a flag in the shared
// state keeps them from circling. The names stand in the order of `LogType`, which indexes them.
constexpr const char* TypeNames[] = {"error", "assert", "warning", "info", "exception"};
/// An error in every frame must not fill the disk.
constexpr std::streamoff LargestFile = 16 << 20;

struct LogState {
    bool Enabled = true;
    bool Verbose = false;
    bool Console = true;
    bool Notifying = false;
    int LastListener = 0;
    Map<int, Log::Listener> Listeners;
    std::string Path;
    std::ofstream File;
};

/// Never freed: destructors of other statics may log.
LogState& State() {
    static auto* state = new LogState;
    return *state;
}

void WriteToFile(const char* type, std::string_view message) {
    LogState& state = State();
    // Measured before the write, so a file can pass 16 MiB by one message. With the one previous
    // file, the log takes about 32 MiB at most.
    if (state.File.is_open() && state.File.tellp() > LargestFile) Log::OpenFile(state.Path);
    if (!state.File.is_open()) return;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%F %T", localtime_r(&now, &local));
    // `endl` flushes each line, so the last messages survive a crash.
    state.File << stamp << ' ' << type << ": " << message << std::endl;
}

void Notify(LogType type, const std::string& message) {
    LogState& state = State();
    // A message logged by a listener arrives here with the flag set and goes no further, having
    // already reached the file.
    if (std::exchange(state.Notifying, true)) return;
    for (const Log::Listener& listener : state.Listeners.Values()) {
        try {
            listener.Invoke(type, message);
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
    }
    state.Notifying = false;
}

}  // namespace

void Log::Exception(const std::exception& error) {
    // `typeid` on the reference names the class that was thrown, not `std::exception`.
    Write(LogType::Exception, Demangle(typeid(error).name()) + ": " + error.what());
}

void Log::Exception(std::exception_ptr error) {
    try {
        // Rethrowing is the way to reach the object behind the pointer. A null pointer logs
        // nothing.
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& known) {
        Exception(known);
    } catch (...) {
        Write(LogType::Exception, "an unknown error");
    }
}

void Log::Write(LogType type, std::string_view message) {
    if (State().Enabled || State().Verbose || IsFailure(type)) WriteDirect(type, message);
}

void Log::WriteDirect(LogType type, std::string_view message) {
    const char* name = TypeNames[static_cast<std::size_t>(type) % std::size(TypeNames)];
    // A view need not end in a zero byte, which `%s` requires.
    const std::string text(message);
    if (State().Console && (State().Verbose || IsFailure(type))) std::fprintf(stderr, "%s: %s\n", name, text.c_str());
    WriteToFile(name, text);
    Notify(type, text);
}

bool Log::Enabled() {
    return State().Enabled;
}

void Log::SetEnabled(bool enabled) {
    State().Enabled = enabled;
}

void Log::SetVerbose(bool verbose) {
    State().Verbose = verbose;
}

void Log::SetConsoleEnabled(bool enabled) {
    State().Console = enabled;
}

void Log::OpenFile(const std::string& path) {
    CloseFile();
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    // On the first run there is nothing to rename, and that error is ignored. An older ".previous"
    // is replaced.
    std::filesystem::rename(path, path + ".previous", ignored);
    State().Path = path;
    State().File.open(path);
    // The file is not open at this point, so this message skips it and cannot lead back here.
    if (!State().File) Error("{0}: the log file cannot be written", path);
}

void Log::CloseFile() {
    // A new stream also drops the error flags that a failed open left.
    State().File = std::ofstream();
}

int Log::AddListener(Listener listener) {
    // Numbers start at 1 and are not reused.
    State().Listeners.Add(++State().LastListener, std::move(listener));
    return State().LastListener;
}

void Log::RemoveListener(int id) {
    State().Listeners.Remove(id);
}

}  // namespace Engine
