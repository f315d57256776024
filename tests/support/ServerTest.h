// The fixture of tests in which the game talks to its server.
#pragma once

#include <memory>

#include "tests/support/GameTest.h"

/// The real server runs in this process, on the test's clock and tables, with one frame for each reply. Nobody is
/// logged in at first. docs/server.md lists the forms of progress and of faults.
class ServerTest : public GameTest {
public:
    explicit ServerTest(const Sources& extraContent = {});
    ~ServerTest() override;

    /// Logs in as the device's account and fetches the player data; again to see what `Arrange` changed.
    void LogIn();
    /// Steps until no request is on its way.
    void AwaitReplies();

    /// Changes the player on the server, as in `{"chapter": 3, "items": {"1": 500}}`.
    void Arrange(const std::string& progressJson);
    /// A value of the player's document on the server, such as "Bag.contents.1".
    Base::Json OnServer(const std::string& place);
    /// As in `{"only": "buyEnergy", "silent": true, "times": 1}`.
    void Fault(const std::string& faultJson);
    void Mend();
    /// Puts a file on the storage host.
    void Publish(const std::string& path, const std::string& bytes);
    /// What the server has received, each with "path", "headers" and "body"; with `only`, those whose path ends in it.
    Base::JsonArray Requests(const std::string& only = "");

    /// Goes past the client: posts a command with the present token and a new request id, unless `headers` name
    /// others, and gives the envelope.
    Base::Json Post(const std::string& command, const std::string& body = "",
                    const Base::Map<std::string, std::string>& headers = {});

private:
    struct Parts;
    std::shared_ptr<Parts> _parts;
};
