// The one way to the game server: makes the requests, judges their outcomes and keeps the connection warm.
#pragma once

#include "foundation/MonoSingleton.h"
#include "foundation/Singleton.h"
#include "net/http/CodeErrorEnum.h"
#include "net/http/HttpHolder.h"
#include "net/http/NetConfigs.h"

namespace HttpLibrary {

/// The envelope of every reply.
struct RequestData {
    /// Empty for a text that is no envelope.
    static std::optional<RequestData> TryParse(const std::string& body);

    bool IsError() const { return code > 1; }

    int code = 0;
    std::string msg;
    Json data;
};

}  // namespace HttpLibrary

///     const auto request = HttpManager::Instance()->Command("buyEnergy", {{"type", 1}})->SetMaskEnable(true);
///     request->OnSucceed = [](const Json& data) { CommonResponseDataHandle::ReceiveAward(data); };
///     HttpHolderExtends::Send(request);
class HttpManager : public MonoSingleton<HttpManager> {
public:
    using Completion = HttpLibrary::SingleHttp::Completion;

    /// A feature's usual request: a POST of the command with its request id, the token and any `parameters`.
    Ref<HttpHolder> Command(const std::string& command, const JsonObject& parameters = {});

    /// With `complete`, the outcome goes there unjudged.
    Ref<HttpHolder> Create(HttpMethod method, const std::string& path, Completion complete = {});
    Ref<HttpHolder> Get(const std::string& path);
    Ref<HttpHolder> Post(const std::string& path, Completion complete = {});
    Ref<HttpHolder> Put(const std::string& path);
    Ref<HttpHolder> Delete(const std::string& path);

    bool Logined() const;
    /// Whether a request of that command is open.
    bool IsAwaiting(const std::string& command) const;

    // The request layer's texts in `NetConfigs`.
    static void SetServerUrl(const std::string& url);
    static void SetToken(const std::string& token);
    static void SetClientId(const std::string& clientId);
    static void SetSolt(const std::string& solt);
    static void SetSecret(const std::string& secret);
    /// Keeps the Base64 of the text; an empty text is ignored.
    static void SetPresetProperties(const std::string& text);

    void Ping();
    /// Forgets a request, whose outcome is then ignored. False when it was not awaited.
    bool Remove(const std::string& id);
    /// Ends every open request without a callback.
    void AbortAll();
    void Reconnect(const Ref<HttpHolder>& holder);

    void OnResult(const HttpLibrary::ResultInfo& resultInfo);
    void CodeError(const Ref<HttpHolder>& holder, int code, const std::string& msg);

protected:
    void LateUpdate() override;

private:
    void OnTransportFailure(const Ref<HttpHolder>& holder, const HttpLibrary::ResultInfo& resultInfo);

    Map<std::string, Ref<HttpHolder>> _requests;
    float _pingTimer = 0;
    /// The text shown for each error code; others show the network error.
    Map<HttpLibrary::CodeErrorEnum, std::string> _codeMsg = HttpLibrary::MessageKeysByCode();
};

namespace HttpLibrary::Request {

class HttpRequest : public Singleton<HttpRequest> {
public:
    /// Tells the server that an advert was watched. Nobody waits for the reply.
    void FinishAdTask();
};

}  // namespace HttpLibrary::Request
