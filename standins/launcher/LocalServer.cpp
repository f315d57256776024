/*
 * Starts the server program as a child process and points the game's settings at the address it
 * reports. One socket pair joins the two: the child gets the far end as its standard input and
 * output, while the constructor blocks on the near end until a line arrives or the pair closes.
 * Closing the near end is also the signal to stop, so `Stop` closes first and waits for the child
 * afterwards.
 */
#include "standins/launcher/LocalServer.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "base/Files.h"
#include "engine/host/Application.h"
#include "engine/host/Settings.h"

namespace Launcher {

using namespace Engine;

namespace {

/// Gives 0, or the number of the error.
int Spawn(List<std::string> arguments, int line, pid_t& process) {
    // These point into the strings of `arguments`, which is held by value and so outlives the
    // spawn. The array has to end in a null pointer.
    List<char*> pointers;
    for (std::string& argument : arguments) pointers.Add(argument.data());
    pointers.Add(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // Both ends are close-on-exec, but a descriptor made by dup2 is not, so the child keeps its
    // standard input and output and loses the rest of the pair.
    posix_spawn_file_actions_adddup2(&files, line, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, line, STDOUT_FILENO);
    const int error = posix_spawn(&process, pointers[0], &files, nullptr, pointers.Data(), environ);
    posix_spawn_file_actions_destroy(&files);
    return error;
}

/// Empty when the other end closes first.
std::string ReadLine(int file) {
    std::string line;
    for (char letter = 0;;) {
        const ssize_t count = read(file, &letter, 1);
        if (count < 0 && errno == EINTR) continue;
        // A line cut off before its newline is dropped too, so half an address is not taken for a
        // whole one.
        if (count <= 0) return "";
        if (letter == '\n') return line;
        line += letter;
    }
}

}  // namespace

LocalServer::LocalServer(const std::string& settingsFile, const List<std::string>& moreArguments, int port) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("brannock-server");
    List<std::string> arguments{program,      "--child",
                                "--port",     std::to_string(port),
                                "--content",  Application::PackagedDataPath(),
                                "--data-dir", Path::Combine(Application::PersistentDataPath(), "server")};
    if (!settingsFile.empty()) arguments.AddRange(List<std::string>{"--settings", settingsFile});
    arguments.AddRange(moreArguments);

    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw Error(program + ": " + std::strerror(errno));
    _line = ends[0];
    const int error = Spawn(std::move(arguments), ends[1], _process);
    // While this copy stays open, `ReadLine` would see no end of file if the child exits early,
    // and would wait forever.
    close(ends[1]);
    _url = ReadLine(_line);
    if (_url.empty()) {
        // The destructor does not run for an object whose constructor throws, so the socket is
        // closed and the child is waited for here.
        Stop();
        throw Error(program + " did not start" + (error ? std::string(": ") + std::strerror(error) : ""));
    }

    Settings& settings = Settings::Current();
    settings.ServerUrl = settings.StorageUrl = _url;
    settings.BannerUrl = _url + "banner/banner.json";
}

LocalServer::~LocalServer() {
    Stop();
}

void LocalServer::Stop() {
    close(_line);
    while (_process > 0 && waitpid(_process, nullptr, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace Launcher
