/*
 * Keeps a local server running in step with the driver's clock and passes a journey's orders to
 * it. The clock reaches the server's process through a small file that is rewritten in place, and
 * orders travel as HTTP posts. The port of the first launch is remembered, so that a stop followed
 * by a start brings the server back at the same address.
 */
#include "tools/drive/TestServer.h"

#include "base/Files.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "engine/host/Application.h"
#include "standins/device/Device.h"
#include "standins/server/Httplib.h"
#include "standins/server/SlowReplies.h"

namespace Drive {
namespace {

constexpr int AnswerLimitSeconds = 60;
/// Every time is written at one width, over the last.
constexpr int TimeDigits = 20;

}  // namespace

TestServer::TestServer(const ProgramOptions& options)
    : _options(options), _clockFile(Path::Combine(Application::TemporaryCachePath(), "test-clock")) {
    // The file has to hold a time before the launch, since the new process is given its path.
    _clock.open(_clockFile);
    TellTime();
    Launch(0);
    if (!_server) throw Error("the local server did not start");
    // A URL ending in ":8080/" loses its slash and is split at the colons, which leaves 8080.
    _port = ParseInt(Strings::Split(Strings::TrimEnd(_server->Url(), "/"), ":").Last());
    Http::SetHold(&Server::IsStillOnItsWay);
}

void TestServer::Launch(int port) {
    _server.emplace(_options.SettingsFile,
                    List<std::string>{"--test-clock", _clockFile, "--seed", ToText(_options.Seed.value_or(0))}, port);
}

void TestServer::Stop() {
    Http::WaitUntilIdle(AnswerLimitSeconds);
    _server.reset();
}

void TestServer::Start() {
    if (!_server) Launch(_port);
}

void TestServer::TellTime() {
    // The flush matters, because another process reads the file.
    _clock.seekp(0) << Strings::PadLeft(ToText(Clock::UtcMilliseconds()), TimeDigits) << std::flush;
}

Json TestServer::Operate(const std::string& operation, Json arguments) const {
    // What the game has sent comes first.
    Http::WaitUntilIdle(AnswerLimitSeconds);
    if (!_server) throw Error("the local server is stopped");
    arguments.Set("account", Device::LocalAccount());
    httplib::Client client(Strings::TrimEnd(_server->Url(), "/"));
    client.set_read_timeout(AnswerLimitSeconds);
    client.set_tcp_nodelay(true);
    const auto reply =
        client.Post("/" + std::string(Server::TestControl::Root) + operation, arguments.Write(), "application/json");
    if (!reply) throw Error("the local server does not answer");
    if (reply->status != Server::Response::Ok) throw Error(reply->body);
    return Json::Parse(reply->body);
}

}  // namespace Drive
