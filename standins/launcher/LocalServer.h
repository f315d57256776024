// Runs brannock-server beside the game.
#pragma once

#include <sys/types.h>

#include <string>

#include "base/List.h"

namespace Launcher {

/// The server keeps its files in the game's data folder and takes a free port, unless it is given one. It ends with
/// this object, and also when the game is killed.
class LocalServer {
public:
    /// Points the addresses of the settings at the server. Throws when it does not start.
    explicit LocalServer(const std::string& settingsFile, const Base::List<std::string>& moreArguments = {},
                         int port = 0);
    LocalServer(const LocalServer&) = delete;
    ~LocalServer();

    /// Ends in "/".
    const std::string& Url() const { return _url; }

private:
    void Stop();

    pid_t _process = 0;
    /// The server's input and output. It writes its address there, and stops once this is closed.
    int _line = -1;
    std::string _url;
};

}  // namespace Launcher
