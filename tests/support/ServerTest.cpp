/*
 * Runs the game server inside the test's process and answers the client's HTTP requests from it.
 * The constructor hooks `Http` to `Parts::Answer`, and `LogIn` and `AwaitReplies` step frames
 * until the replies are in. `Arrange`, `Fault`, `Mend`, `Publish` and `Requests` go through the
 * test control, while `OnServer` and `Post` reach the game server directly. All of them work on
 * the one `Parts`.
 */
#include "tests/support/ServerTest.h"

#include <filesystem>

#include "base/Files.h"
#include "base/Text.h"
#include "engine/host/Settings.h"
#include "net/http/HttpManager.h"
#include "net/login/LoginManager.h"
#include "standins/device/Device.h"
#include "standins/server/SlowReplies.h"

struct ServerTest::Parts {
    ~Parts() { Files::DeleteFolder(Folder); }

    Ref<HttpResponse> Answer(const HttpRequest& sent) {
        const std::string root = Settings::Current().ServerUrl;
        // Only addresses under the configured server are answered here; others get an empty
        // handle.
        if (!sent.Url.starts_with(root)) return nullptr;
        // Folds doubled slashes and dot segments, so "/a//b" and "/a/./b" both reach the server as
        // "/a/b".
        const std::string path = std::filesystem::path(sent.Url.substr(root.size())).lexically_normal();
        Server::Request request{sent.Method == HttpMethod::Post, path, {}, sent.Body};
        // Header names go in as lower case, the same form that `Post` uses for its own.
        for (const auto& [name, value] : sent.Headers()) request.Headers.Set(Strings::ToLower(name), value);
        const Server::Response answer = Control.Handle(request);
        const auto response = New<HttpResponse>(answer.Status, answer.Body);
        response->Headers = answer.Headers;
        return response;
    }

    // These three are built in the order of declaration: the server needs the folder, and the
    // control needs the server.
    std::string Folder = Files::CreateTemporaryFolder();
    Server::GameServer Game{{Folder, Settings::Current().ServerUrl, 1}};
    Server::TestControl Control{Game};
    int LastRequestId = 0;
};

ServerTest::ServerTest(const Sources& extraContent) : GameTest(extraContent), _parts(std::make_shared<Parts>()) {
    Http::SetResponder([this](Ref<HttpRequest> request) { return _parts->Answer(*request); });
    Http::SetHold(&Server::IsStillOnItsWay);
    HttpManager::SetServerUrl(Settings::Current().ServerUrl);
    HttpManager::SetClientId(ServerConfig::ClientId);
    HttpManager::SetSolt(Settings::Current().SignatureSalt);
    Device::InstallActivity();
}

ServerTest::~ServerTest() {
    // The responder captures this fixture, so it must be taken out here; otherwise a later request
    // would call into a destroyed object.
    Http::SetResponder({});
    Http::SetHold({});
}

void ServerTest::LogIn() {
    // The flag is shared with the callback because the login may still finish after this method
    // has given up waiting.
    const auto succeeded = std::make_shared<bool>(false);
    LoginManager::Instance()->Login([succeeded] { *succeeded = true; }, {}, {}, false, false, NetConfigs::Timeout,
                                    LoginManager::StartUpTag);
    // A failed assertion leaves only this method; the test that called it goes on.
    ASSERT_TRUE(StepUntil([&] { return *succeeded; })) << "the login failed";
}

void ServerTest::AwaitReplies() {
    ASSERT_TRUE(StepUntil([] { return Http::InFlight() == 0; })) << "a request is still on its way";
}

void ServerTest::Arrange(const std::string& progressJson) {
    _parts->Control.Operate("arrange",
                            JsonObject{{"account", Device::LocalAccount()}, {"progress", Json::Parse(progressJson)}});
}

Json ServerTest::OnServer(const std::string& place) {
    Json value;
    _parts->Game.EditPlayer(Device::LocalAccount(), [&](Server::Player& player) { value = player.Get(place); });
    return value;
}

void ServerTest::Fault(const std::string& faultJson) {
    _parts->Control.Operate("fault", Json::Parse(faultJson));
}

void ServerTest::Mend() {
    _parts->Control.Operate("mend", nullptr);
}

void ServerTest::Publish(const std::string& path, const std::string& bytes) {
    _parts->Control.Operate("publish", JsonObject{{"path", path}, {"text", bytes}});
}

JsonArray ServerTest::Requests(const std::string& only) {
    // Without a filter the key is left out altogether, instead of being sent as an empty text.
    return _parts->Control.Operate("requests", only.empty() ? JsonObject() : JsonObject{{"only", only}}).AsArray();
}

Json ServerTest::Post(const std::string& command, const std::string& body,
                      const Map<std::string, std::string>& headers) {
    Server::Request request{true, ServerConfig::UrlPrefix + command, headers, body};
    // `TryAdd` keeps what is already there, so a caller's "authorization" or "requestid" wins,
    // provided its name is in lower case.
    request.Headers.TryAdd("authorization", NetConfigs::Token);
    // The counter starts at 0, so the first id is 1. It also advances when the caller brings an
    // id, since the argument is evaluated first.
    request.Headers.TryAdd("requestid", ToText(++_parts->LastRequestId));
    return Json::Parse(_parts->Game.Handle(request).Body);
}
