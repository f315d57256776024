// The game's program: reads its flags, opens the window and runs the first scene.
#include <CLI/CLI.hpp>
#include <iostream>

#include "base/Files.h"
#include "engine/assets/SceneManager.h"
#include "engine/audio/Mixer.h"
#include "engine/host/Application.h"
#include "engine/host/Program.h"
#include "engine/host/Settings.h"
#include "engine/host/Window.h"
#include "standins/device/Device.h"
#include "standins/launcher/LocalServer.h"

using namespace Engine;

namespace {

// Sets up the program's parts in order, runs until the window's loop ends and returns the
// application's exit code. `options` is a copy, so the settings path filled in here does not reach
// the caller.
int Play(ProgramOptions options) {
    // A path given by flag wins; the default path is used only if that file exists.
    if (options.SettingsFile.empty() && Files::Exists(Application::DefaultSettingsPath())) {
        options.SettingsFile = Application::DefaultSettingsPath();
    }
    // Declared before `program` and `window` so that it is destroyed after them, although it
    // starts later, and only if the settings ask for it.
    std::optional<Launcher::LocalServer> server;
    Program program(options);
    Window window(WindowMode::Desktop, Application::ProductName());
    Mixer::OpenDevice();
    Application::UrlOpener = Application::OpenInBrowser;
    if (Settings::Current().LocalServer) server.emplace(options.SettingsFile);
    Device::Install();
    SceneManager::LoadScene(Program::FirstScene);
    program.Run(window);
    Mixer::Close();
    return Application::ExitCode();
}

}  // namespace

int main(int argc, char** argv) {
    ProgramOptions options;
    CLI::App flags("Brannock, a tower-defence and merge game.", "brannock");
    flags.set_version_flag("--version", "brannock " + Application::Version());
    flags.add_option("--data-dir", options.DataFolder, "Keep saves, caches and logs in this folder")->type_name("DIR");
    flags.add_option("--settings", options.SettingsFile, "Read addresses and keys from this file")->type_name("FILE");
    flags.add_option("--seed", options.Seed, "Fix the random numbers")->type_name("N");
    flags.add_flag("--verbose", options.Verbose, "Show the whole log on the console");
    // One line, as every other mistake of the one who starts it.
    flags.failure_message([](const CLI::App* program, const CLI::Error& error) {
        return program->get_name() + ": " + error.what() + " (see --help)\n";
    });
    // On a parse error, and also for --help and --version, this macro prints the text and returns
    // from main, so Play never starts. The flags must all be registered before it.
    CLI11_PARSE(flags, argc, argv);

    // Exceptions derived from std::exception that escape Play end as one line on the error stream
    // and a failure code.
    try {
        return Play(options);
    } catch (const std::exception& error) {
        std::cerr << "brannock: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
