// brannock-kill: kills the game at random moments and checks that each start finds the state that was last flushed.
// See docs/testing.md.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <random>
#include <thread>

#include "base/Crypto.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Text.h"

using namespace Base;

namespace {

struct Options {
    std::string Drive;
    std::string Script;
    int Kills = 200;
    std::uint32_t Seed = 1;
    /// The latest moment of a kill after the start, in seconds.
    double Latest = 6;
    std::string Keep;
};

constexpr std::string_view SaveLine = "Saving the preferences, checksum ";
constexpr std::string_view Header = "brannock-preferences 1 ";
constexpr int ChecksumDigits = 8;
/// A run that is not killed reaches the home screen and ends within this.
constexpr auto CheckLimit = std::chrono::seconds(300);

struct Run {
    pid_t Process = 0;
    std::string Output;
};

/// In a process group of its own, so that one signal reaches the local server that it starts too.
Run Start(const Options& options, const std::string& data, int number, bool isCheck) {
    Run run{.Output = Path::Combine(data, Format("../run-{0}.txt", number))};
    const std::vector<std::string> words{options.Drive,
                                         "--data-dir",
                                         data,
                                         "--seed",
                                         ToText(number),
                                         "--set",
                                         Format("run={0}", number),
                                         "--set",
                                         Format("check={0}", isCheck ? 1 : 0),
                                         options.Script};
    run.Process = fork();
    if (run.Process < 0) throw Error("cannot start the driver");
    if (run.Process == 0) {
        setpgid(0, 0);
        const int output = open(run.Output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        std::vector<char*> arguments;
        for (const std::string& word : words) arguments.push_back(const_cast<char*>(word.c_str()));
        arguments.push_back(nullptr);
        execv(arguments[0], arguments.data());
        _exit(127);
    }
    setpgid(run.Process, run.Process);
    return run;
}

/// Gives the exit status, or -1 when it was still running and was killed.
int KillAt(const Run& run, std::chrono::duration<double> moment) {
    const auto end = std::chrono::steady_clock::now() + moment;
    int status = 0;
    while (std::chrono::steady_clock::now() < end) {
        if (waitpid(run.Process, &status, WNOHANG) == run.Process) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    kill(-run.Process, SIGKILL);
    waitpid(run.Process, &status, 0);
    return -1;
}

/// The checksums of the saves that a run began, in order. Its log is then moved aside, so that a run killed before
/// it opened a log is not read twice.
List<std::string> TakeSaves(const std::string& data, int number, List<std::string>& failures) {
    List<std::string> saves;
    const std::string log = Path::Combine(data, "logs/brannock.log");
    const std::optional<std::string> text = Files::TryRead(log);
    if (!text) return saves;
    for (const std::string& line : Strings::Split(*text, '\n')) {
        if (const std::size_t at = line.find(SaveLine); at != std::string::npos) {
            saves.Add(line.substr(at + SaveLine.size(), ChecksumDigits));
        }
        for (const char* failure : {" error: ", " assert: ", " exception: "}) {
            if (Strings::Contains(line, failure)) failures.Add(Format("run {0} logged: {1}", number, line));
        }
    }
    Files::Move(log, Path::Combine(data, Format("../log-{0}.txt", number)));
    return saves;
}

/// The checksum in the file's header, after testing that it is whole. Empty when there is no file.
std::string StoredChecksum(const std::string& data, int number, List<std::string>& failures) {
    const std::string path = Path::Combine(data, "preferences");
    if (Files::Exists(path + ".damaged")) failures.Add(Format("after run {0} a damaged file was set aside", number));
    const std::optional<std::string> text = Files::TryRead(path);
    if (!text) return "";
    const std::size_t lineEnd = text->find('\n');
    const std::string sum =
        lineEnd == Header.size() + ChecksumDigits ? text->substr(Header.size(), ChecksumDigits) : "";
    if (!text->starts_with(Header) ||
        sum != Format("{0:x8}", Crypto::Crc32(std::string_view(*text).substr(lineEnd + 1)))) {
        failures.Add(Format("after run {0} the preferences file is damaged", number));
    }
    return sum;
}

std::string LastSaves(const List<std::string>& saves) {
    if (saves.IsEmpty()) return "none";
    return saves.Count() == 1 ? saves.Last() : saves[saves.Count() - 2] + ", " + saves.Last();
}

int Play(const Options& options) {
    const std::string folder = options.Keep.empty() ? Files::CreateTemporaryFolder() : options.Keep;
    const std::string data = Path::Combine(folder, "data");
    Files::CreateFolder(data);
    std::mt19937 random(options.Seed);
    std::uniform_real_distribution<double> moment(0, options.Latest);
    List<std::string> saves;
    List<std::string> failures;
    int killed = 0;
    int duringSaves = 0;

    for (int number = 1; number <= options.Kills + 1 && failures.IsEmpty(); ++number) {
        const bool isCheck = number > options.Kills;
        const Run run = Start(options, data, number, isCheck);
        const int status = KillAt(
            run, isCheck ? std::chrono::duration<double>(CheckLimit) : std::chrono::duration<double>(moment(random)));
        const List<std::string> begun = TakeSaves(data, number, failures);
        if (status == -1) ++killed;
        if (status > 0 || (isCheck && status != 0)) {
            failures.Add(Format("run {0} ended with status {1}: {2}", number, status,
                                Strings::Trim(Files::TryRead(run.Output).value_or(""))));
        }
        saves.AddRange(begun);
        const std::string stored = StoredChecksum(data, number, failures);
        // The save that was under way may have been cut short, and then the one before it is on the disk.
        const bool isLast = !saves.IsEmpty() && stored == saves.Last();
        const bool isBeforeLast = saves.Count() > 1 && stored == saves[saves.Count() - 2];
        if (isBeforeLast && !isLast) ++duringSaves;
        if (stored.empty() ? !saves.IsEmpty() : !isLast && !isBeforeLast) {
            failures.Add(Format("after run {0} the file holds {1}, but the last saves were {2}", number,
                                stored.empty() ? "nothing" : stored, LastSaves(saves)));
        }
    }

    std::cout << Format("{0} kills, {1} saves, {2} kills cut a save short\n", killed, saves.Count(), duringSaves);
    for (const std::string& failure : failures) std::cout << failure << '\n';
    if (failures.IsEmpty() && options.Keep.empty()) Files::DeleteFolder(folder);
    if (!failures.IsEmpty()) std::cout << "the runs are kept in " << folder << '\n';
    return failures.IsEmpty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App flags("Kills the game at random moments and checks what each start finds.", "brannock-kill");
    flags.add_option("--drive", options.Drive, "The driver")->required()->check(CLI::ExistingFile);
    flags.add_option("script", options.Script, "The journey that each run plays")->required()->check(CLI::ExistingFile);
    flags.add_option("--kills", options.Kills, "How many runs are killed before the last one")
        ->check(CLI::PositiveNumber);
    flags.add_option("--seed", options.Seed, "Of the moments");
    flags.add_option("--latest", options.Latest, "The latest moment of a kill, in seconds after the start");
    flags.add_option("--keep", options.Keep, "Keep the runs in this folder");
    CLI11_PARSE(flags, argc, argv);
    try {
        return Play(options);
    } catch (const std::exception& error) {
        std::cerr << "brannock-kill: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
