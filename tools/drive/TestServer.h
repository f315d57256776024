// A local server that follows the driver's clock and takes a journey's orders.
#pragma once

#include <fstream>

#include "base/Json.h"
#include "engine/host/Program.h"
#include "standins/launcher/LocalServer.h"

namespace Drive {

class TestServer {
public:
    explicit TestServer(const Engine::ProgramOptions& options);

    /// To be called whenever the clock has moved.
    void TellTime();
    /// One of `TestControl`'s operations, on the local account. Throws when the server refuses it.
    Base::Json Operate(const std::string& operation, Base::Json arguments) const;

    /// Ends the server's process, so that connections are refused; its faults and its log of requests go with it.
    void Stop();
    /// On the same port, with the players it kept.
    void Start();

private:
    void Launch(int port);

    Engine::ProgramOptions _options;
    std::string _clockFile;
    int _port = 0;
    std::ofstream _clock;
    std::optional<Launcher::LocalServer> _server;
};

}  // namespace Drive
