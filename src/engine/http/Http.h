// The HTTP client. Requests run beside the frames and end in the frame loop, never inside `Send`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Callback.h"
#include "base/Map.h"

namespace Engine {

using namespace Base;

enum class HttpMethod { Get, Post, Put, Delete };

/// `Finished` means that a whole reply came, whatever its status.
enum class HttpState { Initial, Processing, Finished, Error, Aborted, ConnectionTimedOut, TimedOut };

/// The outcome in short: `ProtocolError` is a reply whose status is no success.
enum class HttpResult { InProgress, Success, ConnectionError, ProtocolError };

class HttpResponse : public Object {
public:
    HttpResponse() = default;
    HttpResponse(int statusCode, std::string body) : StatusCode(statusCode), Body(std::move(body)) {}

    bool IsSuccess() const { return (StatusCode >= 200 && StatusCode < 300) || StatusCode == 304; }

    int StatusCode = 0;
    /// The words after the status code.
    std::string Message;
    /// Names are in lower case.
    Map<std::string, std::string> Headers;
    /// Empty when it went to a file.
    std::string Body;
};

/// The client keeps a request alive while it runs. One that has ended may be sent again.
/// A task waits for one by polling `IsDone`.
class HttpRequest : public Object {
public:
    HttpRequest(HttpMethod method, std::string url) : Method(method), Url(std::move(url)) {}

    /// A plain GET, already sent. The time-out is in seconds; 0 is none.
    static Ref<HttpRequest> Get(const std::string& url, float timeout = 0);
    static Ref<HttpRequest> Download(const std::string& url, const std::string& path, float timeout = 0);

    /// A repeated name keeps its place. An empty value is sent as such; a line break throws `ArgumentError`.
    void SetHeader(const std::string& name, const std::string& value);
    const Map<std::string, std::string>& Headers() const { return _headers; }

    /// Throws `InvalidOperationError` while it is running.
    void Send();
    /// Ends it without `OnFinished`, and removes a partly written file.
    void Abort();

    HttpState State() const { return _state; }
    std::string StateName() const;
    bool IsDone() const { return _state != HttpState::Initial && _state != HttpState::Processing; }
    bool IsSuccess() const { return Result() == HttpResult::Success; }
    HttpResult Result() const;
    std::string ResultName() const;
    /// Empty unless the state is `Finished`.
    Ref<HttpResponse> Response() const { return _response; }
    /// The reply's body; empty without a reply.
    std::string Text() const { return _response ? _response->Body : ""; }
    /// Why it did not succeed; empty otherwise.
    std::string ErrorText() const;
    /// Of the download, from 0 to 1.
    float Progress() const { return IsDone() ? 1 : _progress; }

    HttpMethod Method;
    /// Only "http" and "https". Dot segments such as "/../" are removed.
    std::string Url;
    std::string Body;
    /// When set, the body of a successful reply is streamed to this file instead of memory.
    std::string DownloadPath;
    /// In seconds; 0 is none.
    float Timeout = 0;
    float ConnectTimeout = 20;
    bool KeepAlive = true;
    /// Asks caches on the way for a fresh reply.
    bool DisableCache = false;
    Action<Ref<HttpRequest>, Ref<HttpResponse>> OnFinished;

private:
    friend class Http;

    Map<std::string, std::string> _headers;
    HttpState _state = HttpState::Initial;
    Ref<HttpResponse> _response;
    std::string _error;
    float _progress = 0;
};

class Http {
public:
    /// Answers in place of the network; no reply means a connection error.
    using Responder = Callback<Ref<HttpResponse>(Ref<HttpRequest>)>;

    /// Moves the transfers on and completes those that have ended.
    static void Update();
    /// Requests that were sent and have not been completed or aborted.
    static int InFlight();
    /// Blocks until every transfer has ended or the time is up, and tells which. Completes none: the next `Update`
    /// does, in the order of sending, which makes a run repeatable.
    static bool WaitUntilIdle(float seconds);
    static void AbortAll();

    /// How long an unused connection may be used again.
    static void SetMaxConnectionIdleTime(float seconds);
    /// For tests. It is asked during `Update`; an empty one restores the network.
    static void SetResponder(Responder responder);
    /// For tests on a manual clock. A reply that has come is kept from its request for as long as `hold` says so.
    static void SetHold(Callback<bool(const HttpResponse&)> hold);
};

}  // namespace Engine
