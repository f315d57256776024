/*
 * Keeps the requests that await an answer, by id, and turns each result into callbacks, messages
 * and analytics. Create registers a holder and routes its completion to OnResult, or to a
 * completion of the caller's own. OnResult takes the holder out, parses the envelope and ends in
 * OnSucceed, CodeError or OnTransportFailure, and the last may lead back through Reconnect. Since
 * an entry is removed before its result is handled, a second or late result for the same id has no
 * effect.
 */
#include "net/http/HttpManager.h"

#include "base/Files.h"
#include "data/DB.h"
#include "engine/host/Guard.h"
#include "net/http/CodeErrorEnum.h"
#include "net/http/HttpRequester.h"
#include "platform/analytics/LogEvent.h"
#include "ui/common/messages/MessageTip.h"

using HttpLibrary::RequestData;
using HttpLibrary::RequestState;
using HttpLibrary::ResultInfo;

namespace {

/// Their bodies and replies hold credentials or a real name, which analytics must never see.
bool IsConfidential(const HttpHolder& holder) {
    const std::string command = Path::FileName(holder.RawUrl());
    return command == "login" || command == "identityIdCard";
}

// Without a response, as when the server was not reached, the three reply fields are left out. An
// Error raised in here is swallowed, because reporting must not keep the caller from offering the
// retry.
void ReportNetworkError(const HttpHolder& holder, const Ref<HttpResponse>& response) {
    try {
        const auto& request = holder.Http()->Request();
        const auto event = LogEvent::I()->Track("Network_Error")->Add("Level_ID", DB::User->Chapter());
        event->Add("Uri", request->Url)
            ->Add("State", request->StateName())
            ->Add("Error", request->ErrorText())
            ->IsNew();
        if (response) {
            event->Add("StatusCode", response->StatusCode)->Add("Message", response->Message);
            event->Add("Data", IsConfidential(holder) ? "" : response->Body);
        }
        event->Send();
    } catch (const Error&) {
    }
}

}  // namespace

// Empty when the body is no JSON object or a field cannot be read. Absent fields are allowed: "{}"
// gives code 0, an empty message and null data, while "[]" gives nothing and is then treated as a
// transport failure.
std::optional<RequestData> RequestData::TryParse(const std::string& body) {
    const std::optional<Json> reply = Json::TryParse(body);
    if (!reply || !reply->IsObject()) return std::nullopt;
    try {
        const Json* code = reply->FindIgnoreCase("code");
        const Json* msg = reply->FindIgnoreCase("msg");
        const Json* data = reply->FindIgnoreCase("data");
        return RequestData{code ? code->AsInt() : 0, msg ? msg->ToString() : "", data ? *data : Json()};
    } catch (const Error&) {
        return std::nullopt;
    }
}

// Only builds the request; the caller still has to send it. The token is the one held now, and if
// there is none, Send logs in first and adds it then.
Ref<HttpHolder> HttpManager::Command(const std::string& command, const JsonObject& parameters) {
    const auto holder = Post(ServerConfig::UrlPrefix + command)->AddRequestId()->AddToken();
    return parameters.IsEmpty() ? holder : holder->AddParameter(parameters);
}

// The holder is registered here and not at Send, so IsAwaiting already counts a request that has
// been built but not sent. A completion passed in replaces OnResult altogether: the mask, the
// envelope and the holder's callbacks are then not dealt with.
Ref<HttpHolder> HttpManager::Create(HttpMethod method, const std::string& path, Completion complete) {
    const auto holder = HttpHolder::Create(method, path, BindWeak(this, [this, complete](const ResultInfo& result) {
                                               if (!complete) return OnResult(result);
                                               if (Remove(result.Id)) complete(result);
                                           }));
    _requests.Add(holder->Id(), holder);
    return holder->SetTimeout(NetConfigs::Timeout)->SetConnectTimeout(NetConfigs::ConnectTimeout);
}

Ref<HttpHolder> HttpManager::Get(const std::string& path) {
    return Create(HttpMethod::Get, path);
}

Ref<HttpHolder> HttpManager::Post(const std::string& path, Completion complete) {
    return Create(HttpMethod::Post, path, std::move(complete))
        ->AddHeader("Content-Type", "application/json")
        ->AddPresetProperties();
}

Ref<HttpHolder> HttpManager::Put(const std::string& path) {
    return Create(HttpMethod::Put, path)->AddHeader("Content-Type", "application/json");
}

Ref<HttpHolder> HttpManager::Delete(const std::string& path) {
    return Create(HttpMethod::Delete, path)->AddHeader("Content-Type", "application/json");
}

// Tells only that a token is held, not that the server still accepts it.
bool HttpManager::Logined() const {
    return !NetConfigs::Token.empty();
}

void HttpManager::SetServerUrl(const std::string& url) {
    NetConfigs::RootUrl = url;
}

void HttpManager::SetToken(const std::string& token) {
    NetConfigs::Token = token;
}

void HttpManager::SetClientId(const std::string& clientId) {
    NetConfigs::ClientId = clientId;
}

void HttpManager::SetSolt(const std::string& solt) {
    NetConfigs::Solt = solt;
}

void HttpManager::SetSecret(const std::string& secret) {
    NetConfigs::Secret = secret;
}

// Base64 makes text with any characters fit for a header. An empty text leaves the earlier value
// in place.
void HttpManager::SetPresetProperties(const std::string& text) {
    if (!text.empty()) NetConfigs::PresetProperties = HttpLibrary::HttpUtils::ToBase64String(text);
}

// Time counts only while a token is held. With a PingTimer of 10 and frames of 4 seconds, the
// third frame pings (12 > 10), and the 2 seconds over are dropped by the reset to 0.
void HttpManager::LateUpdate() {
    if (!Logined()) return;
    _pingTimer += Time::DeltaTime();
    if (_pingTimer > NetConfigs::PingTimer) Ping();
}

void HttpManager::Ping() {
    // The empty completion keeps the ping out of OnResult, so a failed one shows no message, is
    // not reported and does not close the mask of another request. The next interval serves as its
    // retry.
    const auto ping = Create(HttpMethod::Post, std::string(ServerConfig::UrlPrefix) + "ping", [](const ResultInfo&) {});
    HttpHolderExtends::Send(ping->SetReconnectEnable(false), false);
    _pingTimer = 0;
}

bool HttpManager::IsAwaiting(const std::string& command) const {
    return _requests.Values().Any(
        [&](const Ref<HttpHolder>& holder) { return Path::FileName(holder->RawUrl()) == command; });
}

bool HttpManager::Remove(const std::string& id) {
    return _requests.Remove(id);
}

void HttpManager::AbortAll() {
    for (const auto& holder : _requests.Values()) HttpHolderExtends::ForceAbort(holder);
}

void HttpManager::Reconnect(const Ref<HttpHolder>& holder) {
    // OnResult has removed the entry, and without a new one the next result would be dropped. The
    // id, headers and body stay as they were built, the "requestId" header included.
    _requests.Set(holder->Id(), holder);
    HttpHolderExtends::Send(holder, false);
}

void HttpManager::OnResult(const ResultInfo& resultInfo) {
    // Taken before Remove, which may let go of the last other reference. For an unknown id it is
    // empty, and the return below comes before any use of it.
    const Ref<HttpHolder> holder = _requests.GetOrDefault(resultInfo.Id);
    if (!Remove(resultInfo.Id)) return;
    // Closed before the callbacks run: one of them may send a new request, whose mask would
    // otherwise be closed here.
    HttpHolderExtends::CloseMask(holder);
    holder->OnComplete.InvokeSafe(resultInfo);

    const auto reply =
        resultInfo.State == RequestState::Success ? RequestData::TryParse(resultInfo.Response->Body) : std::nullopt;
    // A 2xx reply that is no envelope counts as a transport failure: dropped, a settlement would be lost for good.
    if (!reply) return OnTransportFailure(holder, resultInfo);
    if (reply->IsError()) return CodeError(holder, reply->code, reply->msg);
    // A script's mistake must not cost the feature its reply.
    Guard([&] { LuaScript::HttpRequester::ProcessRespondData(reply->data); });
    holder->OnSucceed.InvokeSafe(reply->data);
}

void HttpManager::OnTransportFailure(const Ref<HttpHolder>& holder, const ResultInfo& resultInfo) {
    // Runs for each failed attempt, so a request that is retried twice and fails each time is
    // reported three times.
    ReportNetworkError(*holder, resultInfo.Response);
    // A request that asked for a retry but has no mask to show it on ends here unanswered.
    if (holder->EnableReconnect()) {
        HttpHolderExtends::Reconnect(holder, Bind(this, [this, holder] { Reconnect(holder); }));
        return;
    }
    holder->OnFailure.InvokeSafe(0);
}

// Shows the message and logs the error before the feature hears of it. Unlike ReportNetworkError,
// it logs the body of the request, not of the reply.
void HttpManager::CodeError(const Ref<HttpHolder>& holder, int code, const std::string& msg) {
    MessageTip::Create(
        _codeMsg.GetOrDefault(static_cast<HttpLibrary::CodeErrorEnum>(code), HttpLibrary::NetworkErrorKey));
    const auto event = LogEvent::I()->Track("Server_Error")->Add("url", Path::FileName(holder->RawUrl()));
    event->Add("data", IsConfidential(*holder) ? "" : holder->Http()->Request()->Body);
    event->Add("code", code)->Add("msg", msg)->Send();
    // Invoke, where the other callbacks use InvokeSafe: a server's code is passed on even when the
    // handler's target has been destroyed.
    holder->OnFailure.Invoke(code);
}

// No callback is set, so the caller does not learn the outcome; the data of a good reply still
// reaches ProcessRespondData.
void HttpLibrary::Request::HttpRequest::FinishAdTask() {
    HttpHolderExtends::Send(::HttpManager::Instance()->Command("finishAdTask"));
}
