// The running engine, as the game and the test driver both start and stop it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Engine {

class Window;

struct ProgramOptions {
    /// Empty for the user's own folders.
    std::string DataFolder;
    /// Empty for the default settings.
    std::string SettingsFile;
    /// Takes the place of every seed that the game sets.
    std::optional<std::int64_t> Seed;
    bool Verbose = false;
};

class Program {
public:
    static constexpr const char* FirstScene = "Intro";

    /// Reads the settings, and opens the log and the preferences.
    explicit Program(const ProgramOptions& options);
    Program(const Program&) = delete;
    /// Tells the world that it quits, destroys it and saves the preferences.
    ~Program();

    /// Runs and shows frames at the target rate until the application is asked to quit. None run while it is paused.
    void Run(Window& window);
};

}  // namespace Engine
