// brannock-drive: plays the real game without a display, as a Lua script directs. See docs/testing.md.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstring>
#include <iostream>

#include "base/Files.h"
#include "base/Json.h"
#include "engine/render/Screen.h"
#include "tools/drive/Driver.h"

using namespace Drive;

namespace {

constexpr const char* ResumeFlag = "--resume";
constexpr std::int64_t DefaultSeed = 1;

std::string HandoverFile(const std::string& scratch) {
    return Path::Combine(scratch, "handover.json");
}

// Reads the three keys that `Relaunch` writes; a change to one side needs the same change to the
// other.
Handover ReadHandover(const std::string& scratch) {
    const Json stored = Json::Parse(Files::Read(HandoverFile(scratch)));
    return {stored.At("launch").AsInt(), stored.At("utc").AsInt64(), stored.At("kept").AsString()};
}

/// Replaces this process by a new one, so that nothing of the game survives but its files.
[[noreturn]] void Relaunch(std::vector<char*> arguments, std::string scratch, const Handover& next) {
    const Json stored = JsonObject{{"launch", next.Launch}, {"utc", next.UtcMilliseconds}, {"kept", next.Kept}};
    Files::Write(HandoverFile(scratch), stored.Write());
    // `execv` takes pointers to writable characters, so the flag needs a string of its own. It and
    // `scratch` live until the process is replaced.
    std::string flag = ResumeFlag;
    // Only the first restart adds the flag: "drive a.lua" becomes "drive --resume /tmp/x a.lua".
    // On later ones it already stands in second place, followed by the same folder, and the
    // arguments pass unchanged.
    if (arguments.size() < 2 || arguments[1] != flag)
        arguments.insert(arguments.begin() + 1, {flag.data(), scratch.data()});
    arguments.push_back(nullptr);
    // Output still buffered would be lost, as `execv` discards the memory of this process.
    std::fflush(nullptr);
    execv("/proc/self/exe", arguments.data());
    // Reached only when `execv` fails, since it does not return otherwise.
    throw Error(std::string("cannot restart: ") + std::strerror(errno));
}

void DescribeFlags(CLI::App& flags, DriverOptions& options, std::vector<int>& size, std::string& scratch) {
    flags.add_option("script", options.Script, "The journey to play")->check(CLI::ExistingFile);
    flags.add_option("--seed", options.Game.Seed, "Fix the random numbers to this seed instead of 1")->type_name("N");
    flags.add_option("--data-dir", options.Game.DataFolder, "Use this data folder instead of a fresh one")
        ->type_name("DIR");
    flags.add_option("--settings", options.Game.SettingsFile, "Read addresses and keys from this file")
        ->type_name("FILE");
    flags.add_option("--shots", options.ShotsFolder, "Write screenshots here")->type_name("DIR");
    flags.add_option("--size", size, "The window's size in pixels")
        ->delimiter('x')
        ->expected(2)
        ->allow_extra_args(false)
        ->check(CLI::Range(16, 4000).description(""))
        ->type_name("WxH");
    flags.add_option("--scene", options.Scene, "Start with this scene")->type_name("NAME");
    flags.add_option("--show", options.Template, "Show this template instead of a scene, and shoot it")
        ->type_name("PATH");
    flags.add_option("--set", options.Parameters, "Give the script a parameter")
        ->allow_extra_args(false)
        ->type_name("NAME=N");
    flags.add_flag("--dump", options.Dump, "Print the visible hierarchy at the end");
    flags.add_flag("--window", options.DesktopWindow, "Play in a window on the display, and take its events");
    flags.add_flag("--verbose", options.Game.Verbose, "Show the whole log");
    // The empty group hides the flag from the help text; it is meant for `Relaunch` alone.
    flags.add_option(ResumeFlag, scratch)->group("");
}

}  // namespace

int main(int argc, char** argv) {
    DriverOptions options{.Game = {.Seed = DefaultSeed}};
    std::vector<int> size{Screen::DefaultWidth, Screen::DefaultHeight};
    std::string scratch;
    CLI::App flags("Plays Brannock without a display, as a Lua script directs.", "brannock-drive");
    DescribeFlags(flags, options, size, scratch);
    // One line, as every other mistake of the one who starts it.
    flags.failure_message([](const CLI::App* program, const CLI::Error& error) {
        return program->get_name() + ": " + error.what() + " (see --help)\n";
    });
    // The macro returns from `main` by itself after a mistake in the arguments, and also after
    // printing the help.
    CLI11_PARSE(flags, argc, argv);
    if (options.Script.empty() && options.Template.empty()) return flags.exit(CLI::RequiredError("A script or --show"));
    Screen::FitWindow(size[0], size[1]);

    int exitCode = EXIT_SUCCESS;
    std::string ownScratch;
    try {
        const Handover handover = scratch.empty() ? Handover() : ReadHandover(scratch);
        // A resumed process goes on with the folder it was handed, so the default data folder
        // inside it carries over from one launch to the next.
        ownScratch = scratch.empty() ? Files::CreateTemporaryFolder() : scratch;
        if (options.Game.DataFolder.empty()) options.Game.DataFolder = Path::Combine(ownScratch, "data");
        // The driver is a temporary and is destroyed at the end of this line, before any restart
        // begins.
        const std::optional<Handover> next = Driver(options, handover).Run();
        // A restart that succeeds never comes back, so the folder below is not deleted and the
        // next process finds it. One that fails throws, is reported like any other error, and the
        // folder goes.
        if (next) Relaunch({argv, argv + argc}, ownScratch, *next);
    } catch (const std::exception& error) {
        std::cerr << "brannock-drive: " << error.what() << '\n';
        exitCode = EXIT_FAILURE;
    }
    // A folder given with `--data-dir` lies outside this one unless the user chose otherwise, and
    // so stays.
    if (!ownScratch.empty()) Files::DeleteFolder(ownScratch);
    return exitCode;
}
