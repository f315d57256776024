// brannock-server: the game server and storage host, on the loopback address. See docs/server.md.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>
#include <mutex>
#include <thread>

#include "base/Clock.h"
#include "base/Files.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "config/tables/NumberGateTables.h"
#include "engine/host/Application.h"
#include "engine/host/Settings.h"
#include "standins/server/Httplib.h"
#include "standins/server/TestControl.h"
#include "startup/assets/AssetBundleManager.h"

using namespace Server;

namespace {

// Runs the game server over HTTP on this machine alone. main reads the options into Flags and
// hands them to Serve, which binds the port, prints the address, and then opens the database and
// loads the tables. A detached thread listens and passes each GET or POST through one lock to the
// game server, while the main thread waits for the end. Serve does not return; errors thrown
// during the start reach main, which reports them.
constexpr const char* Loopback = "127.0.0.1";
constexpr int DefaultPort = 47615;
// 1 MiB; a larger request body is refused by the library.
constexpr std::size_t MaxBodyBytes = 1 << 20;
/// Each open connection takes one.
constexpr int Workers = 16;

// The options as parsed. Serve fills in Server.Url itself, once the port is known.
struct Flags {
    ServerOptions Server;
    int Port = DefaultPort;
    std::string ContentFolder, SettingsFile, TestClockFile;
    bool IsChild = false;
};

// Needs the settings, for the bundle key, and the packaged data path in place. The arcade missions
// are loaded by a call of their own, from CSV.
void LoadTables() {
    Oxbow::AssetBundles::AssetBundleManager::Instance()->Init("assetpack/vc", Settings::Current().BundleKey);
    ConfigManager::Instance()->LoadAllConfigs();
    ConfigManager::LoadTableCSV<NumberGateMissionConfigTable>();
}

// Header names are put in lower case, so that lookups need not care how the client wrote them.
// "/a/b" becomes "a/b".
Request Translate(const httplib::Request& received) {
    Request request{received.method == "POST", Strings::TrimStart(received.path, "/"), {}, received.body};
    for (const auto& [name, value] : received.headers) request.Headers.Set(Strings::ToLower(name), value);
    return request;
}

void Translate(const Response& response, httplib::Response& sent) {
    sent.status = response.Status;
    for (const auto& [name, value] : response.Headers) sent.set_header(name, value);
    sent.set_content(response.Body, response.ContentType);
}

/// Gives the address.
std::string Bind(httplib::Server& listener, int port) {
    listener.new_task_queue = [] { return new httplib::ThreadPool(Workers); };
    listener.set_tcp_nodelay(true).set_payload_max_length(MaxBodyBytes);
    // The library's default lets a second server share the port.
    listener.set_socket_options([](int socket) {
        const int yes = 1;
        // Lets a restarted server take its port again while old connections are still closing.
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // The two calls differ: one gives the port it found or a negative number, the other only
    // whether it succeeded. Both end as a port or -1.
    const int bound = port == 0                               ? listener.bind_to_any_port(Loopback)
                      : listener.bind_to_port(Loopback, port) ? port
                                                              : -1;
    if (bound < 0) throw Error(Format("cannot listen on port {0}", port));
    return Format("http://{0}:{1}/", Loopback, bound);
}

/// A child leaves the terminal's signals to its parent, and ends when that closes its input.
void AwaitEnd(bool isChild, const sigset_t& signals) {
    int signal = 0;
    if (isChild) {
        // The largest count means no limit, so this discards input until it is closed.
        std::cin.ignore(std::numeric_limits<std::streamsize>::max());
    } else {
        sigwait(&signals, &signal);
    }
}

[[noreturn]] void Serve(Flags flags) {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
    // Blocked before any thread starts, since threads inherit the mask. Otherwise a signal could
    // end the process at once instead of waiting for sigwait.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    if (!flags.SettingsFile.empty()) Settings::Current().Load(flags.SettingsFile);
    Application::SetPackagedDataPath(flags.ContentFolder);
    httplib::Server listener;
    flags.Server.Url = Bind(listener, flags.Port);
    // Connections queue up from here on, so the game need not wait for the database or the tables.
    std::cout << flags.Server.Url << std::endl;
    // Optional, so that it can be destroyed by hand at the end.
    std::optional<GameServer> server(flags.Server);
    TestControl control(*server);
    LoadTables();

    // Handles and tables are not made for threads: requests take turns.
    std::mutex turn;
    const auto answer = [&](const httplib::Request& received, httplib::Response& sent) {
        const std::scoped_lock lock(turn);
        // Without a test clock, requests bypass the test control and its routes stay closed.
        if (flags.TestClockFile.empty()) return Translate(server->Handle(Translate(received)), sent);
        // Read again for each request, so a test moves the time by rewriting the file.
        Clock::UseManual(ParseInt64(Files::Read(flags.TestClockFile)));
        Translate(control.Handle(Translate(received)), sent);
    };
    listener.Get(".*", answer).Post(".*", answer);
    // The thread and the handler refer to locals of Serve, which stay alive because Serve ends the
    // process instead of returning.
    std::thread([&] { listener.listen_after_bind(); }).detach();

    AwaitEnd(flags.IsChild, signals);
    // Idle connections would keep an orderly stop waiting; only the database needs one.
    turn.lock();
    server.reset();
    // Skips destructors, which is why the server had to be reset first.
    std::_Exit(EXIT_SUCCESS);
}

}  // namespace

int main(int argc, char** argv) {
    Flags flags;
    CLI::App parser("Brannock's local game server and storage host.", "brannock-server");
    parser.add_option("--data-dir", flags.Server.DataFolder, "Keep the players, and look for \"storage\", here")
        ->type_name("DIR")
        ->required();
    parser.add_option("--port", flags.Port, "Listen here instead of on 47615; 0 takes a free port")
        ->type_name("N")
        ->check(CLI::Range(0, 65535).description(""));
    parser.add_option("--content", flags.ContentFolder, "Read the tables from this packed content")->type_name("DIR");
    parser.add_option("--settings", flags.SettingsFile, "Read the keys from this file")->type_name("FILE");
    parser.add_option("--seed", flags.Server.Seed, "Fix the luck of new players")->type_name("N");
    parser.add_flag("--child", flags.IsChild, "End when the standard input is closed");
    parser.add_option("--test-clock", flags.TestClockFile, "Take the time from this file, and open the test routes")
        ->type_name("FILE");
    // Returns from main here on a wrong option or a call for help.
    CLI11_PARSE(parser, argc, argv);

    try {
        Serve(flags);
    } catch (const std::exception& error) {
        std::cerr << "brannock-server: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
