/*
 * Wraps a client request and reports how each send ended, whether the client finished it or the
 * timeout aborted it. `_isRequesting` guards the report: `Send` sets it, `Report` clears it, and a
 * finish that arrives while it is off is dropped. Headers and body are recorded beside the client
 * request, since an abort discards that and the next `Send` must rebuild it.
 */
#include "net/http/SingleHttp.h"

#include "base/Crypto.h"
#include "foundation/time/TimeManager.h"

namespace HttpLibrary {

namespace {

// The server knows a retry by its request id, so a game restarted within a second must not count from the same number.
std::string NextId() {
    static std::uint32_t last = Crypto::Crc32(Crypto::SecureRandomBytes(4));
    // The mask keeps the number from going negative: after 2147483647 comes 0.
    return ToText(static_cast<int>(++last & std::numeric_limits<int>::max()));
}

}  // namespace

// `NewRequest` reads `_type`, `_url`, `_headers` and `_parameter`, so these must stay declared
// before `_request` in the class.
SingleHttp::SingleHttp(HttpMethod method, const std::string& url, Completion complete)
    : _id(NextId()), _type(method), _url(url), _request(NewRequest()), _onComplete(std::move(complete)) {}

Ref<Engine::HttpRequest> SingleHttp::NewRequest() const {
    const auto request = New<Engine::HttpRequest>(_type, _url);
    for (const auto& [key, value] : _headers) request->SetHeader(key, value);
    if (_parameter) request->Body = *_parameter;
    return request;
}

SingleHttp::Chain SingleHttp::Create(HttpMethod method, const std::string& url, Completion complete) {
    return New<SingleHttp>(method, url, std::move(complete));
}

SingleHttp::Chain SingleHttp::AddHeader(const std::string& key, const std::string& value) {
    if (!_request) return this;
    _headers.Set(key, value);
    _request->SetHeader(key, value);
    return this;
}

SingleHttp::Chain SingleHttp::AddParameter(const std::string& body) {
    if (!_request) return this;
    _parameter = body;
    _request->Body = body;
    return this;
}

SingleHttp::Chain SingleHttp::Timeout(float seconds) {
    _timeout = seconds;
    return this;
}

SingleHttp::Chain SingleHttp::ConnectTimeout(float seconds) {
    _connectTimeout = seconds;
    return this;
}

SingleHttp::Chain SingleHttp::KeepAlive(bool keepAlive) {
    _isKeepAlive = keepAlive;
    return this;
}

SingleHttp::Chain SingleHttp::DisableCache(bool disableCache) {
    _disableCache = disableCache;
    return this;
}

SingleHttp::Chain SingleHttp::SetId(const std::string& id) {
    _id = id;
    return this;
}

SingleHttp::Chain SingleHttp::AddTag(Ref<Object> tag) {
    _tag = std::move(tag);
    return this;
}

void SingleHttp::Send() {
    if (!_request) _request = NewRequest();
    // Copied at each send, so a setter called after it counts only for the next one.
    _request->KeepAlive = _isKeepAlive;
    _request->DisableCache = _disableCache;
    _request->Timeout = _timeout;
    _request->ConnectTimeout = _connectTimeout;
    _request->Send();
    _isRequesting = true;
    _request->OnFinished = BindWeak(this, &SingleHttp::OnFinished);
    // A second clock beside the client's own timeout, which ends the request as `Aborted`. At 0 or
    // less there is none.
    if (_timeout > 0) _abortInvokeId = TimeManager::SetupInvoke(_timeout, BindWeak(this, &SingleHttp::ForceAbort));
}

void SingleHttp::OnFinished(Ref<Engine::HttpRequest> request, Ref<HttpResponse> response) {
    if (_isRequesting) Report(request->IsSuccess() ? RequestState::Success : RequestState::Fail, std::move(response));
}

void SingleHttp::ForceAbort() {
    if (!_request) return;
    CancelAbortInvoke();
    if (!_isRequesting) return;
    // The completion may drop the last other reference, and `_isRequesting` is still read after
    // it.
    const Ref<SingleHttp> keep = this;
    _request->Abort();
    Report(RequestState::Aborted, nullptr);
    // Kept for a retry sent from the abort's own callback, whose completion would otherwise find no request.
    if (!_isRequesting) _request = nullptr;
}

void SingleHttp::CancelAbortInvoke() {
    // The id is emptied before the cancel, so a second call does nothing.
    if (const std::optional<int> id = std::exchange(_abortInvokeId, std::nullopt)) TimeManager::CancelInvoke(*id);
}

void SingleHttp::Report(RequestState state, Ref<HttpResponse> response) {
    // All running state is cleared before the completion, because that may send again at once:
    // clearing afterwards would wipe the retry's flag, callback and timer.
    _isRequesting = false;
    _request->OnFinished = nullptr;
    CancelAbortInvoke();
    _onComplete.Invoke({_id, _tag, state, std::move(response)});
}

}  // namespace HttpLibrary
