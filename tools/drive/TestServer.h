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

private:
    std::ofstream _clock;
    std::optional<Launcher::LocalServer> _server;
};

}  // namespace Drive
